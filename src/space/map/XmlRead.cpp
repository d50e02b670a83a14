/*
 * Turns the text of an XML file into checked values, and every failure into a MapError that says
 * where it happened. Parse fills the document first; sections and attributes are then looked up in
 * it, either one by one or several in a single pass, and converted through AttributeText. The
 * lookups that fill arrays leave an empty handle for a missing name, and Require or RequirePresent
 * turns that into an error. The text is kept beside the document because line numbers are counted
 * from it when a message is built.
 */
#include "space/map/XmlRead.h"

#include <algorithm>

#include "space/map/AttributeText.h"
#include "space/map/MapError.h"

namespace tanks {
namespace {

// Attribute and element names are short: a plain loop beats a call to strcmp.
bool SameName(const char* a, const char* b) {
    // Testing only a for its end is enough: if b ends first the characters differ and the loop
    // stops. "Map" against "Maps" stops at the terminator and 's', which are unequal.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

}  // namespace

// Only a view of the content is kept, so the caller's buffer must outlive this reader.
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
    // The default options drop comments, so they are asked for here to let RequireElements reject
    // them. Text of white space alone is still dropped, which keeps indentation from counting as
    // text.
    unsigned options = pugi::parse_default | pugi::parse_comments;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options);
    if (!result) {
        Fail("bad XML at line " + std::to_string(LineOf(result.offset)) + " (offset " +
             std::to_string(result.offset) + "): " + result.description());
    }
}

pugi::xml_node XmlRead::Section(const pugi::xml_document& doc, const char* name) const {
    pugi::xml_node found;
    // A single name and a single result serve as arrays of length one.
    FindSections(doc, &name, &found, 1);
    return Require(found, name);
}

std::size_t XmlRead::RequireElements(const pugi::xml_node& section) const {
    std::size_t count = 0;
    for (const pugi::xml_node& child : section.children()) {
        ++count;
        if (child.type() != pugi::node_element) {
            // A comment is reported at its own line, text at the line of the section.
            Fail(child.type() == pugi::node_comment ? child : section,
                 std::string("<") + section.name() + "> may hold only elements, but holds " +
                     (child.type() == pugi::node_comment ? "a comment" : "text"));
        }
    }
    return count;
}

void XmlRead::FindSections(const pugi::xml_document& doc, const char* const* names,
                           pugi::xml_node* found, std::size_t count) {
    // Counts the names still unfound, so the walk ends as soon as the last one turns up.
    std::size_t missing = count;
    for (std::size_t i = 0; i < count; ++i) {
        found[i] = pugi::xml_node();
    }
    // Depth first in document order, as xml_node::find_node walks.
    pugi::xml_node n = doc.first_child();
    while (n && missing > 0) {
        if (n.type() == pugi::node_element) {
            const char* name = n.name();
            for (std::size_t i = 0; i < count; ++i) {
                if (!found[i] && SameName(name, names[i])) {
                    found[i] = n;
                    --missing;
                }
            }
        }
        if (pugi::xml_node child = n.first_child()) {
            n = child;
            continue;
        }
        // With no child to enter, climb until some ancestor has a next sibling. In
        // <a><b><c/></b><d/></a> the walk goes a, b, c, then up to b and on to d. Climbing past
        // the document node leaves n empty, which ends the loop.
        while (n && !n.next_sibling()) {
            n = n.parent();
        }
        if (n) {
            n = n.next_sibling();
        }
    }
}

pugi::xml_node XmlRead::Require(pugi::xml_node section, const char* name) const {
    if (!section) {
        Fail(std::string("the section <") + name + "> is missing");
    }
    return section;
}

void XmlRead::FindAttributes(const pugi::xml_node& node, const char* const* names,
                             pugi::xml_attribute* found, std::size_t count) {
    // Cleared first, so a name the node lacks reads as empty whatever the array held before.
    for (std::size_t i = 0; i < count; ++i) {
        found[i] = pugi::xml_attribute();
    }
    std::size_t position = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute(), ++position) {
        const char* name = a.name();
        // Files list the attributes in the order asked for: try that name first.
        std::size_t i = position < count && SameName(name, names[position]) ? position : 0;
        // A wrong first guess restarts the search at 0. With names x, y, w and w listed first in
        // the file, the guess x fails and the search stops at 2. An attribute nobody asked for
        // runs to count and is skipped; of a repeated one the first stays.
        while (i < count && !SameName(name, names[i])) {
            ++i;
        }
        if (i < count && !found[i]) {
            found[i] = a;
        }
    }
}

void XmlRead::RequirePresent(const pugi::xml_node& node, pugi::xml_attribute a,
                             const char* attribute) const {
    if (!a) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is missing");
    }
}

float XmlRead::Float(const pugi::xml_node& node, const char* attribute) const {
    return Float(node, node.attribute(attribute), attribute);
}

int XmlRead::Int(const pugi::xml_node& node, const char* attribute) const {
    return Int(node, node.attribute(attribute), attribute);
}

bool XmlRead::Bool(const pugi::xml_node& node, const char* attribute) const {
    return Bool(node, node.attribute(attribute), attribute);
}

float XmlRead::Float(const pugi::xml_node& node, pugi::xml_attribute a,
                     const char* attribute) const {
    // Must come before the conversion: an empty handle reads as "", which would be reported as
    // malformed instead of missing.
    RequirePresent(node, a, attribute);
    float value = 0.0f;
    if (!AttributeText::Decimal(a.value(), value)) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                       "\", not a decimal number");
    }
    return value;
}

int XmlRead::Int(const pugi::xml_node& node, pugi::xml_attribute a, const char* attribute) const {
    RequirePresent(node, a, attribute);
    int value = 0;
    if (!AttributeText::Whole(a.value(), value)) {
        Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                       "\", not a whole number");
    }
    return value;
}

bool XmlRead::Bool(const pugi::xml_node& node, pugi::xml_attribute a, const char* attribute) const {
    RequirePresent(node, a, attribute);
    bool value = false;
    if (AttributeText::TrueOrFalse(a.value(), value))
        return value;
    // Fail never returns, so no value is needed after it.
    Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                   "\", not True or False");
}

// The fallback covers absence only; an attribute that is present but malformed still raises
// MapError.
float XmlRead::Float(const pugi::xml_node& node, const char* attribute, float fallback) const {
    return node.attribute(attribute) ? Float(node, attribute) : fallback;
}

bool XmlRead::Bool(const pugi::xml_node& node, const char* attribute, bool fallback) const {
    return node.attribute(attribute) ? Bool(node, attribute) : fallback;
}

std::string XmlRead::Text(const pugi::xml_node& node, const char* attribute,
                          const std::string& fallback) const {
    // An attribute present with an empty value gives empty text, not the fallback.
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
