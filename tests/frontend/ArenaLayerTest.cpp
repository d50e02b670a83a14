// The arena's kept picture and the colour beyond it fill the whole screen wherever the
// camera looks: over the arena, across each of its edges and corners, and far off it;
// copied straight into the window's pixels, it is the renderer's own copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleWindowFixture.h"
#include "agent/Tank.h"
#include "frontend/ArenaPainter.h"
#include "frontend/BattleRenderer.h"
#include "frontend/DirectTarget.h"
#include "frontend/ImageCompare.h"
#include "frontend/Screenshot.h"
#include "frontend/SlugTrails.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend::testing {
namespace {

struct Look {
    const char* name;
    Vector2 offset;  // from the arena's centre, in halves of the arena
};

constexpr Look kLooks[] = {
    {"the middle", {0, 0}},
    {"the left edge", {-1, 0}},
    {"the right edge", {1, 0}},
    {"the top edge", {0, 1}},
    {"the bottom edge", {0, -1}},
    {"the lower left corner", {-1, -1}},
    {"the upper right corner", {1, 1}},
    {"far off", {4, 4}},
};

// Paints over a box around each tank: in the window its shapes are written straight into
// the pixels (Canvas::BeginStraight), which differs from the renderer's own triangles at
// their edges.
void CoverTanks(Image& image, const BattleView& view, const Camera& camera) {
    const float reach = camera.PixelsPerUnit();  // a tank and its shadow
    for (const Tank* tank : view.Tanks()) {
        const Vector2 at = camera.WorldToScreen(tank->Pos());
        for (int y = std::max(static_cast<int>(at.y - reach), 0);
             y < std::min(static_cast<int>(at.y + reach), image.height); ++y) {
            for (int x = std::max(static_cast<int>(at.x - reach), 0);
                 x < std::min(static_cast<int>(at.x + reach), image.width); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
                image.rgb[i] = image.rgb[i + 1] = image.rgb[i + 2] = 0;
            }
        }
    }
}

// The pixels left in the marker colour (255, 0, 255), which no drawing uses.
int MarkedPixels(const Image& image) {
    int marked = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto rgb = image.At(x, y);
            marked += rgb[0] == 255 && rgb[1] == 0 && rgb[2] == 255 ? 1 : 0;
        }
    }
    return marked;
}

class ArenaLayerTest : public BattleWindowTest {
protected:
    void LookAt(const BattleView& view, const Look& look) {
        const Vector2 centre = ArenaCentre(view.Scene());
        const Vector2 half = view.Scene().gridWorldSize * 0.5f;
        camera.SetCentre(centre + Vector2{half.x * look.offset.x, half.y * look.offset.y});
    }
};

TEST_F(ArenaLayerTest, ThePictureAndTheGroundBeyondItCoverTheScreenWhereverTheCameraLooks) {
    Start(0, ControlScheme::Keyboard, true);
    Frame();
    const BattleView view = session->View();
    BattleRenderer renderer;
    SlugTrails slugs;
    const Color marker = Color::FromBytes(255, 0, 255);
    std::string error;
    for (const Look& look : kLooks) {
        LookAt(view, look);
        canvas->Clear(marker);  // what a frame left that is not drawn over
        renderer.DrawWorld(*canvas, camera, view, slugs, 1.0f);
        canvas->Flush();
        const std::optional<Image> image = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(image) << error;
        const int left = MarkedPixels(*image);
        EXPECT_EQ(left, 0) << "looking at " << look.name;
    }
}

// With the software renderer drawing into the window, the picture's rows are copied
// straight into the window's pixels: the screen must be what the renderer's own copy gives
// when it draws into a texture, wherever the camera looks.
TEST_F(ArenaLayerTest, ThePictureCopiedStraightIntoTheWindowIsTheRenderersCopy) {
    Start(0, ControlScheme::Keyboard, true);
    Frame();
    SDL_Renderer& renderer = window->Renderer();
    ASSERT_NE(DirectTarget(renderer), nullptr);
    const OwnedTexture offscreen = OffscreenTarget(renderer);
    ASSERT_TRUE(offscreen);
    const BattleView view = session->View();
    BattleRenderer painter;
    SlugTrails slugs;
    std::string error;
    for (const Look& look : kLooks) {
        LookAt(view, look);
        SDL_SetRenderTarget(&renderer, offscreen.get());
        painter.DrawWorld(*canvas, camera, view, slugs, 1.0f);
        canvas->Flush();
        std::optional<Image> copied = ReadRendererPixels(renderer, &error);
        SDL_SetRenderTarget(&renderer, nullptr);
        ASSERT_TRUE(copied) << error;
        painter.DrawWorld(*canvas, camera, view, slugs, 1.0f);
        canvas->Flush();
        std::optional<Image> straight = ReadRendererPixels(renderer, &error);
        ASSERT_TRUE(straight) << error;
        CoverTanks(*copied, view, camera);
        CoverTanks(*straight, view, camera);
        // to within a few levels: the tanks' shadows over it are blended straight too and
        // round to the nearest level, where the renderer rounds each blend down by up to
        // two, and a hull's shadow and its barrel's overlap
        EXPECT_EQ(CompareImages(*straight, *copied, 4).fractionOver, 0.0)
            << "looking at " << look.name;
    }
}

// The window's pixels are written straight only while they are the size the renderer
// draws at: a battle drawn on the lit map through resizes, before the camera has followed
// the new size (the frame between a resize and its event) and after, must stay within the
// window's pixels (the sanitiser build checks) and cover the screen once it has followed.
TEST_F(ArenaLayerTest, AWindowResizedMidBattleIsDrawnWhole) {
    Start(3, ControlScheme::Keyboard, true);
    for (int i = 0; i < 30; ++i)
        Frame();
    const PixelSize sizes[] = {{900, 600}, {1600, 900}, {640, 360}, {1280, 720}};
    const Color marker = Color::FromBytes(255, 0, 255);
    std::string error;
    for (const PixelSize& size : sizes) {
        SDL_SetWindowSize(&window->Handle(), size.width, size.height);
        canvas->Clear(marker);
        Frame();  // drawn for the size before
        Drain([](const SDL_Event&) {});
        camera.SetViewport(window->OutputSize());
        canvas->Clear(marker);
        Frame();
        const std::optional<Image> image = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, size.width);
        EXPECT_EQ(image->height, size.height);
        const int left = MarkedPixels(*image);
        EXPECT_EQ(left, 0) << "at " << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace tanks::frontend::testing
