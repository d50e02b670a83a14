#pragma once
// What the main menu asks of the program around it: quit, open a store address, load the
// battle scene. The game carries these out; tests record them.
#include <string_view>

namespace tanks {

class MenuHost {
public:
    virtual ~MenuHost() = default;
    virtual void Quit() = 0;
    // Opens `address` in the system's browser or store; a failure is ignored.
    virtual void OpenAddress(std::string_view address) = 0;
    // Loads battle scene `sceneIndex` (1 the lit scene, 2 the normal one) for the shared
    // settings just saved.
    virtual void LoadScene(int sceneIndex) = 0;
};

}  // namespace tanks
