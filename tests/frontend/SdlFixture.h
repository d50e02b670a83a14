#pragma once
// Tests that need SDL running (on the dummy drivers the test program chooses).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/OwnedTexture.h"
#include "frontend/SdlSession.h"

namespace tanks::frontend::testing {

class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        sdl = SdlSession::Start(SdlSession::kWindowSubsystems, &error);
        ASSERT_TRUE(sdl) << error;
    }
    void TearDown() override { sdl.reset(); }

    // A texture the size of `renderer`'s output to draw into instead of the window (where
    // the software renderer's own paths are taken, not the straight writes of
    // DirectTarget); null when it cannot be made.
    static OwnedTexture OffscreenTarget(SDL_Renderer& renderer) {
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0)
            return nullptr;
        return OwnedTexture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, width, height));
    }

    // Takes every queued event, handing each to `handle`.
    template <typename Handler>
    static void Drain(Handler&& handle) {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            handle(event);
    }

private:
    std::unique_ptr<SdlSession> sdl;
};

}  // namespace tanks::frontend::testing
