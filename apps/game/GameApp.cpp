/*
 * Opens the window, sound and menus, then runs the frame loop that switches between the menu and a
 * battle. Once open, the app holds either a menu or a battle, and much of the code tells the two
 * apart by which pointer is set. Each frame polls events, updates, draws and presents, and only
 * then follows a request to change screens, so one frame deals with one screen. A benchmark run
 * takes its own loop with fixed steps and prints timings instead.
 */
#include "GameApp.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>

#include "FrameStats.h"
#include "arms/sound/SoundManager.h"
#include "core/GameSetup.h"
#include "frontend/AmbientLoop.h"
#include "frontend/DisplayCheck.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowSettings.h"
#include "frontend/menu/BattlePanels.h"
#include "frontend/menu/ScreenshotFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"

namespace tanks::game {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// With a longer gap the game falls behind real time rather than jumping ahead.
constexpr float kLongestStep = 0.1f;  // a stall is not replayed as one huge step
constexpr float kMusicVolume = 0.32f;
// The longest sleep of a paused frame; an event ends it sooner.
constexpr int kPausedWaitMs = 100;
constexpr int kBenchPausedFrames = 60;
constexpr int kBenchMap = 7;
constexpr float kNoticeSeconds = 4.0f;

void PrintNoDisplay() {
    std::cerr << frontend::kNoDisplayMessage << '\n';
}

}  // namespace

// The app lives inside the try block, so an exception has already destroyed it, and its window,
// before the message is printed. Failure to open and any standard exception both give exit code 1.
int RunGame(const GameOptions& options) {
    try {
        std::unique_ptr<GameApp> app = GameApp::Open(options);
        return app ? app->Run() : 1;
    } catch (const std::exception& e) {
        // A missing data folder or a malformed map or scene file: said in one line.
        std::cerr << "tanks: " << e.what() << '\n';
        return 1;
    }
}

// Only ties the members to the input; the steps that can fail are left to OpenWindow, which can
// report them.
GameApp::GameApp(const GameOptions& gameOptions, Input& playerInput)
    : options(gameOptions),
      input(playerInput),
      translator(playerInput),
      gamepads(playerInput),
      sticks(playerInput.MoveStick(), playerInput.AimStick()) {}

// The display is checked before SDL is started. If OpenWindow fails halfway, the partly opened app
// is destroyed on return, so the destructor has to cope with members that are still null.
std::unique_ptr<GameApp> GameApp::Open(const GameOptions& gameOptions) {
    if (!frontend::HasUsableDisplay(frontend::DisplayEnvironment::FromProcess())) {
        PrintNoDisplay();
        return nullptr;
    }
    std::unique_ptr<GameApp> app(new GameApp(gameOptions, Input::Main()));
    if (!app->OpenWindow()) {
        PrintNoDisplay();
        return nullptr;
    }
    return app;
}

bool GameApp::OpenWindow() {
    sdl = frontend::SdlSession::Start(frontend::SdlSession::kWindowSubsystems);
    if (!sdl)
        return false;
    Preferences& prefs = Preferences::Main();
    frontend::Window::Options windowOptions;
    windowOptions.settings = frontend::WindowSettings::Load(prefs);
    // A benchmark ignores the stored window settings and asks for a fixed size without
    // acceleration, so that its figures can be compared between runs.
    if (options.benchFrames > 0) {
        windowOptions.settings = {};
        windowOptions.settings.width = 1280;
        windowOptions.settings.height = 720;
        windowOptions.settings.fullscreen = false;
        windowOptions.allowAccelerated = false;
    }
    window = frontend::Window::Open(windowOptions);
    if (!window)
        return false;
    font = frontend::FontAtlas::Create(window->Renderer());
    canvas = std::make_unique<frontend::Canvas>(window->Renderer());
    canvas->SetFont(font.get());
    audio = std::make_unique<frontend::MixerAudioBackend>();
    Audio::SetBackend(audio.get());
    music = std::make_unique<AudioClip>(frontend::MakeAmbientLoop());
    pacer.SetRate(frontend::FramePacer::RateFor(window->HasVsync(), window->RefreshRate()));
    // Has to be settled before the touch sticks, the menu or the battle are set up, as they all
    // take the scheme from it.
    request = options.Request(frontend::LoadScheme(prefs));
    const bool touch = request.scheme == ControlScheme::Touch;
    translator.SetTouchSticks(touch ? &sticks : nullptr, true);
    gui = frontend::GuiLayer::Open(window->Handle(), window->Renderer());
    if (!gui)
        return false;
    preview = std::make_unique<frontend::MapPreview>(window->Renderer(), *canvas);
    // Gives the camera its viewport before a battle is handed that camera.
    FollowOutputSize();
    if (options.GoesStraightIn())
        StartBattle();
    else
        OpenMenu();
    audio->PlayMusic(*music, kMusicVolume);
    UpdateMusic();
    return true;
}

// The battle goes first, then held keys and buttons are released, so that input from the battle
// does not carry over into the menu.
void GameApp::OpenMenu() {
    battle.reset();
    translator.ReleaseAll();
    Input::Main().Reset();
    menu = std::make_unique<frontend::MenuScreen>(GameSetup::Shared(), Preferences::Main(), adverts,
                                                  TANKS_STORE_ID, request.scheme, preview.get());
}

void GameApp::StartBattle(bool fromMenu, bool watch) {
    GameSetup& setup = GameSetup::Shared();
    setup.Init(Preferences::Main());
    if (fromMenu) {
        // The scheme must be read before the menu is destroyed a few lines below.
        request.scheme = menu->Scheme();
        request.watch = watch;
        const bool touch = request.scheme == ControlScheme::Touch;
        translator.SetTouchSticks(touch ? &sticks : nullptr, true);
        menu.reset();
        translator.ReleaseAll();
        Input::Main().Reset();
    }
    // The benchmark's fixed match is written over the stored setup first; ApplyRequest then works
    // on top of it.
    if (options.benchFrames > 0) {
        setup.mapIdx = options.map.value_or(kBenchMap);
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 12;
        setup.hasFOV = false;
    }
    frontend::ApplyRequest(setup, request);
    BattleOptions battleOptions = frontend::PrepareBattle(request);
    // A benchmark has no player at the controls, so a bot drives the user's tank, as it does when
    // watching.
    battleOptions.userDrivenByBot =
        battleOptions.userDrivenByBot || options.benchFrames > 0 || watch;
    battleOptions.advertising = &adverts;
    battleOptions.spectate = battleOptions.spectate || watch;
    if (!options.events.empty() && !events) {
        // One log for every battle of the session, each opened by its match starts.
        events = std::make_unique<EventLog>(eventText, request.seed);
    }
    // Null when no event log was asked for.
    battleOptions.events = events.get();
    battle = std::make_unique<frontend::BattleSession>(setup, battleOptions, request.scheme, input,
                                                       camera);
}

// Having no log to write counts as success. The text is gathered in memory and written once, at
// the end of the run.
bool GameApp::SaveEvents() {
    if (!events)
        return true;
    std::string error;
    if (!WriteFileAtomically(options.events, eventText.str(), &error)) {
        std::cerr << "tanks: event log not written: " << error << '\n';
        return false;
    }
    return true;
}

// The explicit resets let the preview and the GUI go while the window and canvas they were built
// on still exist. The backend is uninstalled last, before the audio member it points to is
// destroyed.
GameApp::~GameApp() {
    battle.reset();  // its sounds go while the backend is still installed
    menu.reset();
    preview.reset();
    gui.reset();
    Audio::SetBackend(nullptr);
}

// The camera, the translator and the touch layout must agree on the output size, so they are
// updated together whenever the window changes.
void GameApp::FollowOutputSize() {
    const frontend::PixelSize output = window->OutputSize();
    camera.SetViewport(output);
    translator.SetPixelScale(window->PixelScaleX(), window->PixelScaleY());
    translator.SetOutputSize(output);
    sticks.SetLayout(frontend::TouchSticks::LayoutFor(output));
}

// Returns false only when the window is to close. An event is offered in turn to the window, the
// screenshot key, the menu's back action, the GUI, the battle's panels, the gamepads and finally
// the translator; an early return keeps it from the later ones.
bool GameApp::HandleEvent(const SDL_Event& event) {
    switch (window->HandleEvent(event)) {
        case frontend::WindowSignal::CloseRequested:
            return false;
        case frontend::WindowSignal::FocusLost:
            translator.ReleaseAll();
            // Screenshot and benchmark runs may go without focus, and a pause would spoil their
            // picture or timings.
            if (battle && !options.TakesScreenshot() && options.benchFrames == 0)
                battle->Pause();
            break;
        case frontend::WindowSignal::Resized:
        case frontend::WindowSignal::FullscreenChanged:
        case frontend::WindowSignal::Restored:
            FollowOutputSize();
            break;
        default:
            break;
    }
    // Only sets a flag, since the picture can be taken only after the frame is drawn. Ignoring key
    // repeats gives one picture for each press.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F12) {
        screenshotKey = true;
        return true;
    }
    // Escape is left alone while text is being typed. The event is not consumed here, so the GUI
    // still sees it.
    if (menu && ((event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                  event.key.keysym.sym == SDLK_ESCAPE && !ImGui::GetIO().WantTextInput) ||
                 (event.type == SDL_CONTROLLERBUTTONDOWN &&
                  event.cbutton.button == SDL_CONTROLLER_BUTTON_B)))
        backPressed = true;
    // The menus' widgets first: what they take never reaches the battle.
    if (gui->Handle(event) || menu)
        return true;
    // The battle is known to exist here, because an open menu has already returned above. Escape
    // is let past the panels.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_ESCAPE &&
        frontend::PanelsTakeKeys(battle->Scene().Menu()))
        return true;
    if (gamepads.Handle(event))
        return true;
    translator.Handle(event);
    return true;
}

bool GameApp::PollEvents() {
    // Comes before the events, whose wheel steps are collected for the zoom at the end.
    translator.BeginFrame();
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event) != 0) {
        any = true;
        eventsSeen = true;
        if (!HandleEvent(event))
            return false;
    }
    // With nothing waiting, a paused battle sleeps here instead of spinning. A screenshot run
    // skips this so it reaches its frame count without delay.
    if (!any && battle && battle->IsPaused() && !options.TakesScreenshot() &&
        SDL_WaitEventTimeout(&event, kPausedWaitMs) != 0) {
        eventsSeen = true;  // paused: slept until something happened
        if (!HandleEvent(event))
            return false;
    }
    while (window->IsMinimised()) {  // draw nothing, use no processor
        if (SDL_WaitEvent(&event) == 0 || !HandleEvent(event))
            return false;
        // Restarting the pacer keeps the time spent minimised from counting as a late frame.
        pacer.Restart();
    }
    gamepads.Update();
    camera.ZoomBySteps(translator.WheelSteps());
    return true;
}

void GameApp::UpdateMusic() {
    // Follows the sound setting of whichever screen is open; with neither, the music is muted.
    const bool on = battle ? battle->Scene().Sounds().LastKnownHasSound()
                    : menu ? menu->Sounds().LastKnownHasSound()
                           : false;
    audio->SetMuted(!on);
}

// Entering a pause is drawn once, and after that only when an event has arrived. The call updates
// both flags, so it must be made once a frame: a second call in the same paused frame would answer
// false.
bool GameApp::NeedsDraw() {
    const bool paused = battle && battle->IsPaused();
    const bool needed = !paused || !drawnPaused || eventsSeen;
    drawnPaused = paused;
    eventsSeen = false;
    return needed;
}

void GameApp::Draw() {
    if (menu)
        menu->DrawBackdrop(*canvas, window->OutputSize());
    else
        battle->Draw(*canvas, request.scheme == ControlScheme::Touch ? &sticks : nullptr);
    // Flushing first puts the canvas's drawing beneath the panels that follow. Presenting is left
    // to the caller, which may want to read the picture before that.
    canvas->Flush();
    DrawPanels();
}

void GameApp::DrawPanels() {
    gui->BeginFrame();
    if (menu)
        menu->DrawPanels(*gui);
    else
        frontend::DrawBattlePanels(*gui, battle->Scene().Menu(), battle->View());
    frontend::DrawNotice(*gui, notice, noticeTime);
    gui->EndFrame();
}

// Returns false when the menu asks to quit. The back press is cleared after use so it acts for a
// single frame.
bool GameApp::MenuFrame(float step) {
    menu->Update(step, backPressed);
    backPressed = false;
    return !menu->QuitRequested();
}

// The watch flag is read as an argument, before StartBattle destroys the menu it comes from. A
// battle entered directly has no menu to return to; Run ends the program in that case.
void GameApp::FollowMenuRequests() {
    if (menu && (menu->SceneRequested() || menu->WatchRequested()))
        StartBattle(true, menu->WatchRequested());
    else if (battle && battle->QuitRequested() && !options.GoesStraightIn())
        OpenMenu();
}

void GameApp::SaveNumberedScreenshot() {
    screenshotKey = false;
    const auto folder = frontend::ScreenshotFolder(frontend::FolderEnvironment::FromProcess());
    // Stands as the message when there is no folder; otherwise SaveScreenshot receives it to fill
    // in. An error in creating the folder is not reported on its own, as saving into it then
    // fails.
    std::string error = "no pictures folder or home is set";
    if (folder) {
        std::error_code made;
        std::filesystem::create_directories(*folder, made);
        const std::filesystem::path file = frontend::NextScreenshotFile(*folder);
        if (frontend::SaveScreenshot(window->Renderer(), file, &error)) {
            notice = "Screenshot saved to " + file.string();
            noticeTime = kNoticeSeconds;
            std::cout << "tanks: " << notice << '\n';
            return;
        }
    }
    // The notice is set after this frame was drawn, so it shows from the next frame and is not in
    // the picture.
    notice = "Screenshot not saved: " + error;
    noticeTime = kNoticeSeconds;
    std::cerr << "tanks: " << notice << '\n';
}

int GameApp::SaveScreenshot() {
    std::string error;
    if (!frontend::SaveScreenshot(window->Renderer(), options.screenshot, &error)) {
        std::cerr << "tanks: screenshot not written: " << error << '\n';
        return 1;
    }
    return 0;
}

void GameApp::StoreSettings() {
    Preferences& prefs = Preferences::Main();
    window->Settings().Store(prefs);
    // Without a scheme in the options the stored one is left as it is. Benchmark runs do not come
    // through here, so their fixed window size is not saved.
    if (options.scheme)
        frontend::StoreScheme(prefs, *options.scheme);
    prefs.Flush();
}

// Needs a running battle. After the timed frames it pauses the battle and measures the processor
// time used while idle. Closing the window ends the timing early, and the report then covers the
// frames gathered so far.
int GameApp::RunBench() {
    const auto frames = static_cast<std::size_t>(options.benchFrames);
    FrameStats update(frames), draw(frames), whole(frames);
    // The first frame also draws the arena's picture, kept for the match: it is reported
    // on its own, the steady frames after it in the figures.
    double firstFrame = 0.0;
    // Runs one frame more than asked for, because frame 0 is kept apart.
    for (std::size_t frame = 0; frame <= frames; ++frame) {
        if (!PollEvents())
            break;
        const double start = frontend::FramePacer::Now();
        battle->Update(kFixedStep, gamepads.RightTrigger());
        const double updated = frontend::FramePacer::Now();
        Draw();
        // Presenting is counted as part of the drawing time.
        SDL_RenderPresent(&window->Renderer());
        const double drawn = frontend::FramePacer::Now();
        if (frame == 0) {
            firstFrame = drawn - start;
            continue;
        }
        update.Add(updated - start);
        draw.Add(drawn - updated);
        whole.Add(drawn - start);
    }
    battle->Pause();
    const double wallStart = frontend::FramePacer::Now();
    const double cpuStart = ProcessCpuSeconds();
    // Each idle frame may sleep up to 100 ms in PollEvents, so 60 of them take about 6 seconds at
    // most when nothing happens. Using 0.12 seconds of processor time in that span is reported as
    // 2%.
    for (int frame = 0; frame < kBenchPausedFrames && PollEvents(); ++frame) {
        battle->Update(kFixedStep);
        if (NeedsDraw()) {
            Draw();
            SDL_RenderPresent(&window->Renderer());
        }
    }
    const double wall = frontend::FramePacer::Now() - wallStart;
    const double cpu = ProcessCpuSeconds() - cpuStart;
    std::cout << "frames " << update.Count() << " (12 tanks, survival, map "
              << options.map.value_or(kBenchMap) << ", 1280x720, "
              << (window->IsAccelerated() ? "accelerated" : "software") << " renderer)\n"
              << "update: " << update.Summary() << "\n"
              << "draw:   " << draw.Summary() << "\n"
              << "both:   " << whole.Summary() << " (update plus draw, frame by frame)\n"
              << "first:  " << std::fixed << std::setprecision(2) << firstFrame * 1000.0
              << " ms (with the arena's picture, not in the figures above)\n"
              << std::defaultfloat
              << "paused: " << static_cast<int>(cpu / std::max(wall, 1e-6) * 100.0 + 0.5)
              << "% of one processor\n";
    return SaveEvents() ? 0 : 1;
}

int GameApp::Run() {
    if (options.benchFrames > 0)
        return RunBench();
    double last = frontend::FramePacer::Now();
    int exitCode = 0;
    for (int frame = 1;; ++frame) {
        if (!PollEvents())
            break;
        const double now = frontend::FramePacer::Now();
        // Reproducible runs advance by a fixed step, so their result does not depend on the
        // machine's speed.
        const float step = options.Reproducible()
                               ? kFixedStep
                               : std::min(static_cast<float>(now - last), kLongestStep);
        last = now;
        noticeTime = std::max(0.0f, noticeTime - step);
        if (menu) {
            if (!MenuFrame(step))
                break;
        } else {
            battle->Update(step, gamepads.RightTrigger());
            if (battle->QuitRequested() && options.GoesStraightIn())
                break;
        }
        UpdateMusic();
        // NeedsDraw stands first so that it is called, and its flags updated, in each frame.
        if (!NeedsDraw() && !options.TakesScreenshot() && !screenshotKey)
            continue;  // paused and nothing happened: the picture on screen still holds
        Draw();
        // Taken before presenting, since SDL does not promise that the back buffer keeps its
        // contents afterwards.
        if (options.TakesScreenshot() && frame >= options.frames) {
            exitCode = SaveScreenshot();
            break;
        }
        if (screenshotKey)
            SaveNumberedScreenshot();
        SDL_RenderPresent(&window->Renderer());
        FollowMenuRequests();
        // While paused, the wait in PollEvents sets the pace instead.
        if (!battle || !battle->IsPaused())
            pacer.WaitForNextFrame();
    }
    StoreSettings();
    // A failed log turns success into 1 but leaves an earlier failure code unchanged.
    if (!SaveEvents() && exitCode == 0)
        exitCode = 1;
    return exitCode;
}
}  // namespace tanks::game
