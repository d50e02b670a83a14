#pragma once
// The game program: opens the window and its devices, plays a battle in it, stores the
// window's size and mode and the control scheme when it closes.
//
// One frame: read the devices into Input, advance the battle, draw it, then either save a
// screenshot (--screenshot, after --frames frames) or present and wait for the next frame.
// While minimised nothing is drawn and the loop sleeps in SDL_WaitEvent; while paused it
// redraws only when an event comes or a tenth of a second has passed.
#include <memory>

#include "GameOptions.h"
#include "frontend/BattleSession.h"
#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/FontAtlas.h"
#include "frontend/FramePacer.h"
#include "frontend/GamepadDevices.h"
#include "frontend/InputTranslator.h"
#include "frontend/MixerAudioBackend.h"
#include "frontend/SdlSession.h"
#include "frontend/TouchSticks.h"
#include "frontend/Window.h"
#include "platform/Audio.h"
#include "platform/Input.h"

namespace tanks::game {

// The exit code of the whole program.
int RunGame(const GameOptions& options);

class GameApp {
public:
    // Null, after printing why in one line, when there is no display or SDL fails.
    static std::unique_ptr<GameApp> Open(const GameOptions& gameOptions);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The frame loop; the exit code.
    int Run();

private:
    GameApp(const GameOptions& gameOptions, Input& playerInput);
    bool OpenWindow();
    void StartBattle();
    void FollowOutputSize();
    // False when the game should end.
    bool PollEvents();
    // False while paused when the last frame was drawn paused and no event came since:
    // the paused picture only changes in answer to an event.
    bool NeedsDraw();
    bool HandleEvent(const SDL_Event& event);
    void UpdateMusic();
    void Draw();
    // Writes the screenshot; the exit code.
    int SaveScreenshot();
    void StoreSettings();
    // The --bench-frames run; the exit code.
    int RunBench();

    GameOptions options;
    frontend::BattleRequest request;
    Input& input;
    std::unique_ptr<frontend::SdlSession> sdl;
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::FontAtlas> font;
    std::unique_ptr<frontend::Canvas> canvas;
    std::unique_ptr<frontend::MixerAudioBackend> audio;
    std::unique_ptr<AudioClip> music;
    frontend::Camera camera;
    frontend::InputTranslator translator;
    frontend::GamepadDevices gamepads;
    frontend::TouchSticks sticks;
    frontend::FramePacer pacer;
    std::unique_ptr<frontend::BattleSession> battle;
    bool eventsSeen = false;   // since the last NeedsDraw
    bool drawnPaused = false;  // the picture on screen shows the paused battle
};

}  // namespace tanks::game
