// Membership of the four set shapes at their bounds and inside, and their representative
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/FuzzySetLeftShoulder.h"
#include "fuzzy/FuzzySetRightShoulder.h"
#include "fuzzy/FuzzySetSingleton.h"
#include "fuzzy/FuzzySetTriangle.h"
#include "fuzzy/FuzzyVariable.h"

namespace tanks {
namespace {

enum class Shape { Triangle, LeftShoulder, RightShoulder, Singleton };

// A set written as the bounds that the variable's Add...Set operations take.
std::unique_ptr<FuzzySetBase> MakeSet(Shape shape, float minBound, float peak, float maxBound) {
    const float left = peak - minBound;
    const float right = maxBound - peak;
    switch (shape) {
        case Shape::Triangle:
            return std::make_unique<FuzzySetTriangle>(peak, left, right);
        case Shape::LeftShoulder:
            return std::make_unique<FuzzySetLeftShoulder>(peak, left, right);
        case Shape::RightShoulder:
            return std::make_unique<FuzzySetRightShoulder>(peak, left, right);
        case Shape::Singleton:
            return std::make_unique<FuzzySetSingleton>(peak, left, right);
    }
    return nullptr;
}

struct MembershipCase {
    const char* name;
    Shape shape;
    float minBound, peak, maxBound;
    float x;
    float expected;
    friend void PrintTo(const MembershipCase& c, std::ostream* os) { *os << c.name; }
};

class MembershipTest : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(MembershipTest, DegreeAtValue) {
    const MembershipCase& c = GetParam();
    auto set = MakeSet(c.shape, c.minBound, c.peak, c.maxBound);
    EXPECT_FLOAT_EQ(set->CalculateDOM(c.x), c.expected);
}

const MembershipCase kMembershipCases[] = {
    // A triangle is 0 at both bounds.
    {"TriangleAtMin", Shape::Triangle, 2, 10, 20, 2, 0.0f},
    {"TriangleRising", Shape::Triangle, 2, 10, 20, 6, 0.5f},
    {"TriangleAtPeak", Shape::Triangle, 2, 10, 20, 10, 1.0f},
    {"TriangleFalling", Shape::Triangle, 2, 10, 20, 15, 0.5f},
    {"TriangleAtMax", Shape::Triangle, 2, 10, 20, 20, 0.0f},
    {"TriangleBelow", Shape::Triangle, 2, 10, 20, 1, 0.0f},
    {"TriangleAbove", Shape::Triangle, 2, 10, 20, 25, 0.0f},
    // A zero left offset makes the triangle 1 at 0.
    {"ZeroLeftTriangleAtZero", Shape::Triangle, 0, 0, 12, 0, 1.0f},
    {"ZeroLeftTriangleFalling", Shape::Triangle, 0, 0, 12, 6, 0.5f},
    {"ZeroLeftTriangleAtMax", Shape::Triangle, 0, 0, 12, 12, 0.0f},
    // A zero right offset likewise.
    {"ZeroRightTriangleAtZero", Shape::Triangle, -4, 0, 0, 0, 1.0f},
    {"ZeroRightTriangleRising", Shape::Triangle, -4, 0, 0, -2, 0.5f},
    // A left shoulder includes its left bound and excludes its right bound.
    {"LeftShoulderAtMin", Shape::LeftShoulder, 0, 2, 10, 0, 1.0f},
    {"LeftShoulderAtPeak", Shape::LeftShoulder, 0, 2, 10, 2, 1.0f},
    {"LeftShoulderFalling", Shape::LeftShoulder, 0, 2, 10, 6, 0.5f},
    {"LeftShoulderAtMax", Shape::LeftShoulder, 0, 2, 10, 10, 0.0f},
    {"LeftShoulderOffsetAtMin", Shape::LeftShoulder, 3, 5, 9, 3, 1.0f},
    {"LeftShoulderOffsetBelow", Shape::LeftShoulder, 3, 5, 9, 2.9f, 0.0f},
    // A right shoulder excludes its left bound and includes its right bound.
    {"RightShoulderAtMin", Shape::RightShoulder, 10, 20, 300, 10, 0.0f},
    {"RightShoulderRising", Shape::RightShoulder, 10, 20, 300, 15, 0.5f},
    {"RightShoulderAtPeak", Shape::RightShoulder, 10, 20, 300, 20, 1.0f},
    {"RightShoulderAtMax", Shape::RightShoulder, 10, 20, 300, 300, 1.0f},
    {"RightShoulderAbove", Shape::RightShoulder, 10, 20, 300, 301, 0.0f},
    // A singleton includes both bounds and has no zero-offset rule.
    {"SingletonAtMin", Shape::Singleton, 4, 5, 6, 4, 1.0f},
    {"SingletonAtMid", Shape::Singleton, 4, 5, 6, 5, 1.0f},
    {"SingletonAtMax", Shape::Singleton, 4, 5, 6, 6, 1.0f},
    {"SingletonBelow", Shape::Singleton, 4, 5, 6, 3.99f, 0.0f},
    {"SingletonAbove", Shape::Singleton, 4, 5, 6, 6.01f, 0.0f},
    {"ZeroOffsetSingletonAwayFromZero", Shape::Singleton, 5, 5, 5, 0, 0.0f},
};

// The variable's operation that adds each shape, in the order of Shape.
using AddSet = FzSet (FuzzyVariable::*)(std::string_view, float, float, float);
constexpr AddSet kAdders[] = {&FuzzyVariable::AddTriangularSet, &FuzzyVariable::AddLeftShoulderSet,
                              &FuzzyVariable::AddRightShoulderSet, &FuzzyVariable::AddSingletonSet};

// A variable fuzzifies its sets several at a time: the degree must not depend on where the
// set stands among the others (wide singletons around it keep every value in range).
TEST_P(MembershipTest, FuzzifyGivesTheSameDegreeInEveryPosition) {
    const MembershipCase& c = GetParam();
    for (int position = 0; position < 6; ++position) {
        FuzzyVariable var;
        for (int i = 0; i < position; ++i)
            var.AddSingletonSet("before" + std::to_string(i), -1000, 0, 1000);
        (var.*kAdders[static_cast<int>(c.shape)])("tested", c.minBound, c.peak, c.maxBound);
        var.AddSingletonSet("after", -1000, 0, 1000);
        var.Fuzzify(c.x);
        EXPECT_FLOAT_EQ(var.Set("tested").DOM(), c.expected) << "at position " << position;
        EXPECT_EQ(var.Set("after").DOM(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MembershipTest, ::testing::ValuesIn(kMembershipCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct RepresentativeCase {
    Shape shape;
    float minBound, peak, maxBound;
    float expected;
};

TEST(FuzzySetTest, RepresentativeValueIsPeakOrMiddleOfPlateau) {
    const RepresentativeCase cases[] = {
        {Shape::LeftShoulder, 0, 25, 50, 12.5f},    {Shape::Triangle, 25, 50, 75, 50.0f},
        {Shape::RightShoulder, 50, 75, 100, 87.5f}, {Shape::RightShoulder, 50, 75, 300, 187.5f},
        {Shape::Singleton, 1, 3, 9, 3.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MakeSet(c.shape, c.minBound, c.peak, c.maxBound)->RepresentativeValue(),
                        c.expected);
    }
}

TEST(FuzzySetTest, OrWithDomOnlyRaises) {
    FuzzySetTriangle set(1, 1, 1);
    EXPECT_EQ(set.DOM(), 0.0f);
    set.OrWithDOM(0.4f);
    set.OrWithDOM(0.2f);
    EXPECT_FLOAT_EQ(set.DOM(), 0.4f);
    set.ClearDOM();
    EXPECT_EQ(set.DOM(), 0.0f);
}

}  // namespace
}  // namespace tanks
