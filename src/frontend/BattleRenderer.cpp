/*
 * Composes one frame of the world by running the painters from back to front over a shared
 * PaintContext. The arena layer first tries to supply a kept picture; if it can't, the painters
 * draw the arena themselves. Tanks and what follows them are drawn the same way on both paths.
 */
#include "frontend/BattleRenderer.h"

#include "frontend/ArenaPainter.h"
#include "frontend/EffectPainter.h"
#include "frontend/ItemPainter.h"
#include "frontend/LabelPainter.h"
#include "frontend/ProjectilePainter.h"
#include "frontend/PropPainter.h"
#include "frontend/TankModelPainter.h"
#include "frontend/VisionPainter.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"
#include "ui/VisionField.h"

namespace tanks::frontend {

void BattleRenderer::DrawWorld(Canvas& canvas, const Camera& camera, const BattleView& view,
                               const SlugTrails& slugs, float realTime) {
    const bool lit = view.Scene().lit;
    // On an unlit map the field isn't rebuilt, so the context gets null and the painters never see
    // old lights.
    if (lit)
        lights.Build(view);
    const bool layered = arena.Prepare(canvas, view, camera.PixelsPerUnit());
    // The picture and the shapes drawn over it must share this aligned transform, or they would
    // shift against each other.
    const ViewTransform screen = layered ? arena.Align(camera.Transform()) : camera.Transform();
    canvas.SetTransform(screen);
    const Vector2 half = camera.VisibleSize() * 0.5f;
    const PaintContext ctx{canvas,
                           camera.Centre() - half,
                           camera.Centre() + half,
                           camera.PixelsPerUnit(),
                           lit ? &lights : nullptr,
                           realTime};
    if (layered) {
        arena.Draw(canvas, screen, camera.Viewport());
        if (lit)
            DrawLightPools(ctx, lights.Moving());
        DrawItems(ctx, view);
    } else {
        DrawFloor(ctx, view);
        if (lit)
            DrawLightPools(ctx, lights.Lights());
        DrawFlatProps(ctx, view);
        DrawItems(ctx, view);
        DrawWalls(ctx, view);
        DrawStandingProps(ctx, view);
    }
    DrawTanks(ctx, view);
    DrawProjectiles(ctx, view, slugs);
    DrawEffects(ctx, view);
    DrawVisionCone(ctx, view.Vision(), lit);
    DrawLabels(ctx, view);
}

}  // namespace tanks::frontend
