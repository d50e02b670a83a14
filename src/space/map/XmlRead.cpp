#include "space/map/XmlRead.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "space/map/MapError.h"

namespace tanks {
namespace {

std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The whole of `s` as a number of type T (an optional leading '+' allowed).
template <typename T>
bool ParseNumber(std::string_view s, T& value) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

XmlRead::XmlRead(std::string file, std::string_view content)
    : origin(std::move(file)), text(content) {}

int XmlRead::LineOf(std::ptrdiff_t offset) const {
    if (offset < 0)
        return 0;
    auto end =
        text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

void XmlRead::Parse(pugi::xml_document& doc) const {
    unsigned options = pugi::parse_default | pugi::parse_comments;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options);
    if (!result) {
        Fail("bad XML at line " + std::to_string(LineOf(result.offset)) + " (offset " +
             std::to_string(result.offset) + "): " + result.description());
    }
}

pugi::xml_node XmlRead::Section(const pugi::xml_document& doc, const char* name) const {
    pugi::xml_node found = doc.find_node([name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
    });
    if (!found) {
        Fail(std::string("the section <") + name + "> is missing");
    }
    return found;
}

void XmlRead::RequireElements(const pugi::xml_node& section) const {
    for (const pugi::xml_node& child : section.children()) {
        if (child.type() != pugi::node_element) {
            Fail(child.type() == pugi::node_comment ? child : section,
                 std::string("<") + section.name() + "> may hold only elements, but holds " +
                     (child.type() == pugi::node_comment ? "a comment" : "text"));
        }
    }
}

pugi::xml_attribute XmlRead::Required(const pugi::xml_node& node, const char* attribute) const {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is missing");
    }
    return a;
}

float XmlRead::Float(const pugi::xml_node& node, const char* attribute) const {
    pugi::xml_attribute a = Required(node, attribute);
    float value = 0.0f;
    if (!ParseNumber(a.value(), value) || !std::isfinite(value)) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                       "\", not a decimal number");
    }
    return value;
}

int XmlRead::Int(const pugi::xml_node& node, const char* attribute) const {
    pugi::xml_attribute a = Required(node, attribute);
    int value = 0;
    if (!ParseNumber(a.value(), value)) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                       "\", not a whole number");
    }
    return value;
}

bool XmlRead::Bool(const pugi::xml_node& node, const char* attribute) const {
    pugi::xml_attribute a = Required(node, attribute);
    std::string_view v = Trim(a.value());
    if (EqualsIgnoreCase(v, "true"))
        return true;
    if (EqualsIgnoreCase(v, "false"))
        return false;
    Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                   "\", not True or False");
}

float XmlRead::Float(const pugi::xml_node& node, const char* attribute, float fallback) const {
    return node.attribute(attribute) ? Float(node, attribute) : fallback;
}

bool XmlRead::Bool(const pugi::xml_node& node, const char* attribute, bool fallback) const {
    return node.attribute(attribute) ? Bool(node, attribute) : fallback;
}

std::string XmlRead::Text(const pugi::xml_node& node, const char* attribute,
                          const std::string& fallback) const {
    pugi::xml_attribute a = node.attribute(attribute);
    return a ? std::string(a.value()) : fallback;
}

std::string XmlRead::Where(const pugi::xml_node& node) const {
    std::string where = origin + ", line " + std::to_string(LineOf(node.offset_debug()));
    if (node.type() == pugi::node_element) {
        where += std::string(": <") + node.name() + ">";
    }
    return where;
}

void XmlRead::Fail(const pugi::xml_node& node, const std::string& problem) const {
    throw MapError(Where(node) + ": " + problem);
}

void XmlRead::Fail(const std::string& problem) const {
    throw MapError(origin + ": " + problem);
}

}  // namespace tanks
