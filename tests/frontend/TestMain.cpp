// The front end's tests run on SDL's dummy video and audio drivers (no display, no sound
// card), unless the environment chooses others, and keep their settings in the build tree.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TANKS_CONFIG_DIR", TANKS_TEST_CONFIG_DIR, 1);
    setenv("XDG_DATA_HOME", TANKS_TEST_CONFIG_DIR "/data-home", 1);  // no maps of the user's
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
