#pragma once
// Fills a MindView from a tank: reads its brain, path planner, movement, sensory memory,
// targeting and weapon system, and the battle's path manager, and changes none of them
// (no rating is redone, nothing is drawn from the random source).
//
// Frame thread, between frames. The tank must have been initialised.
namespace tanks {

class Tank;
struct MindView;

// Refills `view` (its lists keep their room) with what `tank` has in mind now.
void FillMindView(const Tank& tank, MindView& view);

}  // namespace tanks
