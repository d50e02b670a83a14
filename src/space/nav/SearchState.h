#pragma once
// Where a node stands during a grid search: not seen yet, in the open set, or closed.
// A type of its own (not a char) so that the searches' stores into their state table
// cannot alias their other tables, which keeps the inner loop free of reloads.
#include <cstdint>

namespace tanks {

enum class SearchState : std::uint8_t { Unseen = 0, Open = 1, Closed = 2 };

}  // namespace tanks
