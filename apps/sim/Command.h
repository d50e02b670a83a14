#pragma once
// The subcommands of tanks-sim. Each file of apps/sim defines one and registers it
// with a static SimCommand, so adding a command never touches main():
//
//   static SimCommand maps{"maps", "Check every shipped map", [](CLI::App& cmd) {
//       auto json = std::make_shared<bool>(false);
//       cmd.add_flag("--json", *json, "Print JSON");
//       return [json] { return RunMaps(*json); };   // the exit code
//   }};
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace tanks::sim {

// Declares a subcommand's options on `cmd` and returns what runs it (giving the exit code).
using CommandSetup = std::function<std::function<int()>(CLI::App& cmd)>;

struct SimCommand {
    SimCommand(std::string name, std::string help, CommandSetup setup);

    std::string name;
    std::string help;
    CommandSetup setup;

    static std::vector<const SimCommand*>& All();
};

// Exit code 0 when the first word of the command line that is not a flag names one of
// `commands` (or there is none); otherwise prints a message naming the unknown word and
// returns a non-zero exit code.
int CheckCommandName(int argc, char** argv, const std::vector<const SimCommand*>& commands);

// Parses "X,Y" into two floats; throws CLI::ValidationError naming the option when malformed.
void ParsePoint(const std::string& option, const std::string& text, float& x, float& y);

}  // namespace tanks::sim
