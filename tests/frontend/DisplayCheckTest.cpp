/*
 * Runs made-up environments through HasUsableDisplay and checks the wording of the message for
 * when no display is found. In the cases here one value that is not blank is enough, whichever of
 * the three it is.
 */
#include "frontend/DisplayCheck.h"

#include <gtest/gtest.h>

namespace tanks::frontend {
namespace {

// `what` goes into the failure output, as the cases share one expectation in the loop.
struct DisplayCase {
    const char* what;
    DisplayEnvironment environment;
    bool usable;
};

TEST(DisplayCheckTest, AWindowNeedsADisplayServerOrAChosenDriver) {
    const DisplayCase cases[] = {
        {"nothing set", {"", "", ""}, false},
        {"only blanks", {" ", "\t", "  "}, false},
        {"X11", {":0", "", ""}, true},
        {"a remote X11", {"host:10.0", "", ""}, true},
        {"Wayland", {"", "wayland-0", ""}, true},
        {"both servers", {":1", "wayland-1", ""}, true},
        {"the dummy driver", {"", "", "dummy"}, true},
        {"the offscreen driver", {"", "", "offscreen"}, true},
        {"a driver and a server", {":0", "", "x11"}, true},
    };
    for (const DisplayCase& c : cases)
        EXPECT_EQ(HasUsableDisplay(c.environment), c.usable) << c.what;
}

TEST(DisplayCheckTest, TheMessageIsOneLineNamingTheWayOut) {
    // npos means not found: no line break may turn up, while both ways out must.
    EXPECT_EQ(kNoDisplayMessage.find('\n'), std::string_view::npos);
    EXPECT_TRUE(kNoDisplayMessage.starts_with("tanks: no display found"));
    EXPECT_NE(kNoDisplayMessage.find("SDL_VIDEODRIVER=dummy"), std::string_view::npos);
    EXPECT_NE(kNoDisplayMessage.find("tanks-sim"), std::string_view::npos);
}

}  // namespace
}  // namespace tanks::frontend
