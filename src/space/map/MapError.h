#pragma once
// The error raised for a malformed map or scene file. Its message names the file and
// what is wrong with it (section, element, attribute, and the line where known).
#include <stdexcept>
#include <string>

namespace tanks {

class MapError : public std::runtime_error {
public:
    explicit MapError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tanks
