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
#include <string_view>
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

// Adds "(default X)" to the help of every option of `cmd` that has a default and is
// neither required nor a flag (flags are off unless given).
void ShowDefaults(CLI::App& cmd);

// Parses "X,Y" into two finite floats; throws CLI::ValidationError naming the option when
// malformed (nan and inf are refused).
void ParsePoint(const std::string& option, const std::string& text, float& x, float& y);

// The check of a number option: a finite number from `lo` to `hi`, both included. A refusal
// names the bounds as written ("expected a number from 0 to 7, got '-1'"); with `whole` the
// number must be an integer.
CLI::Validator Between(double lo, double hi, bool whole = false);
// The same with `lo` itself refused ("more than 0 and at most 86400").
CLI::Validator Above(double lo, double hi);
// One of `names`, in any mix of upper and lower case; the value becomes the name as listed.
CLI::Validator OneOf(std::vector<std::string> names);
// "a, b or c".
std::string Listed(const std::vector<std::string>& names);
// Whether `a` and `b` are the same word but for case.
bool SameWord(std::string_view a, std::string_view b);

}  // namespace tanks::sim
