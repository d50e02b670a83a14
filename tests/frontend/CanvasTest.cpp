#include "frontend/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "SdlFixture.h"
#include "frontend/Camera.h"
#include "frontend/DirectTarget.h"
#include "frontend/FontAtlas.h"
#include "frontend/GlowBlender.h"
#include "frontend/ImageCompare.h"
#include "frontend/Palette.h"
#include "frontend/Screenshot.h"
#include "frontend/Window.h"

namespace tanks::frontend {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

constexpr Color kBackground = Color::FromBytes(31, 42, 34);
constexpr Rgb kBackgroundRgb{31, 42, 34};

class CanvasTest : public testing::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        std::string error;
        window = Window::Open({}, &error);
        ASSERT_TRUE(window) << error;
        font = FontAtlas::Create(window->Renderer(), &error);
        ASSERT_TRUE(font) << error;
        canvas = std::make_unique<Canvas>(window->Renderer());
        canvas->SetFont(font.get());
        camera.SetViewport(window->OutputSize());
        canvas->SetTransform(camera.Transform());
        canvas->Clear(kBackground);
    }
    void TearDown() override {
        canvas.reset();
        font.reset();
        window.reset();
        SdlTest::TearDown();
    }
    Image Shot() {
        canvas->Flush();
        std::string error;
        std::optional<Image> image = ReadRendererPixels(window->Renderer(), &error);
        EXPECT_TRUE(image) << error;
        return image ? *image : Image{};
    }
    // What `draw` draws over `ground` into `offscreen` (by the renderer's own paths), then
    // what it draws into the window.
    template <typename Draw>
    std::pair<Image, Image> OffscreenThenInWindow(SDL_Texture& offscreen, Color ground, Draw draw) {
        SDL_Renderer& renderer = window->Renderer();
        SDL_SetRenderTarget(&renderer, &offscreen);
        canvas->Clear(ground);
        draw();
        canvas->Flush();
        std::string error;
        const std::optional<Image> drawn = ReadRendererPixels(renderer, &error);
        SDL_SetRenderTarget(&renderer, nullptr);
        EXPECT_TRUE(drawn) << error;
        canvas->Clear(ground);
        draw();
        return {drawn ? *drawn : Image{}, Shot()};
    }
    // The pixel under a world point.
    static Rgb At(const Image& image, const Camera& cam, Vector2 world) {
        const Vector2 p = cam.WorldToScreen(world);
        return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<Canvas> canvas;
    Camera camera;
};

TEST_F(CanvasTest, ShapesCoverTheirWorldAreaInTheirColour) {
    canvas->Rect({-1, -1}, {1, 1}, Color::FromBytes(255, 0, 0));
    canvas->Circle({5, 0}, 1.0f, Color::FromBytes(0, 0, 255));
    canvas->Ring({-5, 0}, 0.5f, 1.0f, Color::FromBytes(0, 255, 0));
    canvas->Line({0, 5}, {4, 5}, 0.5f, Color::FromBytes(255, 255, 255));
    canvas->RotatedRect({0, -5}, {2.0f, 0.4f}, 45.0f, Color::FromBytes(255, 255, 0));
    canvas->RoundedRect({9, 4}, {2.0f, 2.0f}, 0.6f, 0.0f, Color::FromBytes(255, 0, 255));
    const Vector2 triangle[] = {{8, -6}, {11, -6}, {8, -3}};
    canvas->Polygon(triangle, Color::FromBytes(0, 255, 255));
    const Image image = Shot();
    struct Probe {
        Vector2 world;
        Rgb colour;
    };
    const Probe probes[] = {
        {{0, 0}, {255, 0, 0}},
        {{0.9f, -0.9f}, {255, 0, 0}},
        {{1.2f, 0}, kBackgroundRgb},
        {{5, 0}, {0, 0, 255}},
        {{5, 0.9f}, {0, 0, 255}},
        {{5.8f, 0.8f}, kBackgroundRgb},
        {{-5, 0}, kBackgroundRgb},
        {{-4.25f, 0}, {0, 255, 0}},
        {{-5, -0.75f}, {0, 255, 0}},
        {{-3.8f, 0}, kBackgroundRgb},
        {{2, 5}, {255, 255, 255}},
        {{2, 5.4f}, kBackgroundRgb},
        {{0.5f, -4.5f}, {255, 255, 0}},
        {{0.5f, -5.5f}, kBackgroundRgb},
        {{9, 4}, {255, 0, 255}},
        {{9.95f, 4}, {255, 0, 255}},
        {{9.93f, 4.93f}, kBackgroundRgb},
        {{8.5f, -5.5f}, {0, 255, 255}},
        {{10.5f, -3.5f}, kBackgroundRgb},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(At(image, camera, p.world), p.colour) << p.world.x << "," << p.world.y;
    }
}

TEST_F(CanvasTest, EdgesBlendOverAboutAPixel) {
    canvas->Rect({-1, -1}, {1, 1}, Color::FromBytes(255, 255, 255));
    const Image image = Shot();
    const int edge = static_cast<int>(camera.WorldToScreen({1, 0}).x);
    const int y = image.height / 2;
    EXPECT_EQ(image.At(edge - 2, y)[0], 255);
    EXPECT_EQ(image.At(edge + 2, y), kBackgroundRgb);
    int between = 0;  // pixels neither the shape's nor the floor's
    for (int x = edge - 2; x <= edge + 2; ++x) {
        const std::uint8_t r = image.At(x, y)[0];
        between += r > kBackgroundRgb[0] && r < 255 ? 1 : 0;
    }
    EXPECT_GE(between, 1);
    EXPECT_LE(between, 2);
}

// A translucent circle is cut into coarser chords than an opaque one; it must still cover
// its disc to within about a pixel all round, small or big.
TEST_F(CanvasTest, TranslucentCirclesStayRoundToAboutAPixel) {
    const float radii[] = {0.2f, 0.7f, 1.6f, 3.4f};  // [Units: world units]
    float x = -9.0f;
    for (float radius : radii) {
        x += radius;
        canvas->Circle({x, 0}, radius, {1, 1, 1, 0.5f});
        x += radius + 0.5f;
    }
    const Image image = Shot();
    const float pixel = 1.0f / camera.PixelsPerUnit();
    x = -9.0f;
    for (float radius : radii) {
        x += radius;
        for (int step = 0; step < 36; ++step) {
            const float a = 6.2831853f * static_cast<float>(step) / 36.0f;
            const Vector2 dir{std::cos(a), std::sin(a)};
            const Vector2 inside = Vector2{x, 0} + dir * (radius - 2.0f * pixel);
            const Vector2 outside = Vector2{x, 0} + dir * (radius + 2.0f * pixel);
            EXPECT_GT(At(image, camera, inside)[0], kBackgroundRgb[0] + 16)
                << radius << " at " << step;
            EXPECT_EQ(At(image, camera, outside), kBackgroundRgb) << radius << " at " << step;
        }
        x += radius + 0.5f;
    }
}

// A mark is a line without the soft edge: it covers the same band, each pixel either the
// mark's or the floor's.
TEST_F(CanvasTest, AMarkCoversItsLinesBandWithAHardEdge) {
    canvas->Line({-3, 0}, {-1, 0.5f}, 0.4f, Color::FromBytes(255, 255, 255));
    canvas->Mark({1, 0}, {3, 0.5f}, 0.4f, Color::FromBytes(255, 255, 255));
    const Image image = Shot();
    for (const float x : {-2.0f, 2.0f}) {
        const int column = static_cast<int>(camera.WorldToScreen({x, 0}).x);
        int lit = 0, between = 0;
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t r = image.At(column, y)[0];
            lit += r == 255 ? 1 : 0;
            between += r > kBackgroundRgb[0] && r < 255 ? 1 : 0;
        }
        const float width = 0.4f * camera.PixelsPerUnit();
        EXPECT_NEAR(lit + between, width, 3.0f) << "at x " << x;
        if (x > 0)
            EXPECT_EQ(between, 0);
        else
            EXPECT_GE(between, 2);
    }
}

// An inlay is a rounded rectangle without the soft edge, and a covered side is a side
// without it: either still covers the rectangle to within about a pixel, at any angle,
// each pixel across a hard edge the shape's or the floor's, the other edges soft.
TEST_F(CanvasTest, InlaysAndCoveredSidesKeepTheShapeWithHardEdgesWhereAsked) {
    enum class Kind { Plain, Inlay, PlusYCovered, MinusYCovered };
    struct Case {
        Kind kind;
        float degrees;
    };
    const Case cases[] = {
        {Kind::Plain, 0.0f},         {Kind::Plain, 40.0f},         {Kind::Inlay, 0.0f},
        {Kind::Inlay, 30.0f},        {Kind::Inlay, 40.0f},         {Kind::PlusYCovered, 0.0f},
        {Kind::PlusYCovered, 30.0f}, {Kind::MinusYCovered, 40.0f}, {Kind::MinusYCovered, 160.0f}};
    // Off the pixel grid, as a moving tank's parts are.
    const Vector2 centre{0.013f, 0.007f};
    const Vector2 size{2.4f, 0.9f};
    const float radius = 0.12f;
    const Color white = Color::FromBytes(255, 255, 255);
    const float pixel = 1.0f / camera.PixelsPerUnit();
    for (const Case& c : cases) {
        canvas->Clear(kBackground);
        switch (c.kind) {
            case Kind::Plain:
                canvas->RoundedRect(centre, size, radius, c.degrees, white);
                break;
            case Kind::Inlay:
                canvas->Inlay(centre, size, radius, c.degrees, white);
                break;
            case Kind::PlusYCovered:
                canvas->RoundedRect(centre, size, radius, c.degrees, white, RectSide::PlusY);
                break;
            case Kind::MinusYCovered:
                canvas->RoundedRect(centre, size, radius, c.degrees, white, RectSide::MinusY);
                break;
        }
        const Image image = Shot();
        const float a = c.degrees * 3.14159265f / 180.0f;
        const Vector2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
        // The middle of each side and its outward direction: +x, +y, -x, -y.
        const struct {
            Vector2 middle, out;
            bool hard;
        } sides[] = {
            {centre + along * (size.x * 0.5f), along, c.kind == Kind::Inlay},
            {centre + across * (size.y * 0.5f), across,
             c.kind == Kind::Inlay || c.kind == Kind::PlusYCovered},
            {centre - along * (size.x * 0.5f), along * -1.0f, c.kind == Kind::Inlay},
            {centre - across * (size.y * 0.5f), across * -1.0f,
             c.kind == Kind::Inlay || c.kind == Kind::MinusYCovered},
        };
        for (std::size_t i = 0; i < std::size(sides); ++i) {
            const auto& side = sides[i];
            const Vector2 tangent{-side.out.y, side.out.x};
            const float length = (i % 2 == 0 ? size.y : size.x) - 2.0f * radius;
            int between = 0;  // pixels across the edge neither the shape's nor the floor's
            for (float t = -0.4f; t <= 0.4f; t += 0.1f) {
                const Vector2 on = side.middle + tangent * (t * length);
                EXPECT_EQ(At(image, camera, on - side.out * (2.0f * pixel)), (Rgb{255, 255, 255}))
                    << "case " << &c - cases << " side " << i << " at " << t;
                EXPECT_EQ(At(image, camera, on + side.out * (2.0f * pixel)), kBackgroundRgb)
                    << "case " << &c - cases << " side " << i << " at " << t;
                for (float d = -2.0f; d <= 2.0f; d += 0.25f) {
                    const Rgb got = At(image, camera, on + side.out * (d * pixel));
                    between += got != kBackgroundRgb && got != Rgb{255, 255, 255} ? 1 : 0;
                }
            }
            if (side.hard)
                EXPECT_EQ(between, 0) << "case " << &c - cases << " side " << i;
            else
                EXPECT_GE(between, 9) << "case " << &c - cases << " side " << i;
        }
    }
}

// Shapes written straight into the window's pixels look as the renderer draws them: each
// with the same amount of colour in the same place to within a third of a pixel, its soft
// edges as soft, a mark's as hard, and none of them sent to the renderer.
TEST_F(CanvasTest, ShapesWrittenStraightLookAsTheRenderersOwn) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        Vector2 min, max;  // [Units: world units] a box around it and nothing else
        Vector2 inside;    // a point well inside it
        bool soft = true;
    };
    const Vector2 hex[] = {{-9, -4}, {-7.5f, -5.2f}, {-6, -4}, {-6, -2}, {-7.5f, -0.8f}, {-9, -2}};
    const Color blue = Color::FromBytes(90, 80, 200), white = Color::FromBytes(250, 250, 250);
    const Case cases[] = {
        {"polygon",
         [&](Canvas& c) { c.Polygon(hex, Color::FromBytes(40, 200, 90)); },
         {-9.5f, -5.7f},
         {-5.5f, -0.3f},
         {-7.5f, -3}},
        {"rounded rects",
         [&](Canvas& c) {
             c.RoundedRect({-3, 3}, {3.2f, 1.1f}, 0.2f, 27.0f, Color::FromBytes(230, 120, 40));
             c.RoundedRect({-3.1f, 2.6f}, {1.4f, 0.9f}, 0.15f, 27.0f, blue);
         },
         {-5, 1},
         {-1, 5},
         {-3.1f, 2.6f}},
        {"turned rect",
         [&](Canvas& c) {
             c.RotatedRect({3, 3}, {2.6f, 0.7f}, -61.0f, white);
         },
         {1.5f, 1},
         {4.5f, 5},
         {3, 3}},
        {"circle",
         [](Canvas& c) {
             c.Circle({3.03f, -3.01f}, 1.3f, Color::FromBytes(200, 40, 60));
         },
         {1.5f, -4.5f},
         {4.45f, -1.5f},
         {3, -3}},
        {"small circle",
         [](Canvas& c) {
             c.Circle({4.87f, -2.29f}, 0.08f, Color::FromBytes(250, 240, 80));
         },
         {4.55f, -2.6f},
         {5.2f, -2.0f},
         {4.87f, -2.29f}},
        {"line",
         [](Canvas& c) {
             c.Line({-4, -4}, {0.5f, -2.2f}, 0.3f, Color::FromBytes(120, 230, 250));
         },
         {-4.5f, -4.4f},
         {1, -1.8f},
         {-1.75f, -3.1f}},
        {"mark",
         [&](Canvas& c) {
             c.Mark({-4, -7}, {0.5f, -5.2f}, 0.12f, white);
         },
         {-4.5f, -7.3f},
         {1, -4.9f},
         {-1.75f, -6.1f},
         false},
        {"translucent rect",
         [](Canvas& c) {
             c.Rect({6, 2}, {9, 4}, {1, 1, 1, 0.4f});
         },
         {5.5f, 1.5f},
         {9.5f, 4.5f},
         {7.5f, 3}},
        {"translucent circle",
         [](Canvas& c) {
             c.Circle({7.5f, -3}, 1.0f, {0.9f, 0.3f, 1, 0.6f});
             // and far off the window, where nothing is to be written
             c.Circle({400, 300}, 2.0f, {0.9f, 0.3f, 1, 0.6f});
             c.RoundedRect({-1e9f, 2}, {3, 1}, 0.2f, 30.0f, {1, 1, 1, 1});
         },
         {6.3f, -4.2f},
         {8.7f, -1.8f},
         {7.5f, -3}},
        {"across the left edge",
         [](Canvas& c) {
             c.Circle({-13.5f, 5.5f}, 0.8f, Color::FromBytes(200, 200, 60));
         },
         {-13.3f, 4.6f},
         {-12.6f, 6.4f},
         {-13.1f, 5.5f}},
        {"across the top edge",
         [](Canvas& c) {
             c.RoundedRect({10, 7.5f}, {2, 0.8f}, 0.2f, 10.0f, Color::FromBytes(60, 200, 200));
         },
         {8.6f, 6.8f},
         {11.4f, 7.45f},
         {10, 7.3f}},
    };
    struct Look {
        double ink = 0, x = 0, y = 0;  // colour off the floor, and where it lies on average
        int between = 0;               // pixels off the floor but not as inside
    };
    const auto look = [&](const Image& image, const Case& c) {
        Look l;
        const Rgb inside = At(image, camera, c.inside);
        const Vector2 a = camera.WorldToScreen(c.min), b = camera.WorldToScreen(c.max);
        for (int y = static_cast<int>(b.y); y < static_cast<int>(a.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const Rgb p = image.At(x, y);
                int off = 0;
                for (std::size_t i = 0; i < 3; ++i)
                    off += std::abs(p[i] - kBackgroundRgb[i]);
                l.ink += off;
                l.x += off * x;
                l.y += off * y;
                l.between += off != 0 && p != inside ? 1 : 0;
            }
        }
        l.x /= l.ink;
        l.y /= l.ink;
        return l;
    };
    for (const Case& c : cases)
        c.draw(*canvas);
    const Image drawn = Shot();
    canvas->Clear(kBackground);
    const long long sent = canvas->Batch().Submissions();
    canvas->BeginStraight();
    for (const Case& c : cases)
        c.draw(*canvas);
    canvas->EndStraight();
    const Image written = Shot();
    EXPECT_EQ(canvas->Batch().Submissions(), sent) << "shapes went to the renderer";
    // Each pixel mostly covered in one picture has some cover within a pixel of it in the
    // other.
    const auto within = [&](const Image& one, const Image& other, const Case& c) {
        const Rgb inside = At(one, camera, c.inside);
        const auto off = [](Rgb p) {
            int sum = 0;
            for (std::size_t i = 0; i < 3; ++i)
                sum += std::abs(p[i] - kBackgroundRgb[i]);
            return sum;
        };
        const Vector2 a = camera.WorldToScreen(c.min), b = camera.WorldToScreen(c.max);
        int strays = 0;
        for (int y = static_cast<int>(b.y) + 1; y < static_cast<int>(a.y) - 1; ++y) {
            for (int x = static_cast<int>(a.x) + 1; x < static_cast<int>(b.x) - 1; ++x) {
                if (2 * off(one.At(x, y)) < off(inside))
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        near = near || off(other.At(x + dx, y + dy)) > 0;
                }
                strays += near ? 0 : 1;
            }
        }
        return strays;
    };
    for (const Case& c : cases) {
        const Rgb colour = At(drawn, camera, c.inside), got = At(written, camera, c.inside);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], colour[i], 2) << c.name << " channel " << i;
        EXPECT_EQ(within(drawn, written, c), 0) << c.name;
        EXPECT_EQ(within(written, drawn, c), 0) << c.name;
        const Look before = look(drawn, c), after = look(written, c);
        if (!c.soft) {
            // The renderer's hard edges take in a little more than the shape, and
            // unevenly.
            EXPECT_NEAR(after.ink, before.ink, before.ink * 0.1) << c.name;
            EXPECT_EQ(after.between, 0) << c.name;
            continue;
        }
        EXPECT_NEAR(after.ink, before.ink, before.ink * 0.03) << c.name;
        // The renderer puts triangles' corners on whole pixels: its shapes stray by up to
        // half a pixel.
        EXPECT_NEAR(after.x, before.x, 0.35) << c.name;
        EXPECT_NEAR(after.y, before.y, 0.35) << c.name;
        EXPECT_GE(after.between, before.between * 7 / 10) << c.name;
    }
}

TEST_F(CanvasTest, TranslucentShapesBlendWithWhatIsBelow) {
    canvas->Rect({-1, -1}, {1, 1}, {1.0f, 1.0f, 1.0f, 0.5f});
    const Rgb mid = At(Shot(), camera, {0, 0});
    EXPECT_NEAR(mid[0], (31 + 255) / 2, 2);
    EXPECT_NEAR(mid[1], (42 + 255) / 2, 2);
}

TEST_F(CanvasTest, AShadowFallsDarkBelowAndRightOfTheShapeAndNowhereElse) {
    const ShadowStyle style;
    canvas->BeginShadow(style);
    canvas->Rect({-1, -1}, {1, 1}, Color::FromBytes(200, 200, 200));
    canvas->EndShadow();
    canvas->Rect({-1, -1}, {1, 1}, Color::FromBytes(200, 200, 200));
    const Image image = Shot();
    EXPECT_EQ(At(image, camera, {0, 0}), (Rgb{200, 200, 200}));
    const Rgb below = At(image, camera, {0.5f, -1.0f + style.offset.y * 0.5f});
    EXPECT_LT(below[1], kBackgroundRgb[1]);
    const Rgb aboveLeft = At(image, camera, {-1.0f - style.offset.x, 1.0f - style.offset.y * 2});
    EXPECT_EQ(aboveLeft, kBackgroundRgb);
    EXPECT_EQ(At(image, camera, {0, 2}), kBackgroundRgb);
}

TEST_F(CanvasTest, TextIsDrawnWhereItIsMeasured) {
    canvas->SetTransform(ViewTransform::Pixels());
    canvas->Clear({0, 0, 0, 1});
    const float width = canvas->TextWidth("TANKS", 26.0f);
    EXPECT_FLOAT_EQ(width, 2.0f * canvas->TextWidth("TANKS", 13.0f));
    EXPECT_FLOAT_EQ(canvas->TextWidth("", 26.0f), 0.0f);
    EXPECT_GT(width, 26.0f * 2);
    canvas->Text({100, 100}, "TANKS", {26.0f});
    const Image image = Shot();
    int inside = 0, outside = 0;
    for (int y = 90; y < 140; ++y) {
        for (int x = 90; x < 100 + static_cast<int>(width) + 20; ++x) {
            const bool lit = image.At(x, y)[0] > 128;
            const bool inBox =
                x >= 100 && x < 100 + static_cast<int>(width) + 1 && y >= 100 && y < 126;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasTest, OutlinedTextHasADarkRimOnALightGround) {
    canvas->SetTransform(ViewTransform::Pixels());
    canvas->Clear({0.6f, 0.6f, 0.6f, 1});
    TextStyle style{13.0f};
    style.outline = true;
    style.align = TextAlign::Centre;
    style.baseline = TextBaseline::Middle;
    canvas->Text({640, 360}, "I", style);
    const Image image = Shot();
    int white = 0, dark = 0;
    for (int y = 350; y < 370; ++y) {
        for (int x = 630; x < 650; ++x) {
            const std::uint8_t v = image.At(x, y)[0];
            white += v > 240 ? 1 : 0;
            dark += v < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(dark, white);  // the rim goes all round the strokes
}

TEST_F(CanvasTest, OutlinedTextKeptFromAnEarlierFrameIsRedrawnWhenItChanges) {
    TextStyle style{.height = 0.6f, .outline = true};
    canvas->Text({-1, 0}, "Hits 12", style);
    const Image before = Shot();
    canvas->Clear(kBackground);
    canvas->Text({-1, 0}, "Hits 13", style);
    const Image changed = Shot();
    Canvas fresh(window->Renderer());
    fresh.SetFont(font.get());
    fresh.SetTransform(camera.Transform());
    fresh.Clear(kBackground);
    fresh.Text({-1, 0}, "Hits 13", style);
    fresh.Flush();
    std::string error;
    const std::optional<Image> first = ReadRendererPixels(window->Renderer(), &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(CompareImages(changed, *first, 0).fractionOver, 0.0);
    EXPECT_GT(CompareImages(before, changed, 24).fractionOver, 0.0);
}

// A panel is copied from a picture kept between frames; it must look as the rounded
// rectangle drawn directly does, in every colour, size and opacity asked for in turn, and
// never show a picture kept for another.
TEST_F(CanvasTest, PanelsLookAsTheirRoundedRectanglesFrameAfterFrame) {
    struct Case {
        Vector2 min, max;
        float radius;
        Color colour;
        float opacity;
    };
    const Case cases[] = {
        {{18, 18}, {268, 112}, 10.0f, kHudPanel, 1.0f},
        {{18, 18}, {268, 112}, 10.0f, kHudPanel, 1.0f},  // the kept picture
        {{18, 18}, {268, 112}, 10.0f, Color::FromBytes(200, 40, 40), 1.0f},
        {{18, 18}, {268, 112}, 10.0f, kHudPanel, 0.4f},
        {{32, 32}, {120, 54}, 5.0f, {0.0f, 0.0f, 0.0f, 0.5f}, 1.0f},
        {{32, 32}, {87, 54}, 5.0f, {0.0f, 0.0f, 0.0f, 0.5f}, 1.0f},
        {{600, 300}, {606, 320}, 2.0f, kHudText, 1.0f},
        {{18, 18}, {268, 112}, 0.0f, kHudPanel, 1.0f},
    };
    canvas->SetTransform(ViewTransform::Pixels());
    Canvas direct(window->Renderer());
    direct.SetTransform(ViewTransform::Pixels());
    const Color ground{0.5f, 0.6f, 0.4f, 1.0f};
    std::string error;
    for (const Case& c : cases) {
        direct.Clear(ground);
        direct.RoundedRect((c.min + c.max) * 0.5f, c.max - c.min, c.radius, 0.0f,
                           WithAlpha(c.colour, c.colour.a * c.opacity));
        direct.Flush();
        const std::optional<Image> expected = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(expected) << error;
        canvas->Clear(ground);
        canvas->Panel(c.min, c.max, c.radius, c.colour, c.opacity);
        const ImageDifference difference = CompareImages(Shot(), *expected, 3);
        EXPECT_EQ(difference.fractionOver, 0.0)
            << "panel " << c.min.x << "," << c.min.y << " to " << c.max.x << "," << c.max.y
            << " opacity " << c.opacity;
    }
}

// How much a shadow darkens a picture of `ground`, where, and along which axis: the
// darkness's total, centroid and principal axis, which the software renderer's seams
// between triangles hardly move.
struct Darkness {
    double total = 0.0;
    Vector2 centre;
    float axisDegrees = 0.0f;  // from 0 to 180
    float elongation = 1.0f;   // of the spread along the axis to that across it
};

Darkness DarknessOf(const Image& image, Rgb ground) {
    double total = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = std::max(0, int{ground[1]} - int{image.At(x, y)[1]});
            total += d;
            sx += d * x;
            sy += d * y;
            sxx += d * x * x;
            syy += d * y * y;
            sxy += d * x * y;
        }
    }
    Darkness dark;
    dark.total = total;
    if (total <= 0.0)
        return dark;
    const double mx = sx / total, my = sy / total;
    const double cxx = sxx / total - mx * mx, cyy = syy / total - my * my;
    const double cxy = sxy / total - mx * my;
    dark.centre = {static_cast<float>(mx), static_cast<float>(my)};
    double axis = 0.5 * std::atan2(2.0 * cxy, cxx - cyy) * 180.0 / 3.14159265358979;
    dark.axisDegrees = static_cast<float>(axis < 0.0 ? axis + 180.0 : axis);
    const double mean = 0.5 * (cxx + cyy);
    const double spread = std::sqrt(0.25 * (cxx - cyy) * (cxx - cyy) + cxy * cxy);
    dark.elongation =
        static_cast<float>(std::sqrt((mean + spread) / std::max(mean - spread, 1e-9)));
    return dark;
}

// A recurring shadow is copied from a picture kept for its shape and the step of its
// angle. It must darken the ground as much as the shadow drawn directly does, in the same
// place to within half a pixel, along the same axis to within its step, for each shape
// and angle in turn, and never show another's picture. A barrel is thinner than a
// shadow's feather, which folds its directly drawn edges over one another: its kept
// shadow darkens as much as a shadow of its area.
TEST_F(CanvasTest, RecurringShadowsDarkenTheGroundAsTheShadowsDrawnDirectly) {
    struct Case {
        Vector2 centre, size;
        float radius, degrees;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 30.0f},
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 30.0f},   // the kept picture
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 31.0f},   // the same step
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 210.0f},  // half a turn on: the same picture
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 75.0f},
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, -40.0f},
        {{2.013f, -1.37f}, {0.55f, 0.11f}, 0.0f, 100.0f},  // a barrel, off the pixel grid
        {{2.013f, -1.37f}, {0.55f, 0.11f}, 0.0f, 10.0f},
        {{-3.0f, 1.0f}, {0.98f, 0.92f}, 0.08f, 30.0f},  // another hull, at a kept step
        {{0.0f, 0.0f}, {1.04f, 0.6f}, 0.08f, 30.0f},
    };
    Canvas direct(window->Renderer());
    direct.SetTransform(camera.Transform());
    const Color ground = Color::FromBytes(128, 153, 102);
    const Rgb groundRgb{128, 153, 102};
    const Color hull = Color::FromBytes(200, 60, 60);
    const ShadowStyle style;
    const float scale = camera.PixelsPerUnit();
    // how much a pixel wholly in shadow is darkened (green)
    const double full = (groundRgb[1] - style.colour.g * 255.0) * style.opacity;
    std::string error;
    for (const Case& c : cases) {
        direct.Clear(ground);
        direct.BeginShadow(style);
        direct.RoundedRect(c.centre, c.size, c.radius, c.degrees, hull);
        direct.EndShadow();
        direct.Flush();
        const std::optional<Image> drawn = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(drawn) << error;
        const Darkness expected = DarknessOf(*drawn, groundRgb);
        canvas->Clear(ground);
        canvas->BeginShadow(style);
        canvas->RecurringRoundedRect(c.centre, c.size, c.radius, c.degrees, hull);
        canvas->EndShadow();
        const Darkness kept = DarknessOf(Shot(), groundRgb);
        const std::string which = std::to_string(c.size.x) + " x " + std::to_string(c.size.y) +
                                  " at " + std::to_string(c.degrees) + " degrees";
        const bool folded = std::min(c.size.x, c.size.y) < style.softness;
        const double area =
            (c.size.x * c.size.y - (4.0 - 3.14159) * c.radius * c.radius) * scale * scale;
        // The renderer's blending rounds each pixel down by up to a level (a kept shadow
        // drawn straight into the window rounds to the nearest), which the faint edges of
        // a shadow add up to several percent of its whole.
        EXPECT_NEAR(kept.total / (folded ? area * full : expected.total), 1.0, folded ? 0.1 : 0.06)
            << which;
        EXPECT_NEAR(kept.centre.x, expected.centre.x, 0.6f) << which;
        EXPECT_NEAR(kept.centre.y, expected.centre.y, 0.6f) << which;
        if (expected.elongation > 1.3f) {
            const float turn = std::abs(kept.axisDegrees - expected.axisDegrees);
            EXPECT_LT(std::min(turn, 180.0f - turn), ShadowStamps::kStepDegrees) << which;
        }
    }
}

// Glows drawn into the window by the software renderer are blended straight into its
// pixels; they must look as the copies of their pictures do when drawing into a texture,
// wherever they fall (partly off any edge, too big to blend), and touch no other pixel.
TEST_F(CanvasTest, GlowsBlendedStraightIntoTheWindowLookAsTheirCopiedPictures) {
    SDL_Renderer& renderer = window->Renderer();
    ASSERT_NE(DirectTarget(renderer), nullptr);
    const OwnedTexture offscreen = OffscreenTarget(renderer);
    ASSERT_TRUE(offscreen);
    struct Case {
        Vector2 centre;  // [Units: pixels]
        float radius;
        Color colour;
    };
    const Case cases[] = {
        {{640.0f, 360.0f}, 157.0f, {1.0f, 0.93f, 0.78f, 0.3f}},
        {{640.3f, 360.6f}, 157.0f, {1.0f, 0.93f, 0.78f, 0.3f}},  // the kept mask, moved
        {{300.0f, 200.0f}, 83.6f, {0.75f, 0.95f, 0.85f, 0.3f}},
        {{20.0f, 30.0f}, 120.0f, {1.0f, 0.5f, 0.2f, 0.8f}},      // off the top left
        {{1270.0f, 715.0f}, 120.0f, {1.0f, 0.5f, 0.2f, 0.8f}},   // off the bottom right
        {{-150.0f, 400.0f}, 100.0f, {1.0f, 1.0f, 1.0f, 1.0f}},   // wholly off the left
        {{640.0f, 360.0f}, 600.0f, {1.0f, 0.93f, 0.78f, 0.3f}},  // too big to blend
        {{100.5f, 600.5f}, 3.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    canvas->SetTransform(ViewTransform::Pixels());
    const Color ground{0.12f, 0.16f, 0.13f, 1.0f};
    for (const Case& c : cases) {
        const auto [copied, blended] = OffscreenThenInWindow(
            *offscreen, ground, [&] { canvas->Glow(c.centre, c.radius, c.colour); });
        const std::string which =
            "glow at " + std::to_string(c.centre.x) + "," + std::to_string(c.centre.y);
        EXPECT_EQ(CompareImages(blended, copied, 8).fractionOver, 0.0) << which;
        EXPECT_LT(CompareImages(blended, copied, 8).meanAbsolute, 0.5) << which;
    }
}

// How far `got` strays, at its worst pixel and channel, beyond the levels `expected` has
// within `reach` pixels of it: zero when it draws the same as `expected` moved by up to
// `reach` pixels here and there. Only pixels `where` holds are looked at.
template <typename Where>
int StrayBeyond(const Image& expected, const Image& got, int reach, Where where) {
    int worst = 0;
    for (int y = reach; y + reach < got.height; ++y) {
        for (int x = reach; x + reach < got.width; ++x) {
            if (!where(x, y))
                continue;
            for (std::size_t c = 0; c < 3; ++c) {
                int low = 255, high = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        low = std::min<int>(low, expected.At(x + dx, y + dy)[c]);
                        high = std::max<int>(high, expected.At(x + dx, y + dy)[c]);
                    }
                }
                const int g = got.At(x, y)[c];
                worst = std::max({worst, g - high, low - g});
            }
        }
    }
    return worst;
}

constexpr auto kEverywhere = [](int, int) { return true; };

// The light a picture adds to the background, in levels of red summed over the pixels
// `where` holds.
template <typename Where = decltype(kEverywhere)>
double LightOf(const Image& image, Where where = kEverywhere) {
    long long light = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            light += where(x, y) ? image.At(x, y)[0] - kBackgroundRgb[0] : 0;
    }
    return static_cast<double>(light);
}

// A long line is cut into short pieces; it must light the band of the line drawn whole to
// within a pixel, at every slant, thin or wide, translucent or opaque. The light in all
// may differ by as much as the whole line's own does with where its corners fall on the
// pixel grid.
TEST_F(CanvasTest, ALongLineLightsTheBandOfTheLineDrawnWhole) {
    struct Case {
        float degrees, width, alpha;
    };
    const Case cases[] = {
        {0.0f, 0.035f, 0.5f}, {3.0f, 0.035f, 0.5f}, {30.0f, 0.035f, 0.5f}, {45.0f, 0.035f, 0.5f},
        {62.0f, 0.2f, 0.25f}, {90.0f, 0.05f, 1.0f}, {135.0f, 0.2f, 1.0f},  {-100.0f, 0.5f, 0.5f},
    };
    Canvas whole(window->Renderer());
    whole.SetTransform(camera.Transform());
    std::string error;
    for (const Case& c : cases) {
        const float a = c.degrees * 3.14159265f / 180.0f;
        const Vector2 from{-0.3f, 0.17f}, to = from + Vector2{std::cos(a), std::sin(a)} * 7.1f;
        const Color colour{1.0f, 0.97f, 0.86f, c.alpha};
        whole.Clear(kBackground);
        whole.Line(from, to, c.width, colour);
        whole.Flush();
        const std::optional<Image> expected = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(expected) << error;
        canvas->Clear(kBackground);
        canvas->LongLine(from, to, c.width, colour);
        const Image got = Shot();
        const std::string which =
            std::to_string(c.degrees) + " degrees, " + std::to_string(c.width) + " wide";
        EXPECT_NEAR(LightOf(got) / LightOf(*expected), 1.0, 0.13) << which;
        // a pixel's shading: a sixth of the line's full light
        EXPECT_LE(StrayBeyond(*expected, got, 1, kEverywhere), std::lround(224 * c.alpha / 6.0f))
            << which;
    }
}

// A rimmed disc is copied from a picture kept for its size and colours; it must look as
// its disc and rim drawn directly, to within a pixel and a half, for each in turn, and
// never show another's picture. Drawn into the window, the picture is blended straight
// into its pixels, and must look as its copy does, partly off the edges or not.
TEST_F(CanvasTest, ARimmedDiscLooksAsItsDiscAndRimDrawnDirectly) {
    struct Case {
        Vector2 centre;
        float radius, rimWidth;
        Color fill, rim;
    };
    const Color pale{1.0f, 0.97f, 0.86f, 1.0f}, red = Color::FromBytes(255, 60, 40);
    const Case cases[] = {
        {{0.0f, 0.0f}, 8.0f, 0.04f, WithAlpha(pale, 0.07f), WithAlpha(pale, 0.25f)},
        {{0.0f, 0.0f}, 8.0f, 0.04f, WithAlpha(pale, 0.07f), WithAlpha(pale, 0.25f)},  // kept
        {{0.0f, 0.0f}, 8.0f, 0.04f, WithAlpha(pale, 0.2f), WithAlpha(pale, 0.25f)},
        {{1.37f, -0.61f}, 2.3f, 0.3f, WithAlpha(red, 0.5f), WithAlpha(pale, 0.8f)},
        {{13.2f, -7.1f}, 2.3f, 0.3f, WithAlpha(red, 0.5f), WithAlpha(pale, 0.8f)},  // off an edge
        {{-9.1f, 3.2f}, 0.5f, 0.1f, WithAlpha(pale, 0.3f), WithAlpha(red, 1.0f)},
    };
    const OwnedTexture offscreen = OffscreenTarget(window->Renderer());
    ASSERT_TRUE(offscreen);
    Canvas direct(window->Renderer());
    direct.SetTransform(camera.Transform());
    std::string error;
    for (const Case& c : cases) {
        direct.Clear(kBackground);
        direct.Circle(c.centre, c.radius, c.fill);
        direct.Ring(c.centre, c.radius - c.rimWidth * 0.5f, c.radius + c.rimWidth * 0.5f, c.rim);
        direct.Flush();
        const std::optional<Image> expected = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(expected) << error;
        const auto [got, blended] = OffscreenThenInWindow(*offscreen, kBackground, [&] {
            canvas->RimmedDisc(c.centre, c.radius, c.fill, c.rimWidth, c.rim);
        });
        const std::string which = std::to_string(c.radius) + " at " + std::to_string(c.centre.x);
        EXPECT_EQ(CompareImages(blended, got, 3).fractionOver, 0.0) << which;
        // The disc, off its rim, to within a pixel and a half (the directly drawn circle's
        // chords fall up to half a pixel inside it); its thin rim, aliased where drawn
        // directly, as bright in all to within a tenth.
        const Vector2 middle = camera.WorldToScreen(c.centre);
        const float scale = camera.PixelsPerUnit();
        const float rimReach = (c.rimWidth * 0.5f) * scale + 2.5f;
        const auto offRim = [&](int x, int y) {
            const Vector2 d = Vector2{static_cast<float>(x), static_cast<float>(y)} - middle;
            return std::abs(d.Length() - c.radius * scale) > rimReach;
        };
        const auto onRim = [&](int x, int y) { return !offRim(x, y); };
        EXPECT_LE(StrayBeyond(*expected, got, 2, offRim), 2) << which;
        EXPECT_NEAR(LightOf(got, onRim) / LightOf(*expected, onRim), 1.0, 0.1) << which;
    }
}

// Outlined text and panels kept as pictures are blended straight into the window once
// their pixels are kept; they must look as the renderer's copies of the same pictures do
// when drawing into a texture, faded or not, partly off an edge or not.
TEST_F(CanvasTest, KeptPicturesBlendedStraightIntoTheWindowLookAsTheirCopies) {
    SDL_Renderer& renderer = window->Renderer();
    ASSERT_NE(DirectTarget(renderer), nullptr);
    const OwnedTexture offscreen = OffscreenTarget(renderer);
    ASSERT_TRUE(offscreen);
    struct Case {
        const char* text;  // or a panel when null
        Vector2 at;        // [Units: pixels]
        float opacity;
    };
    const Case cases[] = {
        {"Player", {600.0f, 300.0f}, 1.0f},
        {"Player", {600.4f, 300.7f}, 0.45f},
        {"Hayden destroyed Charles", {1200.0f, 700.0f}, 1.0f},  // off the bottom right
        {"Ryan", {-10.0f, -6.0f}, 0.8f},                        // off the top left
        {nullptr, {40.0f, 500.0f}, 1.0f},
        {nullptr, {40.0f, 500.0f}, 0.3f},
        {nullptr, {1180.0f, -20.0f}, 1.0f},
    };
    canvas->SetTransform(ViewTransform::Pixels());
    const Color ground{0.3f, 0.4f, 0.3f, 1.0f};
    auto draw = [&](const Case& c) {
        canvas->Clear(ground);
        if (c.text != nullptr) {
            TextStyle style;
            style.height = 18.0f;
            style.outline = true;
            style.colour.a = c.opacity;
            canvas->Text(c.at, c.text, style);
        } else {
            canvas->Panel(c.at, c.at + Vector2{220.0f, 90.0f}, 10.0f, kHudPanel, c.opacity);
        }
        canvas->Flush();
    };
    std::string error;
    for (const Case& c : cases) {
        draw(c);  // draws the picture and keeps its pixels
        SDL_SetRenderTarget(&renderer, offscreen.get());
        draw(c);
        const std::optional<Image> copied = ReadRendererPixels(renderer, &error);
        SDL_SetRenderTarget(&renderer, nullptr);
        ASSERT_TRUE(copied) << error;
        draw(c);
        const Image blended = Shot();
        const std::string which = std::string(c.text != nullptr ? c.text : "a panel") + " at " +
                                  std::to_string(c.at.x) + "," + std::to_string(c.at.y);
        EXPECT_EQ(CompareImages(blended, *copied, 4).fractionOver, 0.0) << which;
    }
}

// Translucent circles and rings drawn into the window by the software renderer are
// blended straight into its pixels (small circles from kept masks); they must look as
// their triangles do when drawing into a texture, to within a pixel, wherever they fall
// (partly off any edge, on or off the pixel grid), and touch no other pixel; and, wholly
// in the window, centred alike and as bright as the true shape.
TEST_F(CanvasTest, TranslucentCirclesAndRingsBlendedStraightLookAsTheirTriangles) {
    SDL_Renderer& renderer = window->Renderer();
    ASSERT_NE(DirectTarget(renderer), nullptr);
    const OwnedTexture offscreen = OffscreenTarget(renderer);
    ASSERT_TRUE(offscreen);
    struct Case {
        Vector2 centre;  // [Units: pixels]
        float radius;
        Color colour;
        bool inWindow = true;   // wholly
        float inner = -1.0f;    // of a ring; a circle when negative
        bool straight = false;  // among shapes written straight (Canvas::BeginStraight)
    };
    const Case cases[] = {
        {{640.0f, 360.0f}, 7.5f, {1.0f, 0.6f, 0.2f, 0.75f}},
        {{640.3f, 360.6f}, 7.5f, {1.0f, 0.6f, 0.2f, 0.75f}},  // off the grid
        {{300.7f, 200.2f}, 2.3f, {0.7f, 0.7f, 0.68f, 0.22f}},
        {{101.5f, 600.5f}, 19.2f, {0.6f, 0.9f, 1.0f, 0.5f}},
        {{900.25f, 100.75f}, 39.0f, {1.0f, 1.0f, 1.0f, 0.9f}},
        {{5.0f, 8.0f}, 24.0f, {1.0f, 0.5f, 0.2f, 0.8f}, false},       // off the top left
        {{1275.0f, 716.0f}, 24.0f, {1.0f, 0.5f, 0.2f, 0.8f}, false},  // off the bottom right
        {{640.0f, 360.0f}, 78.0f, {1.0f, 0.8f, 0.7f, 0.25f}},         // too big for a mask
        {{640.4f, 359.8f}, 228.0f, {1.0f, 0.6f, 0.2f, 0.14f}},        // a rocket's blast
        {{700.0f, 30.0f}, 150.0f, {1.0f, 0.6f, 0.2f, 0.3f}, false},   // off the top
        {{640.4f, 359.8f}, 228.0f, {1.0f, 0.6f, 0.2f, 0.14f}, true, -1.0f, true},
        {{640.4f, 359.8f}, 228.0f, {1.0f, 0.7f, 0.5f, 0.6f}, true, 212.0f},  // its ring
        {{321.7f, 300.1f}, 60.0f, {1.0f, 0.7f, 0.5f, 0.5f}, true, 56.5f},
        {{321.7f, 300.1f}, 3.0f, {1.0f, 0.7f, 0.5f, 0.5f}, true, 1.0f},
        {{1250.0f, 600.0f}, 90.0f, {1.0f, 0.7f, 0.5f, 0.5f}, false, 80.0f},  // off the right
    };
    canvas->SetTransform(ViewTransform::Pixels());
    const Color ground{0.12f, 0.16f, 0.13f, 1.0f};
    const auto centreOf = [](const Image& image) {
        double sum = 0.0, x = 0.0, y = 0.0;
        for (int py = 0; py < image.height; ++py) {
            for (int px = 0; px < image.width; ++px) {
                const int r = image.At(px, py)[0];
                sum += r;
                x += r * (px + 0.5);
                y += r * (py + 0.5);
            }
        }
        return Vector2{static_cast<float>(x / sum), static_cast<float>(y / sum)};
    };
    for (const Case& c : cases) {
        const auto [drawn, blended] = OffscreenThenInWindow(*offscreen, ground, [&] {
            if (c.straight)
                canvas->BeginStraight();
            if (c.inner < 0.0f)
                canvas->Circle(c.centre, c.radius, c.colour);
            else
                canvas->Ring(c.centre, c.inner, c.radius, c.colour);
            canvas->EndStraight();
        });
        const std::string which = std::to_string(c.radius) + " at " + std::to_string(c.centre.x) +
                                  "," + std::to_string(c.centre.y);
        const int full = static_cast<int>(std::lround((255 - 31) * c.colour.a));
        EXPECT_LE(StrayBeyond(drawn, blended, 1, kEverywhere), std::max(2, full / 6)) << which;
        if (c.inWindow) {
            // as bright as the true circle, where the triangles' chords dim it by up to a
            // sixth
            const double inner = std::max(c.inner, 0.0f);
            const double area = 3.14159265 * (c.radius * c.radius - inner * inner);
            const double ideal = area * (c.colour.r * 255.0 - ground.r * 255.0) * c.colour.a;
            EXPECT_NEAR(LightOf(blended) / ideal, 1.0, 0.02) << which;
            EXPECT_NEAR(LightOf(blended) / LightOf(drawn), 1.0, 0.2) << which;
            const Vector2 drawnCentre = centreOf(drawn), blendedCentre = centreOf(blended);
            EXPECT_NEAR(blendedCentre.x, drawnCentre.x, 0.3f) << which;
            EXPECT_NEAR(blendedCentre.y, drawnCentre.y, 0.3f) << which;
        }
    }
}

// How much a drawing differs from the plain `ground` it is on, summed over the picture
// and the three colours, and where it does on the whole.
struct Ink {
    double total = 0.0;
    Vector2 centre;
};

Ink InkOf(const Image& image, Rgb ground) {
    double total = 0.0, sx = 0.0, sy = 0.0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb p = image.At(x, y);
            double d = 0.0;
            for (int c = 0; c < 3; ++c)
                d += std::abs(int{p[static_cast<std::size_t>(c)]} -
                              int{ground[static_cast<std::size_t>(c)]});
            total += d;
            sx += d * x;
            sy += d * y;
        }
    }
    if (total <= 0.0)
        return {};
    return {total, {static_cast<float>(sx / total), static_cast<float>(sy / total)}};
}

// A kept drawing is drawn once for its kind, scale and the quarter pixel its anchor falls
// on, and copied after; it must look as the drawing made directly does (as much of it, in
// the same place to within about a third of a pixel) wherever it is anchored, and never
// show the picture of another kind or quarter.
TEST_F(CanvasTest, KeptDrawingsLookAsTheDrawingsMadeDirectly) {
    struct Case {
        int kind;
        Vector2 anchor;  // [Units: world units]
    };
    const Case cases[] = {
        {1, {0.0f, 0.0f}},     {1, {0.0f, 0.0f}},  // the kept picture
        {1, {0.013f, 0.0f}},   {1, {2.0f, 1.0f}},
        {1, {-3.11f, 2.27f}},  {2, {-3.11f, 2.27f}},  // another kind at the same place
        {1, {-3.11f, 2.271f}}, {2, {5.0f, -4.0f}},
    };
    // kind 1: a ringed disc with a bar across; kind 2: a square with a spot
    auto paint = [](Canvas& on, int kind, Vector2 p) {
        if (kind == 1) {
            on.Circle(p, 0.31f, Color::FromBytes(120, 70, 20));
            on.Ring(p, 0.25f, 0.31f, Color::FromBytes(240, 140, 40));
            on.Line(p + Vector2{-0.2f, 0.03f}, p + Vector2{0.2f, 0.05f}, 0.06f,
                    Color::FromBytes(250, 220, 120));
        } else {
            on.Rect(p - Vector2{0.25f, 0.25f}, p + Vector2{0.25f, 0.25f},
                    Color::FromBytes(60, 90, 200));
            on.Circle(p, 0.1f, Color::FromBytes(255, 255, 255));
        }
    };
    const Color rims[] = {Color::FromBytes(240, 140, 40), Color::FromBytes(60, 90, 200)};
    Canvas direct(window->Renderer());
    direct.SetTransform(camera.Transform());
    const Color ground = Color::FromBytes(60, 70, 50);
    const Rgb groundRgb{60, 70, 50};
    std::string error;
    for (const Case& c : cases) {
        direct.Clear(ground);
        paint(direct, c.kind, c.anchor);
        direct.Flush();
        const std::optional<Image> drawn = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(drawn) << error;
        const Ink expected = InkOf(*drawn, groundRgb);
        canvas->Clear(ground);
        if (canvas->BeginKept(c.kind, c.anchor, {0.4f, 0.4f},
                              rims[static_cast<std::size_t>(c.kind - 1)])) {
            paint(*canvas, c.kind, c.anchor);
            canvas->EndKept();
        }
        const Ink kept = InkOf(Shot(), groundRgb);
        const std::string which = "kind " + std::to_string(c.kind) + " at " +
                                  std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y);
        ASSERT_GT(expected.total, 0.0);
        EXPECT_NEAR(kept.total / expected.total, 1.0, 0.03) << which;
        // an eighth of a pixel from the anchor's quarter, and the renderer's cut of thin
        // shapes to whole pixels
        EXPECT_NEAR(kept.centre.x, expected.centre.x, 0.35f) << which;
        EXPECT_NEAR(kept.centre.y, expected.centre.y, 0.35f) << which;
    }
}

// Small translucent shapes (a label's bar, an edge's feather) go with the text; the
// insides of big ones go apart, untextured, and still stack in the order drawn.
TEST_F(CanvasTest, SmallTranslucentShapesAndTextGoToTheRendererInOneCall) {
    const long long before = canvas->Batch().Submissions();
    for (int i = 0; i < 20; ++i) {
        canvas->RoundedRect({static_cast<float>(i) - 10, 0}, {0.2f, 0.06f}, 0.02f, 0.0f,
                            {1, 0, 0, 0.5f});
        canvas->Text({static_cast<float>(i) - 10, 1}, "name", {0.3f});
    }
    canvas->Flush();
    EXPECT_EQ(canvas->Batch().Submissions() - before, 1);
}

TEST_F(CanvasTest, BigTranslucentShapesStackInTheOrderDrawnWithSmallOnes) {
    const Color red = Color::FromBytes(255, 0, 0), blue = Color::FromBytes(0, 0, 255);
    canvas->Circle({0, 0}, 2.0f, WithAlpha(red, 0.5f));
    canvas->Circle({0, 0}, 0.06f, Color::FromBytes(255, 255, 255));
    canvas->Circle({0, 0}, 1.0f, WithAlpha(blue, 0.5f));
    canvas->Circle({1.5f, 0}, 0.06f, WithAlpha(Color::FromBytes(255, 255, 255), 0.5f));
    const Image image = Shot();
    struct Probe {
        Vector2 world;
        Rgb colour;
    };
    const Probe probes[] = {
        {{1.5f, 1.0f}, {143, 21, 17}},  // red over the floor
        {{0, 0.5f}, {72, 11, 136}},     // blue over red
        {{0, 0}, {128, 128, 255}},      // blue over the small opaque white
        {{1.5f, 0}, {199, 138, 136}},   // the small white over red
    };
    for (const Probe& probe : probes) {
        const Rgb got = At(image, camera, probe.world);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], probe.colour[c], 3)
                << "at " << probe.world.x << "," << probe.world.y << " channel " << c;
        }
    }
}

// Opaque insides are sent apart from the blended edges, text and translucent shapes; what
// is drawn later must still cover what was drawn earlier.
TEST_F(CanvasTest, OpaqueAndBlendedShapesStackInTheOrderDrawn) {
    const Color red = Color::FromBytes(255, 0, 0), blue = Color::FromBytes(0, 0, 255);
    canvas->Rect({-3, -1}, {3, 1}, red);
    canvas->Rect({-1, -1}, {1, 1}, WithAlpha(blue, 0.5f));
    canvas->Circle({2, 0}, 0.5f, blue);
    canvas->Rect({1.8f, -0.2f}, {2.2f, 0.2f}, WithAlpha(Color::FromBytes(255, 255, 255), 0.5f));
    canvas->Circle({-2, 0}, 0.5f, {0, 1, 0, 0.5f});
    canvas->Rect({-2.2f, -0.2f}, {-1.8f, 0.2f}, red);
    const Image image = Shot();
    struct Probe {
        Vector2 world;
        Rgb colour;
    };
    const Probe probes[] = {
        {{-2.7f, 0.7f}, {255, 0, 0}},  // opaque alone
        {{0, 0}, {128, 0, 128}},       // translucent over opaque
        {{2, 0.35f}, {0, 0, 255}},     // opaque over opaque
        {{2, 0}, {128, 128, 255}},     // translucent over a later opaque shape
        {{-2, 0.35f}, {128, 128, 0}},  // translucent over opaque
        {{-2, 0}, {255, 0, 0}},        // opaque over translucent
    };
    for (const Probe& probe : probes) {
        const Rgb got = At(image, camera, probe.world);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], probe.colour[c], 3)
                << "at " << probe.world.x << "," << probe.world.y << " channel " << c;
        }
    }
}

}  // namespace
}  // namespace tanks::frontend
