#pragma once
// One weapon button of the player's controls: a clickable button whose child 0 shows the
// weapon kind's name and child 1 the rounds left. The button at index i of the list stands
// for the weapon kind whose ItemType value is i (index 0 for no weapon kind).
#include <functional>
#include <string>
#include <vector>

namespace tanks {

class SceneObject;

class WeaponInfoButton {
public:
    // `btnTransform` must have at least two children (name text, rounds text).
    WeaponInfoButton(SceneObject& btnTransform, int type);

    void AddListener(std::function<void()> action);
    // A click on the button: runs every listener in the order they were added.
    void Click() const;
    void UpdateAmmo(int ammoLeft);

    const std::string& AmmoText() const;
    SceneObject& ButtonObject() const { return button; }

    // The text shown for a weapon kind value: its ItemType name, or the number itself.
    static std::string TypeName(int type);

private:
    SceneObject& button;
    SceneObject& ammoText;
    std::vector<std::function<void()>> listeners;
};

}  // namespace tanks
