// Saving the preferences and a map's grid writes the whole file or nothing: a writer killed
// at any moment (part-way through the temporary file, once it is whole but before the
// rename, or anywhere at random) leaves the old file exactly as it was, or the new one whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "../platform/TempDir.h"
#include "platform/Preferences.h"
#include "space/map/Node.h"
#include "space/map/SaveLoad.h"

namespace tanks::test {
namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes version 0 (the old file) or 1 (the new one) of a file several megabytes long.
struct Writer {
    const char* name;
    std::function<void(const fs::path&, int version)> write;
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

void WritePreferences(const fs::path& file, int version) {
    std::unique_ptr<Preferences> store = Preferences::OpenFile(file);
    store->DeleteAll();
    for (int i = 0; i < 45000; ++i) {
        store->SetString("key " + std::to_string(i), std::string(40, version == 0 ? 'o' : 'n'));
    }
    store->Flush();
}

void WriteMapGrid(const fs::path& file, int version) {
    NodeArray nodes;
    for (int i = 0; i < 250 * 200; ++i) {
        nodes.push_back(std::make_unique<Node>(i, true, Vector3(i % 250, i / 250, 0.0f), i % 250,
                                               i / 250, 10 + version, NodeType::Normal));
    }
    SaveLoad::SaveGridTo(file, nodes);
}

const Writer Writers[] = {{"preferences", WritePreferences}, {"map grid", WriteMapGrid}};

class KilledWriter : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        file = dir / "saved";
        GetParam().write(file, 0);
        oldText = ReadAll(file);
        GetParam().write(dir / "expected-new", 1);
        newText = ReadAll(dir / "expected-new");
        ASSERT_GT(oldText.size(), 2'000'000u);
        ASSERT_NE(oldText, newText);
    }

    // Starts a child that saves the new version, after `prepare` has run in it.
    pid_t StartSaving(const std::function<void()>& prepare = [] {}) {
        pid_t child = ::fork();
        if (child == 0) {
            prepare();
            GetParam().write(file, 1);
            ::_exit(0);
        }
        return child;
    }

    // The temporary file a child process writes before renaming it over the file.
    fs::path TemporaryOf(pid_t child) const {
        return file.string() + "." + std::to_string(child) + ".tmp";
    }

    // The saved file is the old one or the new one, whole.
    void ExpectOldOrNew(const std::string& when) {
        std::string now = ReadAll(file);
        EXPECT_TRUE(now == oldText || now == newText)
            << GetParam().name << ", killed " << when << ": a file of " << now.size()
            << " bytes, neither the old (" << oldText.size() << ") nor the new (" << newText.size()
            << ")";
    }

    testing::TempDir dir;
    fs::path file;
    std::string oldText;
    std::string newText;
};

TEST_P(KilledWriter, PartWayThroughTheTemporaryFileLeavesTheOldFile) {
    // The file size limit stops the child by a signal in the middle of its write.
    pid_t child = StartSaving([] {
        rlimit limit{1'000'000, 1'000'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(fs::file_size(TemporaryOf(child)), 1'000'000u);
    EXPECT_EQ(ReadAll(file), oldText) << GetParam().name;
}

TEST_P(KilledWriter, AWholeTemporaryFileNotYetRenamedLeavesTheOldFile) {
    pid_t child = StartSaving();
    fs::path temp = TemporaryOf(child);
    // Killed the moment its temporary file holds everything: in fsync, close or rename.
    std::error_code ec;
    while (ReadAll(file) == oldText && fs::file_size(temp, ec) != newText.size()) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ExpectOldOrNew("with a whole temporary file");
}

TEST_P(KilledWriter, AtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    auto start = std::chrono::steady_clock::now();
    pid_t timed = StartSaving();
    int status = 0;
    ::waitpid(timed, &status, 0);
    auto took = std::chrono::steady_clock::now() - start;
    std::mt19937 random(7);
    for (int attempt = 0; attempt < 6; ++attempt) {
        GetParam().write(file, 0);
        auto delay = std::chrono::duration_cast<std::chrono::microseconds>(took) *
                     std::uniform_real_distribution<double>(0.0, 1.2)(random);
        pid_t child = StartSaving();
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ExpectOldOrNew("after " + std::to_string(delay.count()) + " us");
    }
}

INSTANTIATE_TEST_SUITE_P(Savers, KilledWriter, ::testing::ValuesIn(Writers), [](const auto& param) {
    std::string name = param.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

}  // namespace
}  // namespace tanks::test
