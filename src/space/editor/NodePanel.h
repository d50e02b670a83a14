#pragma once
// What the editing tool's node panel holds: the selected node's id, the walkable toggle,
// the cost field's text and the type's index in NodeTypeNames(), and why the last Apply
// was refused (shown next to the cost field).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "space/map/Node.h"

namespace tanks {

struct NodePanel {
    std::string idText;
    bool walkable = false;
    std::string costText;
    int typeIndex = 0;
    std::string costError;  // empty while the field is fine

    // The panel showing `node`.
    static NodePanel Showing(const Node& node);
};

// The cost a field's text names: a whole decimal number of 0 or more (spaces around it
// are allowed); otherwise no value and, when `why` is given, a sentence saying why.
std::optional<int> ParseCost(std::string_view text, std::string* why = nullptr);

// The names of NodeType in order: "Normal", "Door".
const std::vector<std::string>& NodeTypeNames();

}  // namespace tanks
