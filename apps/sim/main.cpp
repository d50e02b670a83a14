// tanks-sim: headless commands for people who tune the bots, check maps and measure.
#include <algorithm>
#include <iostream>

#include "Command.h"

namespace tanks::sim {

// Registers the command by address, so the object must live as long as the program. The command
// files define theirs at namespace scope, which puts them in the list before main uses it.
SimCommand::SimCommand(std::string n, std::string h, CommandSetup s)
    : name(std::move(n)), help(std::move(h)), setup(std::move(s)) {
    All().push_back(this);
}

// The list is a local static so that it exists at the first call, whichever source file has its
// globals initialised first.
std::vector<const SimCommand*>& SimCommand::All() {
    static std::vector<const SimCommand*> commands;
    return commands;
}

// Moves each default into the description, so --scale reads "Pixels per world unit (default 16)".
// Required options and flags, whose expected minimum is 0, are left alone. Call it after the setup
// has declared the options.
void ShowDefaults(CLI::App& cmd) {
    for (CLI::Option* option : cmd.get_options()) {
        const std::string value = option->get_default_str();
        if (value.empty() || option->get_required() || option->get_expected_min() == 0)
            continue;
        option->description(option->get_description() + " (default " + value + ")");
        // Cleared so that the help does not show the default a second time.
        option->default_str("");
    }
}

int CheckCommandName(int argc, char** argv, const std::vector<const SimCommand*>& commands) {
    // The program itself takes only flags, so its first word that is not a flag names
    // the command.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.starts_with("-"))
            continue;
        for (const SimCommand* command : commands) {
            if (command->name == word)
                return 0;
        }
        std::string names;
        for (const SimCommand* command : commands)
            names += (names.empty() ? "" : ", ") + command->name;
        std::cerr << "tanks-sim: unknown command '" << word << "' (the commands are " << names
                  << "; run tanks-sim --help)\n";
        return 2;
    }
    // Reached when no word was found, as with --help or an empty command line; main deals with a
    // missing command after parsing.
    return 0;
}

}  // namespace tanks::sim

int main(int argc, char** argv) {
    using tanks::sim::SimCommand;
    CLI::App app{"tanks-sim: headless battles, map checks and measurements for Tanks"};
    app.set_version_flag("--version", std::string("tanks-sim ") + TANKS_VERSION);
    // At most one command; an unknown word is then reported by name as an unexpected argument.
    app.require_subcommand(0, 1);

    // Sorted in a copy, because the registration order across source files is not fixed and would
    // otherwise show in the help.
    auto commands = SimCommand::All();
    std::sort(commands.begin(), commands.end(),
              [](const SimCommand* a, const SimCommand* b) { return a->name < b->name; });
    std::function<int()> run;
    for (const SimCommand* command : commands) {
        CLI::App* sub = app.add_subcommand(command->name, command->help);
        // Must come before the setup call, since options inherit these settings when they are
        // added.
        sub->option_defaults()->always_capture_default();
        auto runner = command->setup(*sub);
        tanks::sim::ShowDefaults(*sub);
        // Parsing only stores the chosen runner. It is called later, outside the parser's try
        // block, so a command's own exceptions reach the handler at the end.
        sub->callback([&run, runner] { run = runner; });
    }

    if (int code = tanks::sim::CheckCommandName(argc, argv, commands); code != 0)
        return code;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive as ParseError; exit() prints what fits and returns
        // the matching code.
        return app.exit(e);
    }
    if (!run) {
        std::cerr << "tanks-sim: a command is required\n" << app.help();
        return 2;
    }
    try {
        return run();
    } catch (const std::exception& e) {
        std::cerr << "tanks-sim: " << e.what() << "\n";
        return 1;
    }
}
