/*
 * Launches programs with posix_spawn and keeps their process ids until waitpid reports that they
 * have ended. Start adds an id to the list; Reap, which the destructor also calls, drops the
 * finished ones without waiting for the rest.
 */
#include "platform/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace tanks {

ChildProcesses::~ChildProcesses() {
    Reap();
}

bool ChildProcesses::Start(const std::filesystem::path& program,
                           const std::vector<std::string>& args, std::string* error) {
    std::vector<std::string> words;
    words.push_back(program.string());
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must be complete before this loop and
    // outlive the spawn call.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        if (error != nullptr)
            *error = program.string() + " cannot be started: " + std::strerror(failed);
        return false;
    }
    running.push_back(pid);
    return true;
}

int ChildProcesses::Reap() {
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [](pid_t pid) {
                                     int status = 0;
                                     const pid_t done = ::waitpid(pid, &status, WNOHANG);
                                     // 0 means the child still runs and stays listed; ECHILD means
                                     // there is no such child left to collect, so its id goes too.
                                     return done == pid || (done < 0 && errno == ECHILD);
                                 }),
                  running.end());
    return static_cast<int>(running.size());
}

}  // namespace tanks
