/*
 * Starts real programs through ChildProcesses and checks how arguments and start failures are
 * handled. Start returns while the child may still run, so a test waits through WaitForChildren
 * before it looks at files.
 */
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TempDir.h"

namespace tanks {
namespace {

// Waits (a bounded while) for every child to end.
int WaitForChildren(ChildProcesses& children) {
    // Reap gives the number of children still running; 500 waits of 10 ms bound this to about 5
    // seconds.
    for (int i = 0; i < 500 && children.Reap() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return children.Reap();
}

TEST(ChildProcesses, ArgumentsReachTheProgramAsTheyStandWithNoShellReadingThem) {
    testing::TempDir dir;
    ChildProcesses children;
    // Words a shell would act on: a separator, a substitution, a glob, a space.
    const std::vector<std::string> names{"a; touch injected", "$(touch injected)", "*", "b c"};
    std::vector<std::string> args;
    for (const std::string& name : names)
        args.push_back((dir / name).string());
    ASSERT_TRUE(children.Start("/usr/bin/touch", args));
    EXPECT_EQ(WaitForChildren(children), 0);
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    // Had a shell run the text, this relative name would appear in the working directory.
    EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(ChildProcesses, AProgramThatCannotBeStartedIsAnErrorNamingIt) {
    ChildProcesses children;
    std::string error;
    EXPECT_FALSE(children.Start("/no/such/tanks", {"--battle"}, &error));
    EXPECT_NE(error.find("/no/such/tanks"), std::string::npos) << error;
    // A failed start leaves no child to wait for.
    EXPECT_EQ(children.Reap(), 0);
}

}  // namespace
}  // namespace tanks
