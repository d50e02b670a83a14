#pragma once
// A goal tree as text, from the root to the front-most subgoal at each level:
// "Think > Explore > FollowPath". Used by reports of stuck bots.
#include <string>

namespace tanks {

class Goal;

std::string DescribeGoalStack(const Goal& root);

}  // namespace tanks
