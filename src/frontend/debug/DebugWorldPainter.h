#pragma once
// The parts of the debug overlay drawn in the world, through the camera, from a tank's
// MindView:
//   path        the nodes of the last search as small dots, the smoothed path as a thin
//               line with its points, the route's straight runs and corner curves (the
//               corner, their control point, as a small ring), the run being driven brighter
//   memory      a ring at each remembered opponent's last sensed place: green when in view,
//               amber when only heard, grey when out of sight, faint once forgotten; a dot
//               inside when it can be shot, a red cross-hair on the target; its age below
//   perception  the view cone (a circle for a full view) and the shot range, dashed
//   weapons     the aim: a line from the target to the point the aim leads it to, the
//               noise's cone about the aim and where the noisy aim went
#include "frontend/debug/DebugCategory.h"

namespace tanks {
struct MindView;
}

namespace tanks::frontend {

class Canvas;

// The canvas already draws in world units; `pixelsPerUnit` keeps lines a few pixels wide.
void DrawMindInWorld(Canvas& canvas, const MindView& mind, const DebugCategories& shown,
                     float pixelsPerUnit);

}  // namespace tanks::frontend
