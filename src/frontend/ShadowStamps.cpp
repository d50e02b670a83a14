/*
 * Find looks a shape up among a fixed set of slots and, when that angle step has no texture yet,
 * has Draw work the picture out pixel by pixel. The slot owns the texture, the alpha bytes and the
 * row spans, while the Stamp handed back merely points at them. A caller should therefore use a
 * Stamp at once, since a later Find may give its slot to another shape.
 */
#include "frontend/ShadowStamps.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// How much of a `feather` wide window about `t` falls within -half to half: across one
// axis, the share of a box's blur that covers a point.
float Overlap(float t, float half, float feather) {
    // With half 10 and feather 4, a point at t = 10 has the window 8 to 12, of which 2 lie inside,
    // giving 0.5. A thin shape stays faint: half 0.5 at t = 0 gives 1 / 4 = 0.25.
    const float inside = std::min(t + feather * 0.5f, half) - std::max(t - feather * 0.5f, -half);
    return std::clamp(inside / feather, 0.0f, 1.0f);
}

}  // namespace

bool ShadowShape::operator==(const ShadowShape& other) const {
    return size.x == other.size.x && size.y == other.size.y && feather == other.feather &&
           colour.r == other.colour.r && colour.g == other.colour.g && colour.b == other.colour.b &&
           colour.a == other.colour.a;
}

int ShadowStamps::StepOf(float degrees) {
    // A step is 2.8125 degrees. 179 degrees rounds to step 64, which wraps to 0; -10 rounds to -4,
    // and as % keeps the sign it is lifted to 60.
    const long step = std::lround(degrees / kStepDegrees) % kSteps;
    return static_cast<int>(step < 0 ? step + kSteps : step);
}

ShadowStamps::Stamp ShadowStamps::Find(SDL_Renderer& renderer, const ShadowShape& shape,
                                       float degrees) {
    if (shape.size.x <= 0.0f || shape.size.y <= 0.0f || shape.colour.a == 0)
        return {};
    // Counted up before use, so a slot in use has a lastUse of at least 1 and 0 can mark one not
    // yet taken. Such slots are also the lowest, so they are filled before any shape is dropped.
    ++clock;
    Kept* entry = nullptr;
    Kept* oldest = &kept.front();
    for (Kept& k : kept) {
        if (k.lastUse != 0 && k.shape == shape) {
            entry = &k;
            break;
        }
        if (k.lastUse < oldest->lastUse)
            oldest = &k;
    }
    if (entry == nullptr) {
        entry = oldest;
        entry->shape = shape;
        // Every step belongs to the old shape, so all go. The alpha and span vectors keep their
        // storage for Draw to overwrite.
        for (std::size_t i = 0; i < entry->textures.size(); ++i) {
            entry->textures[i].reset();
            entry->stamps[i] = {};
        }
    }
    entry->lastUse = clock;
    const auto step = static_cast<std::size_t>(StepOf(degrees));
    // A texture that could not be made leaves this null, so the next Find for the step tries
    // again.
    if (entry->stamps[step].texture == nullptr) {
        entry->stamps[step] = Draw(renderer, *entry, static_cast<int>(step));
        entry->textures[step].reset(entry->stamps[step].texture);
    }
    return entry->stamps[step];
}

ShadowStamps::Stamp ShadowStamps::Draw(SDL_Renderer& renderer, Kept& entry, int step) {
    const ShadowShape& shape = entry.shape;
    const float angle = static_cast<float>(step) * kStepDegrees * kDegrees;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector2 half = shape.size * 0.5f;
    // Overlap divides by the feather, so a hard-edged shape gets a tiny one instead of 0.
    const float feather = std::max(shape.feather, 0.01f);
    const float margin = feather * 0.5f + 1.0f;
    Stamp stamp;
    // Half the bounding box of the turned rectangle, plus the soft edge and a spare pixel. A 40 by
    // 20 shape at step 0 with feather 4 has margin 3, so the halves are 23 and 13 and the picture
    // 46 by 26.
    stamp.halfWidth =
        static_cast<int>(std::ceil(std::abs(c) * half.x + std::abs(s) * half.y + margin));
    stamp.halfHeight =
        static_cast<int>(std::ceil(std::abs(s) * half.x + std::abs(c) * half.y + margin));
    const int width = 2 * stamp.halfWidth, height = 2 * stamp.halfHeight;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Uint8>& alpha = entry.alphas[static_cast<std::size_t>(step)];
    std::vector<SDL_Point>& spans = entry.spans[static_cast<std::size_t>(step)];
    alpha.assign(count, 0);
    spans.assign(static_cast<std::size_t>(height), SDL_Point{0, 0});
    pixels.assign(count, 0);
    const Uint32 rgb =
        (Uint32{shape.colour.r} << 16) | (Uint32{shape.colour.g} << 8) | Uint32{shape.colour.b};
    for (int y = 0; y < height; ++y) {
        // The even size puts the centre between two pixels, so pixel middles lie at half-pixel
        // distances from it.
        const float py = static_cast<float>(y - stamp.halfHeight) + 0.5f;
        // Holds the first covered x and the one after the last. A row with no cover keeps first =
        // width and end = 0, which reads as empty.
        SDL_Point span{width, 0};
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x - stamp.halfWidth) + 0.5f;
            // into the shape's own frame, turned back by its angle
            const Vector2 q{px * c + py * s, py * c - px * s};
            const float cover = Overlap(q.x, half.x, feather) * Overlap(q.y, half.y, feather);
            const auto a = static_cast<Uint8>(std::lround(cover * shape.colour.a));
            const auto at = static_cast<std::size_t>(y * width + x);
            alpha[at] = a;
            pixels[at] = (Uint32{a} << 24) | rgb;
            if (a != 0) {
                span.x = std::min(span.x, x);
                span.y = x + 1;
            }
        }
        spans[static_cast<std::size_t>(y)] = span;
    }
    // Points into the slot's own vectors, unlike `pixels`, which the next Draw overwrites.
    stamp.mask = {alpha.data(), width, height, spans.data()};
    stamp.texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      width, height);
    if (stamp.texture == nullptr)
        return {};
    SDL_UpdateTexture(stamp.texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(stamp.texture, SDL_BLENDMODE_BLEND);
    return stamp;
}

}  // namespace tanks::frontend
