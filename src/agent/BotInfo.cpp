#include "agent/BotInfo.h"

#include <algorithm>
#include <memory>

#include "platform/SceneObject.h"

namespace tanks {

namespace {

// The named child of the label; a label that lacks it gets an empty one.
SceneObject* Part(SceneObject& label, const char* name, RenderTag tag) {
    if (SceneObject* part = label.FindChild(name)) {
        return part;
    }
    return label.AddChild(std::make_unique<SceneObject>(name, tag));
}

}  // namespace

BotInfo::BotInfo(SceneObject& pLabel) : label(pLabel) {
    nameTxt = Part(label, "Name", RenderTag::Label);
    extraRect = Part(label, "Extra", RenderTag::HealthBar);
    hpRect = Part(label, "Hp", RenderTag::HealthBar);
    maxWidth = hpRect->LocalScale().x;
}

BotInfo::~BotInfo() {
    TweenManager::Main().Kill(extraTween);
}

void BotInfo::Init(bool isPossessed) {
    y = hpRect->LocalScale().y;
    if (isPossessed) {
        hpRect->SetColor(Color{0.0f, 1.0f, 0.0f, 1.0f});
    }
}

void BotInfo::UpdateName(const std::string& botName) {
    nameTxt->SetText(botName);
}

void BotInfo::UpdateHp(float health, float maxHealth) {
    // A tank can drop below 0 health while no tank may die; its bar is then empty.
    const float width = std::max(0.0f, maxWidth * health / maxHealth);
    const Vector2 size{width, y};
    hpRect->SetLocalScale(size);
    TweenManager& tweens = TweenManager::Main();
    tweens.Kill(extraTween);
    SceneObject* trail = extraRect;
    extraTween = tweens.Add(Tween::Vector(trail->LocalScale(), size, TrailTime,
                                          [trail](Vector2 s) { trail->SetLocalScale(s); }));
}

void BotInfo::SetActive(bool value) {
    label.SetActive(value);
}

}  // namespace tanks
