// The battle's drawing on SDL's software renderer at 1280x720: a seeded 12-tank survival
// battle is played for five seconds on each map (0 to 7) with every tank a bot, then that
// frame's world is drawn again and again, whole (BM_World, once its arena's picture is
// painted) and by the costliest painters alone; BM_VisionCone draws the field of view of a
// battle played with it on. SDL_VIDEODRIVER=dummy is set unless a driver is
// chosen. Each figure includes the renderer's own work (it is flushed every iteration).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameSetup.h"
#include "frontend/BattleLaunch.h"
#include "frontend/BattleRenderer.h"
#include "frontend/BattleSession.h"
#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/EffectPainter.h"
#include "frontend/FontAtlas.h"
#include "frontend/ItemPainter.h"
#include "frontend/LabelPainter.h"
#include "frontend/LightField.h"
#include "frontend/ProjectilePainter.h"
#include "frontend/SdlSession.h"
#include "frontend/SlugTrails.h"
#include "frontend/TankModelPainter.h"
#include "frontend/VisionPainter.h"
#include "frontend/Window.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

constexpr int kWarmUpFrames = 300;
constexpr float kStep = 1.0f / 60.0f;

struct Screen {
    std::unique_ptr<SdlSession> sdl;
    std::unique_ptr<Window> window;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<Canvas> canvas;

    Screen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        sdl = SdlSession::Start(SdlSession::kWindowSubsystems);
        Window::Options options;
        options.settings.width = 1280;
        options.settings.height = 720;
        options.allowAccelerated = false;
        if (sdl)
            window = Window::Open(options);
        if (window) {
            font = FontAtlas::Create(window->Renderer());
            canvas = std::make_unique<Canvas>(window->Renderer());
            canvas->SetFont(font.get());
        }
    }
};

// A battle on `map` played to its sixth second, with the camera on the followed tank.
struct Battle {
    GameSetup setup;
    Camera camera;
    std::unique_ptr<BattleSession> session;
    SlugTrails slugs;

    Battle(int map, PixelSize viewport, bool fieldOfView = false) {
        Clock::Main().Reset();
        setup.mapIdx = map;
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 12;
        setup.hasFOV = fieldOfView;
        BattleRequest request;
        request.seed = 1;
        ApplyRequest(setup, request);
        BattleOptions options = PrepareBattle(request);
        options.userDrivenByBot = true;
        camera.SetViewport(viewport);
        session = std::make_unique<BattleSession>(setup, options, ControlScheme::Keyboard,
                                                  Input::Main(), camera);
        for (int i = 0; i < kWarmUpFrames; ++i) {
            session->Update(kStep);
            slugs.Observe(session->View(), kStep);
        }
    }
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void Finish(Canvas& canvas) {
    canvas.Flush();
    SDL_RenderFlush(&canvas.Renderer());
}

void BM_World(benchmark::State& state) {
    Screen& screen = TheScreen();
    if (!screen.canvas) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    Battle battle(static_cast<int>(state.range(0)), screen.window->OutputSize());
    BattleRenderer renderer;
    const BattleView view = battle.session->View();
    // The first frame paints the arena's picture, which is then kept for the match.
    renderer.DrawWorld(*screen.canvas, battle.camera, view, battle.slugs, 5.0f);
    Finish(*screen.canvas);
    for (auto _ : state) {
        renderer.DrawWorld(*screen.canvas, battle.camera, view, battle.slugs, 5.0f);
        Finish(*screen.canvas);
    }
}

// One painter alone, over the frame's arena left on the screen.
template <void (*Paint)(const PaintContext&, const BattleView&), bool FieldOfView = false>
void BM_Painter(benchmark::State& state) {
    Screen& screen = TheScreen();
    if (!screen.canvas) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    Battle battle(static_cast<int>(state.range(0)), screen.window->OutputSize(), FieldOfView);
    const BattleView view = battle.session->View();
    LightField lights;
    if (view.Scene().lit)
        lights.Build(view);
    Canvas& canvas = *screen.canvas;
    canvas.SetTransform(battle.camera.Transform());
    const Vector2 half = battle.camera.VisibleSize() * 0.5f;
    const PaintContext ctx{canvas,
                           battle.camera.Centre() - half,
                           battle.camera.Centre() + half,
                           battle.camera.PixelsPerUnit(),
                           view.Scene().lit ? &lights : nullptr,
                           5.0f};
    for (auto _ : state) {
        Paint(ctx, view);
        Finish(canvas);
    }
}

void DrawLights(const PaintContext& ctx, const BattleView&) {
    if (ctx.lights != nullptr)
        DrawLightPools(ctx, ctx.lights->Moving());
}

void DrawCone(const PaintContext& ctx, const BattleView& view) {
    DrawVisionCone(ctx, view.Vision(), view.Scene().lit);
}

void DrawShots(const PaintContext& ctx, const BattleView& view) {
    static const SlugTrails noTrails;
    DrawProjectiles(ctx, view, noTrails);
}

// A rocket's blast at its widest, over the frame's arena: its translucent disc and ring.
void DrawBlast(const PaintContext& ctx, const BattleView&) {
    const Vector2 at = (ctx.viewMin + ctx.viewMax) * 0.5f;
    ctx.canvas.BeginStraight();  // as the projectiles are drawn
    ctx.canvas.Circle(at, 4.5f, {1.0f, 0.6f, 0.2f, 0.05f});
    ctx.canvas.EndStraight();
    ctx.canvas.Ring(at, 4.3f, 4.5f, {1.0f, 0.7f, 0.5f, 0.3f});
}

void Maps(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, 7)->ArgName("map")->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_World)->Apply(Maps);
BENCHMARK(BM_Painter<DrawTanks>)->Name("BM_Tanks")->Apply(Maps);
BENCHMARK(BM_Painter<DrawEffects>)->Name("BM_Effects")->Apply(Maps);
BENCHMARK(BM_Painter<DrawLabels>)->Name("BM_Labels")->Apply(Maps);
BENCHMARK(BM_Painter<DrawItems>)->Name("BM_Items")->Apply(Maps);
BENCHMARK(BM_Painter<DrawShots>)->Name("BM_Projectiles")->Apply(Maps);
BENCHMARK(BM_Painter<DrawLights>)->Name("BM_LightPools")->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Painter<DrawBlast>)->Name("BM_RocketBlast")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Painter<DrawCone, true>)
    ->Name("BM_VisionCone")
    ->Arg(0)
    ->Arg(3)
    ->ArgName("map")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanks::frontend

BENCHMARK_MAIN();
