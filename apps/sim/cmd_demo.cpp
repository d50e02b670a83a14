// tanks-sim demo: a short tour of what the game logic can do so far.
#include <iostream>

#include "Command.h"
#include "platform/SceneObject.h"

namespace tanks::sim {
namespace {

int RunDemo() {
    std::cout << "Tanks " << TANKS_VERSION << ": top-down tank battles with goal-driven bots.\n";
    SceneObject root("Battle");
    SceneObject* tank = root.AddChild(std::make_unique<SceneObject>("Tank", RenderTag::Hull));
    tank->SetLocalPosition({3.0f, 4.0f});
    std::cout << "A scene with one tank at (" << tank->WorldPosition().x << ", "
              << tank->WorldPosition().y << ").\n";
    std::cout << "Run 'tanks-sim --help' for the commands.\n";
    return 0;
}

SimCommand demo{"demo", "Print a short demo of what exists", [](CLI::App&) {
                    return [] { return RunDemo(); };
                }};

}  // namespace
}  // namespace tanks::sim
