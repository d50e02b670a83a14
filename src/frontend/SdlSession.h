#pragma once
// SDL initialised for the life of this object: the subsystems a window, its devices and
// its sound need. SDL_Quit runs when it goes away, so it must outlive every SDL object.
#include <SDL.h>

#include <memory>
#include <string>

namespace tanks::frontend {

class SdlSession {
public:
    static constexpr Uint32 kWindowSubsystems =
        SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER;

    // Initialises `subsystems`; null with SDL's reason in `error` when that fails.
    static std::unique_ptr<SdlSession> Start(Uint32 subsystems, std::string* error = nullptr);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    SdlSession() = default;
};

}  // namespace tanks::frontend
