#include "frontend/SdlSession.h"

namespace tanks::frontend {

std::unique_ptr<SdlSession> SdlSession::Start(Uint32 subsystems, std::string* error) {
    // Our own loop decides when to sleep; the screen saver may run while we wait.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Gamepad buttons arrive even while another window has focus only when asked.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    if (SDL_Init(subsystems) != 0) {
        if (error != nullptr)
            *error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlSession>(new SdlSession());
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

}  // namespace tanks::frontend
