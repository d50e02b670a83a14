#pragma once
// Strict reading of XML attribute values for the map and scene files. Every failure
// raises MapError with a message naming the file, the line, the element and the value.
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
    // Raises MapError when a child of `section` is not an element.
    void RequireElements(const pugi::xml_node& section) const;

    // Attribute values. Missing or malformed values raise MapError.
    float Float(const pugi::xml_node& node, const char* attribute) const;
    int Int(const pugi::xml_node& node, const char* attribute) const;
    // "True" or "False", any case.
    bool Bool(const pugi::xml_node& node, const char* attribute) const;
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
    pugi::xml_attribute Required(const pugi::xml_node& node, const char* attribute) const;
    int LineOf(std::ptrdiff_t offset) const;

    std::string origin;
    std::string_view text;
};

}  // namespace tanks
