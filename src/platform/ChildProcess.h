#pragma once
// Programs started from ours (the editor's "Play"): each gets its program file and its
// arguments as a vector, never a command line, so no shell reads a map number or a file
// name. Finished children are collected by Reap (and when this object goes), so none is
// left a zombie; running ones are left running.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tanks {

class ChildProcesses {
public:
    ChildProcesses() = default;
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Starts `program` (a path, not looked up in PATH) with `args` (argv[1] on) and this
    // process's environment. False, with the reason naming the program in `error`, when
    // it cannot be started.
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
               std::string* error = nullptr);
    // Collects the children that have ended; returns how many are still running.
    int Reap();

private:
    std::vector<pid_t> running;
};

}  // namespace tanks
