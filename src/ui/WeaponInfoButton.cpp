/*
 * Binds a button's two child texts at construction, then rewrites the rounds text on request and
 * passes clicks to the stored listeners.
 */
#include "ui/WeaponInfoButton.h"

#include "platform/SceneObject.h"
#include "vocabulary/Config.h"

namespace tanks {

WeaponInfoButton::WeaponInfoButton(SceneObject& btnTransform, int type)
    : button(btnTransform), ammoText(*btnTransform.Child(1)) {
    btnTransform.Child(0)->SetText(TypeName(type));
    // Type 0 is no weapon kind, so its rounds text is left as it was.
    if (type > 0) {
        ammoText.SetText("0");
    }
}

std::string WeaponInfoButton::TypeName(int type) {
    std::string_view name = ItemKindName(static_cast<ItemType>(type));
    // Type 0 has no kind name, so its button reads "0".
    return name.empty() ? std::to_string(type) : std::string(name);
}

void WeaponInfoButton::AddListener(std::function<void()> action) {
    listeners.push_back(std::move(action));
}

void WeaponInfoButton::Click() const {
    for (const auto& listener : listeners) {
        listener();
    }
}

void WeaponInfoButton::UpdateAmmo(int ammoLeft) {
    ammoText.SetText(std::to_string(ammoLeft));
}

const std::string& WeaponInfoButton::AmmoText() const {
    return ammoText.Text();
}

}  // namespace tanks
