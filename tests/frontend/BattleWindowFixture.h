#pragma once
// Tests of a battle played in a window on SDL's dummy drivers: a 1280x720 window with the
// software renderer, its canvas and font, a camera, and a battle session on the game's
// devices (Input::Main(), which the battle reads).
#include <memory>

#include "SdlFixture.h"
#include "core/GameSetup.h"
#include "frontend/BattleLaunch.h"
#include "frontend/BattleSession.h"
#include "frontend/Canvas.h"
#include "frontend/FontAtlas.h"
#include "frontend/InputTranslator.h"
#include "frontend/Window.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "vocabulary/Config.h"

namespace tanks::frontend::testing {

class BattleWindowTest : public SdlTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        SdlTest::SetUp();
        Window::Options options;
        options.settings.width = 1280;
        options.settings.height = 720;
        options.allowAccelerated = false;
        window = Window::Open(options);
        ASSERT_TRUE(window);
        font = FontAtlas::Create(window->Renderer());
        canvas = std::make_unique<Canvas>(window->Renderer());
        canvas->SetFont(font.get());
        camera.SetViewport(window->OutputSize());
        translator.SetOutputSize(window->OutputSize());
        Input::Main().Reset();
    }
    void TearDown() override {
        session.reset();
        Input::Main().Reset();
        canvas.reset();
        font.reset();
        window.reset();
        SdlTest::TearDown();
    }

    // A seeded battle (searches in lockstep) on `map`, on a fresh clock and with the bot
    // names in their first order: whatever ran in the process before, every frame sees
    // the same times (the tanks' idle shake follows the clock's real time) and names.
    void Start(int map, ControlScheme scheme, bool botDriven, GameMode mode = GameMode::Survival) {
        Clock::Main().Reset();
        Config::ResetBotNames();
        setup.mapIdx = map;
        setup.mode = mode;
        BattleRequest request;
        request.seed = 1;
        request.scheme = scheme;
        ApplyRequest(setup, request);
        BattleOptions options = PrepareBattle(request);
        options.userDrivenByBot = botDriven;
        session = std::make_unique<BattleSession>(setup, options, scheme, Input::Main(), camera);
    }
    // One frame as the game runs it: events into Input, the battle, the drawing.
    void Frame(float rightTrigger = 0.0f) {
        translator.BeginFrame();
        Drain([&](const SDL_Event& e) { translator.Handle(e); });
        session->Update(kStep, rightTrigger);
        session->Draw(*canvas, nullptr);
        canvas->Flush();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<Canvas> canvas;
    Camera camera;
    InputTranslator translator{Input::Main()};
    GameSetup setup;
    std::unique_ptr<BattleSession> session;
};

}  // namespace tanks::frontend::testing
