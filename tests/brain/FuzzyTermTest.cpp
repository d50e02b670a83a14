// Set proxies, hedges and operators: degrees, raising and copies that share the sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fuzzy/FuzzyVariable.h"
#include "fuzzy/FzAND.h"
#include "fuzzy/FzFairly.h"
#include "fuzzy/FzOR.h"
#include "fuzzy/FzSet.h"
#include "fuzzy/FzVery.h"

namespace tanks {
namespace {

// Three sets whose degrees the tests set by hand.
class FuzzyTermTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so var has to stand above the sets that its
    // Add calls return.
    FuzzyVariable var;
    FzSet a = var.AddTriangularSet("A", 0, 1, 2);
    FzSet b = var.AddTriangularSet("B", 0, 1, 2);
    FzSet c = var.AddTriangularSet("C", 0, 1, 2);

    // The three triangles are identical, so fuzzifying one value would give them equal degrees;
    // writing the degrees by hand lets them differ.
    void SetDegrees(float da, float db, float dc) {
        a.Set().SetDOM(da);
        b.Set().SetDOM(db);
        c.Set().SetDOM(dc);
    }
};

TEST_F(FuzzyTermTest, HedgesTransformTheDegreeRead) {
    SetDegrees(0.25f, 0, 0);
    EXPECT_FLOAT_EQ(FzVery(a).GetDOM(), 0.0625f);
    EXPECT_FLOAT_EQ(FzFairly(a).GetDOM(), 0.5f);
    EXPECT_FLOAT_EQ(a.GetDOM(), 0.25f);
}

TEST_F(FuzzyTermTest, HedgesTransformTheDegreeRaised) {
    FzVery very(a);
    // The hedge acts on the offer before it reaches the set: 0.5 squared is 0.25, which then
    // raises a from 0.
    very.OrWithDOM(0.5f);
    EXPECT_FLOAT_EQ(a.Set().DOM(), 0.25f);
    very.OrWithDOM(0.4f);  // 0.16 does not lower 0.25
    EXPECT_FLOAT_EQ(a.Set().DOM(), 0.25f);

    FzFairly fairly(b);
    fairly.OrWithDOM(0.5f);
    EXPECT_FLOAT_EQ(b.Set().DOM(), std::sqrt(0.5f));
    fairly.ClearDOM();
    EXPECT_EQ(b.Set().DOM(), 0.0f);
}

TEST_F(FuzzyTermTest, AndIsMinimumAndOrIsMaximumOfOperands) {
    SetDegrees(0.3f, 0.7f, 0.5f);
    EXPECT_FLOAT_EQ(FzAND(a, b).GetDOM(), 0.3f);
    EXPECT_FLOAT_EQ(FzAND(b, c, a).GetDOM(), 0.3f);
    EXPECT_FLOAT_EQ(FzOR(a, b).GetDOM(), 0.7f);
    // An operand may be repeated without effect: the maximum of 0.3, 0.5, 0.3, 0.5 is still 0.5.
    EXPECT_FLOAT_EQ(FzOR(a, c, a, c).GetDOM(), 0.5f);
    // Operators nest and take hedges as operands.
    EXPECT_FLOAT_EQ(FzOR(FzAND(a, b), FzVery(b)).GetDOM(), 0.49f);
    // FAIRLY lifts a from 0.3 to about 0.548, so the minimum is now c's 0.5.
    EXPECT_FLOAT_EQ(FzAND(FzFairly(a), c).GetDOM(), 0.5f);
}

TEST_F(FuzzyTermTest, OperatorsRaiseAndClearEveryOperand) {
    SetDegrees(0.3f, 0.7f, 0.5f);
    FzAND both(a, FzVery(b));
    both.OrWithDOM(0.6f);
    EXPECT_FLOAT_EQ(a.Set().DOM(), 0.6f);
    EXPECT_FLOAT_EQ(b.Set().DOM(), 0.7f);  // 0.36 does not lower 0.7
    FzOR either(b, c);
    either.ClearDOM();
    EXPECT_EQ(b.Set().DOM(), 0.0f);
    EXPECT_EQ(c.Set().DOM(), 0.0f);
    EXPECT_FLOAT_EQ(a.Set().DOM(), 0.6f);
}

TEST_F(FuzzyTermTest, ClonesActOnTheSameSets) {
    FzAND original(a, FzOR(b, FzFairly(c)));
    auto copy = original.Clone();
    // The degrees are set after the copy was taken, so the copy can give 0.2 only by reading the
    // shared sets: min(0.2, max(0.1, 0.9)).
    SetDegrees(0.2f, 0.1f, 0.81f);
    EXPECT_FLOAT_EQ(copy->GetDOM(), original.GetDOM());
    EXPECT_FLOAT_EQ(copy->GetDOM(), 0.2f);
    copy->ClearDOM();
    EXPECT_EQ(a.Set().DOM(), 0.0f);
    EXPECT_EQ(c.Set().DOM(), 0.0f);
    // The cloned FzVery is a temporary that is gone after this statement, so the clone has to work
    // without it.
    auto veryCopy = FzVery(a).Clone();
    veryCopy->OrWithDOM(0.5f);
    EXPECT_FLOAT_EQ(a.Set().DOM(), 0.25f);
}

TEST_F(FuzzyTermTest, OperatorsKeepOperandOrder) {
    FzOR either(c, a, b);
    ASSERT_EQ(either.OperandCount(), 3u);
    // Three different degrees tell the operands apart, which equal ones could not do.
    SetDegrees(0.1f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(either.Operand(0).GetDOM(), 0.3f);
    EXPECT_FLOAT_EQ(either.Operand(1).GetDOM(), 0.1f);
    EXPECT_FLOAT_EQ(either.Operand(2).GetDOM(), 0.2f);
}

}  // namespace
}  // namespace tanks
