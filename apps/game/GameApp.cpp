#include "GameApp.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "DemoScene.h"
#include "frontend/AmbientLoop.h"
#include "frontend/DisplayCheck.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowSettings.h"

namespace tanks::game {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;  // a stall is not replayed as one huge step
constexpr float kMusicVolume = 0.32f;

void PrintNoDisplay() {
    std::cerr << frontend::kNoDisplayMessage << '\n';
}

void PrintFrameTimes(std::vector<double>& times) {
    if (times.empty())
        return;
    double total = 0.0;
    for (double t : times)
        total += t;
    std::sort(times.begin(), times.end());
    const double mean = total / static_cast<double>(times.size());
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::cout << "frames " << times.size() << ", mean " << mean * 1000.0 << " ms, p99 "
              << p99 * 1000.0 << " ms, worst " << times.back() * 1000.0 << " ms, " << 1.0 / mean
              << " fps unpaced\n";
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
    preferences_ = Preferences::OpenFile(Preferences::DefaultFile());
    frontend::Window::Options windowOptions;
    windowOptions.settings = frontend::WindowSettings::Load(*preferences_);
    window_ = frontend::Window::Open(windowOptions);
    if (!window_)
        return false;
    font_ = frontend::FontAtlas::Create(window_->Renderer());
    canvas_ = std::make_unique<frontend::Canvas>(window_->Renderer());
    canvas_->SetFont(font_.get());
    audio_ = std::make_unique<frontend::MixerAudioBackend>();
    Audio::SetBackend(audio_.get());
    music_ = std::make_unique<AudioClip>(frontend::MakeAmbientLoop());
    audio_->PlayMusic(*music_, kMusicVolume);
    pacer_.SetRate(frontend::FramePacer::RateFor(window_->HasVsync(), window_->RefreshRate()));
    const bool touch = options_.scheme == ControlScheme::Touch;
    translator_.SetTouchSticks(touch ? &sticks_ : nullptr, true);
    scene_ = std::make_unique<DemoScene>(options_.scheme, input_);
    FollowOutputSize();
    return true;
}

GameApp::~GameApp() {
    scene_.reset();  // its sounds go while the backend is still installed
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
            scene_->SetPaused(true);
            break;
        case frontend::WindowSignal::FocusGained:
            scene_->SetPaused(false);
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
    while (SDL_PollEvent(&event) != 0) {
        if (!HandleEvent(event))
            return false;
    }
    while (window_->IsMinimised()) {  // draw nothing, use no processor
        if (SDL_WaitEvent(&event) == 0 || !HandleEvent(event))
            return false;
        pacer_.Restart();
    }
    gamepads_.Update();
    camera_.ZoomBySteps(translator_.WheelSteps());
    return !input_.GetKeyDown(Key::Escape);
}

void GameApp::Draw() {
    scene_->Draw(*canvas_, camera_, options_.scheme == ControlScheme::Touch ? &sticks_ : nullptr);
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

void GameApp::StoreWindowSettings() {
    window_->Settings().Store(*preferences_);
    preferences_->Flush();
}

int GameApp::Run() {
    const bool fixedSteps = options_.TakesScreenshot() || options_.benchFrames > 0;
    std::vector<double> frameTimes;
    frameTimes.reserve(static_cast<std::size_t>(std::max(options_.benchFrames, 0)));
    double last = frontend::FramePacer::Now();
    int exitCode = 0;
    for (int frame = 1;; ++frame) {
        if (!PollEvents())
            break;
        const double now = frontend::FramePacer::Now();
        const float step =
            fixedSteps ? kFixedStep : std::min(static_cast<float>(now - last), kLongestStep);
        if (options_.benchFrames > 0 && frame > 1)
            frameTimes.push_back(now - last);
        last = now;
        scene_->Update(step, input_, camera_);
        Draw();
        if (options_.TakesScreenshot() && frame >= options_.frames) {
            exitCode = SaveScreenshot();
            break;
        }
        SDL_RenderPresent(&window_->Renderer());
        if (options_.benchFrames > 0) {
            if (frame > options_.benchFrames)
                break;
            continue;  // unpaced
        }
        pacer_.WaitForNextFrame();
    }
    PrintFrameTimes(frameTimes);
    StoreWindowSettings();
    return exitCode;
}

}  // namespace tanks::game
