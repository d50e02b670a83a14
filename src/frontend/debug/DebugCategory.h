#pragma once
// The categories of the debug overlay, in the order of the number keys that toggle them
// (1 to 6 while the overlay is open), and the set of those on show.
#include <array>
#include <cstddef>
#include <string_view>

namespace tanks::frontend {

enum class DebugCategory { Brain, Path, Memory, Perception, Weapons, Navigation };

inline constexpr std::size_t kDebugCategories = 6;

inline constexpr std::array<std::string_view, kDebugCategories> kDebugCategoryNames = {
    "Brain", "Path", "Memory", "Perception", "Weapons", "Navigation"};

class DebugCategories {
public:
    // Every category is on until toggled.
    DebugCategories() { on.fill(true); }
    bool Shows(DebugCategory c) const { return on[Index(c)]; }
    void Toggle(DebugCategory c) { on[Index(c)] = !on[Index(c)]; }
    static std::size_t Index(DebugCategory c) { return static_cast<std::size_t>(c); }

private:
    std::array<bool, kDebugCategories> on{};
};

}  // namespace tanks::frontend
