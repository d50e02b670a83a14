#pragma once
// The player's controls as the world reads them each frame: the devices are read, then
// the possessed tank follows the command of its control scheme.
#include "agent/PlayerCommand.h"
#include "vocabulary/Config.h"

namespace tanks {

class PlayerControls {
public:
    virtual ~PlayerControls() = default;

    // Reads the devices for this frame.
    virtual void Update() = 0;
    virtual ControlType Scheme() const = 0;
    virtual PlayerCommand Command() const = 0;
    // The weapon kind value last selected by a weapon button or key.
    virtual int SelectedWeapon() const = 0;
};

}  // namespace tanks
