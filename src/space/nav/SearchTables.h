#pragma once
// The per-node working tables of a grid search, sized once per map and reused by every
// search without clearing them: each node carries the stamp of the last search that
// reached it, so a new search only moves the stamp on. A node whose stamp is older than
// the running search counts as unseen (no cost, no parent).
//
// Within a search the stamp tells the open nodes (`Open()`) from the closed ones
// (`Closed()`); a node's cost, heuristic and parent sit next to its stamp, so relaxing
// an edge touches one slot.
// One more slot past the last node is the graph's sentinel (see NavGraph), closed in
// every search so that the edge slots leading to it are skipped.
#include <cstdint>
#include <vector>

namespace tanks {

class SearchTables {
public:
    struct Mark {
        std::uint32_t stamp = 0;  // Open() or Closed() of the search that reached the node
        std::int32_t cost = 0;    // cost from the start
        std::int32_t h = 0;       // estimate to the target (A* only)
        std::int32_t parent = 0;  // id of the node it was reached from
    };

    // Sizes the tables for ids below `size` (and the sentinel `size`); every node unseen.
    void Reset(int size) {
        const auto n = static_cast<std::size_t>(size);
        marks.assign(n + 1, Mark{});
        open = 0;
    }

    // Starts a search: every node becomes unseen.
    void Begin() {
        open += 2;
        if (open < 2) {  // the stamp ran round: old stamps could look current
            for (Mark& m : marks) {
                m.stamp = 0;
            }
            open = 2;
        }
        marks.back().stamp = Closed();
    }

    std::uint32_t Open() const { return open; }
    std::uint32_t Closed() const { return open + 1; }
    // Whether the running (or last) search reached the node.
    bool Reached(int id) const { return marks[Index(id)].stamp >= open && open != 0; }
    // The node's cost in the last search, or `unseen` when it was not reached.
    int CostOr(int id, int unseen) const { return Reached(id) ? marks[Index(id)].cost : unseen; }

    Mark* MarkData() { return marks.data(); }
    const Mark& MarkOf(int id) const { return marks[Index(id)]; }

private:
    static std::size_t Index(int id) { return static_cast<std::size_t>(id); }

    std::vector<Mark> marks;
    std::uint32_t open = 0;
};

}  // namespace tanks
