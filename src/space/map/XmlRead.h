#pragma once
// Strict reading of XML attribute values for the map and scene files. Every failure
// raises MapError with a message naming the file, the line, the element and the value.
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tanks {

class XmlRead {
public:
    // `origin` names the file; `text` is the whole parsed text (for line numbers).
    XmlRead(std::string origin, std::string_view text);

    // Parses `text` into `doc`; bad XML raises MapError with its line and description.
    void Parse(pugi::xml_document& doc) const;

    // The first element of that name anywhere in the document; MapError when missing.
    pugi::xml_node Section(const pugi::xml_document& doc, const char* name) const;
    // The first element of each of `names` anywhere in the document, found in one walk
    // over it: found[i] for names[i], an empty node when none has that name.
    static void FindSections(const pugi::xml_document& doc, const char* const* names,
                             pugi::xml_node* found, std::size_t count);
    // `section` as found for `name`; MapError (as Section gives) when it is empty.
    pugi::xml_node Require(pugi::xml_node section, const char* name) const;
    // Raises MapError when a child of `section` is not an element; else their count.
    std::size_t RequireElements(const pugi::xml_node& section) const;
    // The first attribute of each of `names` on `node`, found in one pass over its
    // attributes: found[i] for names[i], empty when the node has none of that name.
    static void FindAttributes(const pugi::xml_node& node, const char* const* names,
                               pugi::xml_attribute* found, std::size_t count);

    // Attribute values. Missing or malformed values raise MapError.
    float Float(const pugi::xml_node& node, const char* attribute) const;
    int Int(const pugi::xml_node& node, const char* attribute) const;
    // "True" or "False", any case.
    bool Bool(const pugi::xml_node& node, const char* attribute) const;
    // The same on an attribute already looked up (empty when absent): `attribute` names
    // it in messages.
    float Float(const pugi::xml_node& node, pugi::xml_attribute a, const char* attribute) const;
    int Int(const pugi::xml_node& node, pugi::xml_attribute a, const char* attribute) const;
    bool Bool(const pugi::xml_node& node, pugi::xml_attribute a, const char* attribute) const;
    // Optional forms: `fallback` when the attribute is absent.
    float Float(const pugi::xml_node& node, const char* attribute, float fallback) const;
    bool Bool(const pugi::xml_node& node, const char* attribute, bool fallback) const;
    std::string Text(const pugi::xml_node& node, const char* attribute,
                     const std::string& fallback) const;

    // "file, line N: <element>" for messages.
    std::string Where(const pugi::xml_node& node) const;
    [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& problem) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    const std::string& Origin() const { return origin; }

private:
    void RequirePresent(const pugi::xml_node& node, pugi::xml_attribute a,
                        const char* attribute) const;
    int LineOf(std::ptrdiff_t offset) const;

    std::string origin;
    std::string_view text;
};

}  // namespace tanks
