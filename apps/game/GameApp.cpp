#include "GameApp.h"

#include <algorithm>
#include <iostream>

#include "FrameStats.h"
#include "arms/sound/SoundManager.h"
#include "core/GameSetup.h"
#include "frontend/AmbientLoop.h"
#include "frontend/DisplayCheck.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowSettings.h"
#include "platform/Preferences.h"

namespace tanks::game {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;  // a stall is not replayed as one huge step
constexpr float kMusicVolume = 0.32f;
constexpr int kPausedWaitMs = 100;
constexpr int kBenchPausedFrames = 60;

void PrintNoDisplay() {
    std::cerr << frontend::kNoDisplayMessage << '\n';
}

}  // namespace

int RunGame(const GameOptions& options) {
    std::unique_ptr<GameApp> app = GameApp::Open(options);
    return app ? app->Run() : 1;
}

GameApp::GameApp(const GameOptions& options, Input& input)
    : options_(options),
      input_(input),
      translator_(input),
      gamepads_(input),
      sticks_(input.MoveStick(), input.AimStick()) {}

std::unique_ptr<GameApp> GameApp::Open(const GameOptions& options) {
    if (!frontend::HasUsableDisplay(frontend::DisplayEnvironment::FromProcess())) {
        PrintNoDisplay();
        return nullptr;
    }
    std::unique_ptr<GameApp> app(new GameApp(options, Input::Main()));
    if (!app->OpenWindow()) {
        PrintNoDisplay();
        return nullptr;
    }
    return app;
}

bool GameApp::OpenWindow() {
    sdl_ = frontend::SdlSession::Start(frontend::SdlSession::kWindowSubsystems);
    if (!sdl_)
        return false;
    Preferences& prefs = Preferences::Main();
    frontend::Window::Options windowOptions;
    windowOptions.settings = frontend::WindowSettings::Load(prefs);
    if (options_.benchFrames > 0) {
        windowOptions.settings = {};
        windowOptions.settings.width = 1280;
        windowOptions.settings.height = 720;
        windowOptions.settings.fullscreen = false;
        windowOptions.allowAccelerated = false;
    }
    window_ = frontend::Window::Open(windowOptions);
    if (!window_)
        return false;
    font_ = frontend::FontAtlas::Create(window_->Renderer());
    canvas_ = std::make_unique<frontend::Canvas>(window_->Renderer());
    canvas_->SetFont(font_.get());
    audio_ = std::make_unique<frontend::MixerAudioBackend>();
    Audio::SetBackend(audio_.get());
    music_ = std::make_unique<AudioClip>(frontend::MakeAmbientLoop());
    pacer_.SetRate(frontend::FramePacer::RateFor(window_->HasVsync(), window_->RefreshRate()));
    request_ = options_.Request(frontend::LoadScheme(prefs));
    const bool touch = request_.scheme == ControlScheme::Touch;
    translator_.SetTouchSticks(touch ? &sticks_ : nullptr, true);
    FollowOutputSize();
    StartBattle();
    SoundManager::HasSound();  // reads the stored switch once
    audio_->PlayMusic(*music_, kMusicVolume);
    UpdateMusic();
    return true;
}

void GameApp::StartBattle() {
    GameSetup& setup = GameSetup::Shared();
    setup.Init(Preferences::Main());
    if (options_.benchFrames > 0) {
        setup.mapIdx = 7;
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 12;
        setup.hasFOV = false;
    }
    frontend::ApplyRequest(setup, request_);
    BattleOptions battleOptions = frontend::PrepareBattle(request_);
    battleOptions.userDrivenByBot = options_.benchFrames > 0;
    battle_ = std::make_unique<frontend::BattleSession>(setup, battleOptions, request_.scheme,
                                                        input_, camera_);
}

GameApp::~GameApp() {
    battle_.reset();  // its sounds go while the backend is still installed
    Audio::SetBackend(nullptr);
}

void GameApp::FollowOutputSize() {
    const frontend::PixelSize output = window_->OutputSize();
    camera_.SetViewport(output);
    translator_.SetPixelScale(window_->PixelScaleX(), window_->PixelScaleY());
    translator_.SetOutputSize(output);
    sticks_.SetLayout(frontend::TouchSticks::LayoutFor(output));
}

bool GameApp::HandleEvent(const SDL_Event& event) {
    switch (window_->HandleEvent(event)) {
        case frontend::WindowSignal::CloseRequested:
            return false;
        case frontend::WindowSignal::FocusLost:
            translator_.ReleaseAll();
            if (battle_ && !options_.TakesScreenshot() && options_.benchFrames == 0)
                battle_->Pause();
            break;
        case frontend::WindowSignal::Resized:
        case frontend::WindowSignal::FullscreenChanged:
        case frontend::WindowSignal::Restored:
            FollowOutputSize();
            break;
        default:
            break;
    }
    if (gamepads_.Handle(event))
        return true;
    translator_.Handle(event);
    return true;
}

bool GameApp::PollEvents() {
    translator_.BeginFrame();
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event) != 0) {
        any = true;
        if (!HandleEvent(event))
            return false;
    }
    if (!any && battle_->IsPaused() && !options_.TakesScreenshot() &&
        SDL_WaitEventTimeout(&event, kPausedWaitMs) != 0 && !HandleEvent(event)) {
        return false;  // paused: sleep until something happens
    }
    while (window_->IsMinimised()) {  // draw nothing, use no processor
        if (SDL_WaitEvent(&event) == 0 || !HandleEvent(event))
            return false;
        pacer_.Restart();
    }
    gamepads_.Update();
    camera_.ZoomBySteps(translator_.WheelSteps());
    return true;
}

void GameApp::UpdateMusic() {
    audio_->SetMuted(!SoundManager::LastKnownHasSound());
}

void GameApp::Draw() {
    battle_->Draw(*canvas_, request_.scheme == ControlScheme::Touch ? &sticks_ : nullptr);
    canvas_->Flush();
}

int GameApp::SaveScreenshot() {
    std::string error;
    if (!frontend::SaveScreenshot(window_->Renderer(), options_.screenshot, &error)) {
        std::cerr << "tanks: screenshot not written: " << error << '\n';
        return 1;
    }
    return 0;
}

void GameApp::StoreSettings() {
    Preferences& prefs = Preferences::Main();
    window_->Settings().Store(prefs);
    if (options_.scheme)
        frontend::StoreScheme(prefs, *options_.scheme);
    prefs.Flush();
}

int GameApp::RunBench() {
    const auto frames = static_cast<std::size_t>(options_.benchFrames);
    FrameStats update(frames), draw(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (!PollEvents())
            break;
        const double start = frontend::FramePacer::Now();
        battle_->Update(kFixedStep, gamepads_.RightTrigger());
        const double updated = frontend::FramePacer::Now();
        Draw();
        SDL_RenderPresent(&window_->Renderer());
        const double drawn = frontend::FramePacer::Now();
        update.Add(updated - start);
        draw.Add(drawn - updated);
    }
    battle_->Pause();
    const double wallStart = frontend::FramePacer::Now();
    const double cpuStart = ProcessCpuSeconds();
    for (int frame = 0; frame < kBenchPausedFrames && PollEvents(); ++frame) {
        battle_->Update(kFixedStep);
        Draw();
        SDL_RenderPresent(&window_->Renderer());
    }
    const double wall = frontend::FramePacer::Now() - wallStart;
    const double cpu = ProcessCpuSeconds() - cpuStart;
    std::cout << "frames " << update.Count() << " (12 tanks, survival, map 7, 1280x720, "
              << (window_->IsAccelerated() ? "accelerated" : "software") << " renderer)\n"
              << "update: " << update.Summary() << "\n"
              << "draw:   " << draw.Summary() << "\n"
              << "paused: " << static_cast<int>(cpu / std::max(wall, 1e-6) * 100.0 + 0.5)
              << "% of one processor\n";
    return 0;
}

int GameApp::Run() {
    if (options_.benchFrames > 0)
        return RunBench();
    double last = frontend::FramePacer::Now();
    int exitCode = 0;
    for (int frame = 1;; ++frame) {
        if (!PollEvents())
            break;
        const double now = frontend::FramePacer::Now();
        const float step = options_.TakesScreenshot()
                               ? kFixedStep
                               : std::min(static_cast<float>(now - last), kLongestStep);
        last = now;
        battle_->Update(step, gamepads_.RightTrigger());
        UpdateMusic();
        if (battle_->QuitRequested())
            break;
        Draw();
        if (options_.TakesScreenshot() && frame >= options_.frames) {
            exitCode = SaveScreenshot();
            break;
        }
        SDL_RenderPresent(&window_->Renderer());
        if (!battle_->IsPaused())
            pacer_.WaitForNextFrame();
    }
    StoreSettings();
    return exitCode;
}

}  // namespace tanks::game
