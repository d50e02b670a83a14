#pragma once
// Shared pieces of the geometry tests: approximate vector checks and case names for
// tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "platform/Vector2.h"

namespace tanks::geometry_test {

inline constexpr float kEps = 1e-5f;

inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Names each case of a table by its `name` field.
struct CaseName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& p) const {
        return p.param.name;
    }
};

}  // namespace tanks::geometry_test
