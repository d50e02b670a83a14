#pragma once
// Tests that need SDL running (on the dummy drivers the test program chooses).
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
