#pragma once
// The game program: opens the window and its devices, shows the main menu (or, when the
// command line asks for a battle, goes straight into it), plays the battles the menu
// starts and comes back to the menu after each, and stores the window's size and mode and
// the control scheme when it closes.
//
// One frame: read the devices into Input (the menus' widgets take their events first),
// advance the menu or the battle, draw it, then either save a screenshot (--screenshot,
// after --frames frames) or present and wait for the next frame. F12 saves a numbered
// screenshot into the pictures folder.
// While minimised nothing is drawn and the loop sleeps in SDL_WaitEvent; while paused it
// redraws only when an event comes or a tenth of a second has passed.
#include <memory>
#include <sstream>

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
#include "frontend/menu/GuiLayer.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MenuScreen.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "scene/EventLog.h"
#include "ui/Advertising.h"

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
    // The battle the menu asked for, or the command line's (`fromMenu` false).
    void StartBattle(bool fromMenu = false, bool watch = false);
    void OpenMenu();
    // The menu's frame; false when the player quit.
    bool MenuFrame(float step);
    // A battle or the menu's loading panel waits for the next frame.
    void FollowMenuRequests();
    void DrawPanels();
    void SaveNumberedScreenshot();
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
    // Writes the --events log; false (after saying why) when it could not be written.
    bool SaveEvents();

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
    LogAdvertising adverts;  // before the battles and the menu that ask it
    std::unique_ptr<frontend::GuiLayer> gui;
    std::unique_ptr<frontend::MapPreview> preview;
    std::unique_ptr<frontend::MenuScreen> menu;
    std::ostringstream eventText;
    std::unique_ptr<EventLog> events;  // null without --events
    std::unique_ptr<frontend::BattleSession> battle;
    bool backPressed = false;  // Escape or a gamepad's B this frame, for the menu
    bool screenshotKey = false;
    std::string notice;        // a line shown for a while (where a screenshot went)
    float noticeTime = 0.0f;   // [Units: real seconds] left to show it
    bool eventsSeen = false;   // since the last NeedsDraw
    bool drawnPaused = false;  // the picture on screen shows the paused battle
};

}  // namespace tanks::game
