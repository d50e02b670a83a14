/*
 * Turns a node into the panel's editable text and the typed cost back into a number. ParseCost
 * trims, parses and then checks the range, with a separate sentence for each refusal.
 */
#include "space/editor/NodePanel.h"

#include <charconv>

namespace tanks {

NodePanel NodePanel::Showing(const Node& node) {
    NodePanel panel;
    panel.idText = std::to_string(node.id);
    panel.walkable = node.walkable;
    panel.costText = std::to_string(node.cost);
    panel.typeIndex = static_cast<int>(node.type);
    return panel;
}

std::optional<int> ParseCost(std::string_view text, std::string* why) {
    auto fail = [why](const std::string& sentence) -> std::optional<int> {
        if (why != nullptr)
            *why = sentence;
        return std::nullopt;
    };
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return fail("Enter a cost: a whole number of 0 or more.");
    const std::size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus, so it is skipped here. A lone "+" then leaves
    // nothing to parse and is refused as not a whole number.
    if (*begin == '+')
        ++begin;
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range)
        return fail("\"" + std::string(text) + "\" is too large for a cost.");
    // Parsing stops at the first character that is not a digit, so "12a" and "1.5" are caught by
    // `stop` falling short of the end.
    if (ec != std::errc() || stop != end)
        return fail("\"" + std::string(text) + "\" is not a whole number.");
    if (value < 0)
        return fail("A cost cannot be negative.");
    if (value > Node::MaxCost)  // the game refuses a map file with such a cost
        return fail("\"" + std::string(text) + "\" is too large for a cost (at most " +
                    std::to_string(Node::MaxCost) + ").");
    return value;
}

const std::vector<std::string>& NodeTypeNames() {
    // Panels store the type as an index, so this order must match the values of NodeType.
    static const std::vector<std::string> names{"Normal", "Door"};
    return names;
}

}  // namespace tanks
