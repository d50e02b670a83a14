#pragma once
// The floating label above a tank: its name and a health bar with a trailing bar.
//
// The label is a scene node with three children: "Name" (a text), "Hp" (the health bar)
// and "Extra" (the bar behind it that follows the health with a delay). A bar's size is
// its node's local scale (width, height) in label units; the width at full health is the
// "Hp" bar's authored width.
#include <string>

#include "platform/Tween.h"
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;

class BotInfo {
public:
    // Seconds the trailing bar takes to catch up with the health bar.
    static constexpr float TrailTime = 0.5f;

    explicit BotInfo(SceneObject& label);
    ~BotInfo();
    BotInfo(const BotInfo&) = delete;
    BotInfo& operator=(const BotInfo&) = delete;

    // Reads the bar height; the possessed tank's bar turns pure green.
    void Init(bool isPossessed);
    void UpdateName(const std::string& botName);
    // The bar drops at once; the trailing bar follows over TrailTime seconds.
    void UpdateHp(float health, float maxHealth);
    void SetActive(bool value);

    float MaxWidth() const { return maxWidth; }
    SceneObject& Label() const { return label; }
    SceneObject* NameText() const { return nameTxt; }
    SceneObject* HpRect() const { return hpRect; }
    SceneObject* ExtraRect() const { return extraRect; }

private:
    SceneObject& label;
    SceneObject* nameTxt = nullptr;
    SceneObject* hpRect = nullptr;
    SceneObject* extraRect = nullptr;
    float maxWidth = 1.0f;
    float y = 0.0f;
    TweenId extraTween = 0;  // the trailing bar's running animation, 0 for none
};

}  // namespace tanks
