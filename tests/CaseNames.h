#pragma once
// Readable names for the cases of value-parameterised tests. A case struct says what it is
// with a PrintTo beside it (GoogleTest prints a case with it instead of a dump of its
// bytes); PrintedName then names each case of a table after that text.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace tanks::test {

// `text` as a test name: letters and digits kept, a minus sign written "minus", every
// other run of characters one '_'.
inline std::string TestNameOf(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '-') {
            name += name.empty() || name.back() == '_' ? "minus_" : "_minus_";
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

// Names each case after what its PrintTo writes.
struct PrintedName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return TestNameOf(::testing::PrintToString(info.param));
    }
};

}  // namespace tanks::test
