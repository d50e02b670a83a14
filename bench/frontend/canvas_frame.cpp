// The canvas's cost per frame: shapes and outlined text for a busy battle (walls, tanks
// with shadows, labels, blast rings), built and sent to SDL's software renderer on an
// offscreen window (SDL_VIDEODRIVER=dummy is set unless a driver is chosen). The
// "submissions" counter shows how many SDL_RenderGeometry calls a frame takes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/FontAtlas.h"
#include "frontend/Palette.h"
#include "frontend/SdlSession.h"
#include "frontend/TankPainter.h"
#include "frontend/Window.h"

namespace tanks::frontend {
namespace {

// Each part is built only when the one before it exists, so a null canvas is the single sign of
// failure that the benchmark checks before it draws. Members are destroyed in reverse order:
// canvas and font go before the window whose renderer they were made from, and the SDL session
// goes last.
struct Scene {
    std::unique_ptr<SdlSession> sdl;
    std::unique_ptr<Window> window;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<Canvas> canvas;
    Camera camera;

    Scene() {
        // Has to come before SDL starts, which is when the driver is picked; the final 0 keeps a
        // value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        sdl = SdlSession::Start(SdlSession::kWindowSubsystems);
        if (sdl)
            window = Window::Open({});
        if (window) {
            font = FontAtlas::Create(window->Renderer());
            canvas = std::make_unique<Canvas>(window->Renderer());
            canvas->SetFont(font.get());
            camera.SetViewport(window->OutputSize());
        }
    }
};

void DrawFrame(Canvas& canvas, const Camera& camera, int tanks, float t) {
    canvas.SetTransform(camera.Transform());
    canvas.Clear(kFloorColour);
    canvas.BeginShadow({});
    for (int w = 0; w < 12; ++w)
        canvas.RoundedRect({-12.0f + 2.0f * w, 4.0f}, {1.0f, 3.0f}, 0.08f, 0.0f, kWallColour);
    canvas.EndShadow();
    for (int w = 0; w < 12; ++w)
        canvas.RoundedRect({-12.0f + 2.0f * w, 4.0f}, {1.0f, 3.0f}, 0.08f, 0.0f, kWallColour);
    for (int i = 0; i < tanks; ++i) {
        // Rows of twelve, with i / 12 an integer division: tank 13 is in column 1 of row 1, at
        // (-8.3, -2.5).
        const Vector2 at{-10.0f + 1.7f * static_cast<float>(i % 12), -5.0f + 2.5f * (i / 12)};
        TankLook look;
        look.team = i % 2 == 0 ? kBlueTeam : kRedTeam;
        look.hullDegrees = t * 10.0f + static_cast<float>(i) * 30.0f;
        look.turretDegrees = -t * 20.0f + static_cast<float>(i) * 45.0f;
        DrawTank(canvas, at, look);
        DrawTankLabel(canvas, at, "Bot " + std::to_string(i), 0.7f, 0.8f, false);
    }
    canvas.Ring({0.0f, 0.0f}, 1.6f, 2.0f, {1.0f, 0.6f, 0.2f, 0.4f});
    // Sends what is still batched, so this frame's last shapes are not left to the next one.
    canvas.Flush();
}

void BM_CanvasFrame(benchmark::State& state) {
    // Static, so the window and font are made once and shared by all three tank counts.
    static Scene scene;
    if (!scene.canvas) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    const int tanks = static_cast<int>(state.range(0));
    // The count runs on across runs of the shared scene, so only the difference belongs to this
    // one.
    const long long before = scene.canvas->Batch().Submissions();
    float t = 0.0f;
    for (auto _ : state) {
        DrawFrame(*scene.canvas, scene.camera, tanks, t);
        // Turns each hull by 0.16 degrees and each turret by -0.32 per frame, so successive frames
        // differ.
        t += 0.016f;
    }
    state.counters["submissions"] =
        benchmark::Counter(static_cast<double>(scene.canvas->Batch().Submissions() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CanvasFrame)->Arg(4)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanks::frontend

BENCHMARK_MAIN();
