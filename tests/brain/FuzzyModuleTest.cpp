// Variables with their ranges, fuzzification, rule firing and both defuzzifications.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "fuzzy/FzAND.h"
#include "fuzzy/FzFairly.h"
#include "fuzzy/FzOR.h"
#include "fuzzy/FzVery.h"

namespace tanks {
namespace {

TEST(FuzzyKeyTest, EveryNameEqualsItsField) {
    EXPECT_EQ(FuzzyKey::DistToTarget, "DistToTarget");
    EXPECT_EQ(FuzzyKey::TargetClose, "TargetClose");
    EXPECT_EQ(FuzzyKey::TargetMedium, "TargetMedium");
    EXPECT_EQ(FuzzyKey::TargetFar, "TargetFar");
    EXPECT_EQ(FuzzyKey::AmmoStatus, "AmmoStatus");
    EXPECT_EQ(FuzzyKey::AmmoLoads, "AmmoLoads");
    EXPECT_EQ(FuzzyKey::AmmoOkay, "AmmoOkay");
    EXPECT_EQ(FuzzyKey::AmmoLow, "AmmoLow");
    EXPECT_EQ(FuzzyKey::Desirability, "Desirability");
    EXPECT_EQ(FuzzyKey::VeryDesirable, "VeryDesirable");
    EXPECT_EQ(FuzzyKey::Desirable, "Desirable");
    EXPECT_EQ(FuzzyKey::Undesirable, "Undesirable");
}

TEST(FuzzyVariableTest, RangeStartsAtZeroAndOnlyWidens) {
    FuzzyVariable var;
    EXPECT_EQ(var.MinRange(), 0.0f);
    EXPECT_EQ(var.MaxRange(), 0.0f);
    var.AddTriangularSet("a", 2, 5, 10);
    EXPECT_EQ(var.MinRange(), 0.0f);
    EXPECT_EQ(var.MaxRange(), 10.0f);
    var.AddLeftShoulderSet("b", -5, 0, 8);
    EXPECT_EQ(var.MinRange(), -5.0f);
    EXPECT_EQ(var.MaxRange(), 10.0f);
}

TEST(FuzzyVariableTest, FuzzifyAcceptsTheRangeEndsAndRaisesBeyond) {
    FuzzyVariable var;
    FzSet close = var.AddLeftShoulderSet("close", -2, 0, 4);
    FzSet far = var.AddRightShoulderSet("far", 0, 4, 6);
    EXPECT_NO_THROW(var.Fuzzify(-2.0f));
    EXPECT_NO_THROW(var.Fuzzify(6.0f));
    var.Fuzzify(2.0f);
    for (float bad : {-2.001f, 6.001f, 1000.0f}) {
        try {
            var.Fuzzify(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "value out of range");
        }
        // No degree changes on a refused value.
        EXPECT_FLOAT_EQ(close.GetDOM(), 0.5f);
        EXPECT_FLOAT_EQ(far.GetDOM(), 0.5f);
    }
}

TEST(FuzzyVariableTest, FuzzifyOverwritesDegrees) {
    FuzzyVariable var;
    FzSet close = var.AddLeftShoulderSet("close", 0, 2, 10);
    close.Set().SetDOM(0.9f);
    var.Fuzzify(6.0f);
    EXPECT_FLOAT_EQ(close.GetDOM(), 0.5f);
}

TEST(FuzzyVariableTest, ASetAddedUnderAUsedNameReplacesItInPlace) {
    FuzzyVariable var;
    FzSet first = var.AddSingletonSet("x", 0, 1, 2);
    var.AddSingletonSet("y", 4, 5, 6);
    FzSet second = var.AddSingletonSet("x", 8, 9, 10);
    EXPECT_EQ(var.SetCount(), 2u);
    EXPECT_EQ(&var.Set("x"), &second.Set());
    var.Fuzzify(9.0f);
    EXPECT_EQ(second.GetDOM(), 1.0f);
    EXPECT_EQ(first.GetDOM(), 0.0f);  // the old proxy stays usable but is no longer fuzzified
    // Replacement keeps the first position: with y at 0.5 the average is (0.5*5+1*9)/1.5.
    var.Set("y").SetDOM(0.5f);
    EXPECT_FLOAT_EQ(var.DefuzzifyMaxAv(), (0.5f * 5 + 9) / 1.5f);
}

TEST(FuzzyVariableTest, MaxAvIsWeightedByDegreesAndZeroWithoutAny) {
    FuzzyVariable var;
    FzSet low = var.AddLeftShoulderSet("low", 0, 25, 50);
    FzSet mid = var.AddTriangularSet("mid", 25, 50, 75);
    FzSet high = var.AddRightShoulderSet("high", 50, 75, 100);
    EXPECT_EQ(var.DefuzzifyMaxAv(), 0.0f);
    low.Set().SetDOM(0.2f);
    mid.Set().SetDOM(0.6f);
    high.Set().SetDOM(0.2f);
    EXPECT_FLOAT_EQ(var.DefuzzifyMaxAv(), (0.2f * 12.5f + 0.6f * 50 + 0.2f * 87.5f) / 1.0f);
}

TEST(FuzzyVariableTest, CentroidSamplesOnlyTheInnerPoints) {
    FuzzyVariable var;
    // Range [0, 15] and 15 samples: the points 1..14, step 1.
    FzSet nearStart = var.AddSingletonSet("start", 0, 0, 1);
    FzSet atEnd = var.AddSingletonSet("end", 14.5f, 15, 15);
    nearStart.Set().SetDOM(1.0f);
    atEnd.Set().SetDOM(1.0f);
    // Only x = 1 lies in a set: 0 and 15 are not sampled.
    EXPECT_FLOAT_EQ(var.DefuzzifyCentroid(15), 1.0f);
    EXPECT_EQ(var.DefuzzifyCentroid(1), 0.0f);
    EXPECT_EQ(var.DefuzzifyCentroid(0), 0.0f);
    EXPECT_EQ(var.DefuzzifyCentroid(-3), 0.0f);
}

TEST(FuzzyVariableTest, CentroidClipsEachSetAtItsDegree) {
    FuzzyVariable var;
    FzSet low = var.AddLeftShoulderSet("low", 0, 25, 50);
    FzSet high = var.AddRightShoulderSet("high", 50, 75, 100);
    EXPECT_EQ(var.DefuzzifyCentroid(15), 0.0f);
    low.Set().SetDOM(0.5f);
    high.Set().SetDOM(0.5f);
    EXPECT_NEAR(var.DefuzzifyCentroid(15), 50.0f, 1e-3f);  // symmetric
    high.Set().SetDOM(0.0f);
    // Samples at 100/15*i, i = 1..14; low is 1 up to 25 and falls to 0 at 50, clipped at 0.5.
    float area = 0, moment = 0;
    for (int i = 1; i < 15; ++i) {
        const float x = 100.0f / 15.0f * static_cast<float>(i);
        const float dom = x <= 25 ? 1.0f : (x < 50 ? (50 - x) / 25 : 0.0f);
        const float c = std::fmin(dom, 0.5f);
        area += c;
        moment += c * x;
    }
    EXPECT_NEAR(var.DefuzzifyCentroid(15), moment / area, 1e-3f);
}

// The worked example: three distance sets, two output sets, three rules.
class FuzzyModuleExample : public ::testing::Test {
protected:
    FuzzyModule module;
    void SetUp() override {
        FuzzyVariable& dist = module.CreateFLV("dist");
        FzSet close = dist.AddLeftShoulderSet("close", 0, 2, 10);
        FzSet medium = dist.AddTriangularSet("medium", 2, 10, 20);
        FzSet far = dist.AddRightShoulderSet("far", 10, 20, 300);
        FuzzyVariable& out = module.CreateFLV("out");
        a = out.AddLeftShoulderSet("A", 0, 25, 50);
        b = out.AddTriangularSet("B", 25, 50, 75);
        module.AddRule(close, *b);
        module.AddRule(medium, FzVery(*a));
        module.AddRule(far, FzVery(*a));
    }
    std::optional<FzSet> a, b;
};

TEST_F(FuzzyModuleExample, AverageOfMaximaKeepsTheLargestDegreePerSet) {
    module.Fuzzify("dist", 6.0f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 37.5f);
    EXPECT_FLOAT_EQ(b->GetDOM(), 0.5f);
    EXPECT_FLOAT_EQ(a->GetDOM(), 0.25f);
}

TEST_F(FuzzyModuleExample, EachDefuzzifyStartsFromClearedConsequents) {
    module.Fuzzify("dist", 1.0f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 50.0f);
    module.Fuzzify("dist", 50.0f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 12.5f);
    EXPECT_EQ(b->GetDOM(), 0.0f);
}

TEST_F(FuzzyModuleExample, CentroidUsesFifteenSamples) {
    module.Fuzzify("dist", 6.0f);
    const float centroid = module.Defuzzify("out", DefuzzifyMethod::Centroid);
    EXPECT_FLOAT_EQ(centroid, module.Variable("out").DefuzzifyCentroid(FuzzyModule::NumSamples));
    EXPECT_NE(centroid, module.Variable("out").DefuzzifyCentroid(16));
}

TEST_F(FuzzyModuleExample, UnknownMethodGivesZeroAndUnknownNamesThrow) {
    module.Fuzzify("dist", 6.0f);
    EXPECT_EQ(module.Defuzzify("out", static_cast<DefuzzifyMethod>(7)), 0.0f);
    EXPECT_THROW(module.Fuzzify("nope", 1.0f), std::out_of_range);
    EXPECT_THROW(module.Defuzzify("nope", DefuzzifyMethod::MaxAv), std::out_of_range);
}

TEST_F(FuzzyModuleExample, OutOfRangeReachesTheCaller) {
    EXPECT_THROW(module.Fuzzify("dist", 300.5f), FuzzyValueOutOfRange);
    EXPECT_THROW(module.Fuzzify("dist", -0.1f), FuzzyValueOutOfRange);
}

TEST(FuzzyModuleTest, ConsequentHedgesTransformTheRuleDegree) {
    FuzzyModule module;
    FuzzyVariable& in = module.CreateFLV("in");
    FzSet half = in.AddTriangularSet("half", 0, 1, 2);
    FuzzyVariable& out = module.CreateFLV("out");
    FzSet veryOut = out.AddSingletonSet("v", 10, 10, 10);
    FzSet fairlyOut = out.AddSingletonSet("f", 20, 20, 20);
    module.AddRule(half, FzVery(veryOut));
    module.AddRule(half, FzFairly(fairlyOut));
    module.Fuzzify("in", 0.5f);
    module.Defuzzify("out", DefuzzifyMethod::MaxAv);
    EXPECT_FLOAT_EQ(veryOut.GetDOM(), 0.25f);
    EXPECT_FLOAT_EQ(fairlyOut.GetDOM(), std::sqrt(0.5f));
}

TEST(FuzzyModuleTest, NoFiredRuleGivesZeroByBothMethods) {
    FuzzyModule module;
    FzSet low = module.CreateFLV("in").AddTriangularSet("low", 0, 1, 2);
    FzSet out = module.CreateFLV("out").AddTriangularSet("out", 0, 5, 10);
    module.AddRule(low, out);
    module.Fuzzify("in", 2.0f);
    EXPECT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 0.0f);
    EXPECT_EQ(module.Defuzzify("out", DefuzzifyMethod::Centroid), 0.0f);
}

TEST(FuzzyModuleTest, CreateFlvReplacesAVariableOfTheSameName) {
    FuzzyModule module;
    module.CreateFLV("in").AddTriangularSet("low", 0, 1, 2);
    FuzzyVariable& fresh = module.CreateFLV("in");
    EXPECT_EQ(&module.Variable("in"), &fresh);
    EXPECT_EQ(fresh.SetCount(), 0u);
    EXPECT_EQ(fresh.MaxRange(), 0.0f);
}

}  // namespace
}  // namespace tanks

namespace tanks {
namespace {

// Rules of every shape fire alike, whether flat (a set, a hedge, one operator of those) or
// nested; a later rule reads what an earlier one wrote.
TEST(FuzzyModuleTest, RulesOfEveryShapeFireInOrder) {
    FuzzyModule module;
    FuzzyVariable& in = module.CreateFLV("in");
    FzSet low = in.AddLeftShoulderSet("low", 0, 2, 6);
    FzSet mid = in.AddTriangularSet("mid", 2, 6, 10);
    FuzzyVariable& link = module.CreateFLV("link");
    FzSet chained = link.AddSingletonSet("chained", 0, 1, 2);
    FuzzyVariable& out = module.CreateFLV("out");
    FzSet x = out.AddSingletonSet("x", 10, 10, 10);
    FzSet y = out.AddSingletonSet("y", 20, 20, 20);
    FzSet z = out.AddSingletonSet("z", 40, 40, 40);
    // Nested: (low AND mid) OR VERY(mid) -> x.
    module.AddRule(FzOR(FzAND(low, mid), FzVery(mid)), x);
    // Flat operator with a hedged operand, compound consequent: low AND FAIRLY(mid) -> y, chained.
    module.AddRule(FzAND(low, FzFairly(mid)), FzAND(y, chained));
    // Reads the set the rule before wrote.
    module.AddRule(FzVery(chained), z);
    module.Fuzzify("in", 3.0f);  // low 0.75, mid 0.25
    module.Defuzzify("out", DefuzzifyMethod::MaxAv);
    EXPECT_FLOAT_EQ(x.GetDOM(), 0.25f);
    EXPECT_FLOAT_EQ(y.GetDOM(), 0.5f);
    EXPECT_FLOAT_EQ(chained.GetDOM(), 0.5f);
    EXPECT_FLOAT_EQ(z.GetDOM(), 0.25f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv),
                    (0.25f * 10 + 0.5f * 20 + 0.25f * 40) / 1.0f);
}

}  // namespace
}  // namespace tanks

namespace tanks {
namespace {

// Flat rules of every operator, hedge and consequent shape, with no rule reading what a
// rule writes: each output set ends with the largest value offered to it.
TEST(FuzzyModuleTest, FlatRulesOfEveryShapeGiveEachOutputItsLargestOffer) {
    FuzzyModule module;
    FuzzyVariable& in = module.CreateFLV("in");
    FzSet low = in.AddLeftShoulderSet("low", 0, 2, 6);
    FzSet mid = in.AddTriangularSet("mid", 2, 6, 10);
    FuzzyVariable& out = module.CreateFLV("out");
    FzSet x = out.AddSingletonSet("x", 10, 10, 10);
    FzSet y = out.AddSingletonSet("y", 20, 20, 20);
    FzSet z = out.AddSingletonSet("z", 40, 40, 40);
    module.AddRule(FzOR(low, mid), x);
    module.AddRule(FzAND(FzVery(low), mid), FzFairly(y));
    module.AddRule(FzAND(low, mid, low), FzOR(x, z));
    module.AddRule(low, FzVery(z));
    module.Fuzzify("in", 3.0f);  // low 0.75, mid 0.25
    const float rating = module.Defuzzify("out", DefuzzifyMethod::MaxAv);
    EXPECT_FLOAT_EQ(x.GetDOM(), 0.75f);
    EXPECT_FLOAT_EQ(y.GetDOM(), 0.5f);
    EXPECT_FLOAT_EQ(z.GetDOM(), 0.5625f);
    EXPECT_FLOAT_EQ(rating, (0.75f * 10 + 0.5f * 20 + 0.5625f * 40) / (0.75f + 0.5f + 0.5625f));
    // A set that no rule offers anything keeps 0 after the next rating.
    module.Fuzzify("in", 10.0f);
    module.Defuzzify("out", DefuzzifyMethod::MaxAv);
    EXPECT_EQ(x.GetDOM(), 0.0f);
    EXPECT_EQ(y.GetDOM(), 0.0f);
    EXPECT_EQ(z.GetDOM(), 0.0f);
}

// The module prepares its rules and the output's sets for fast ratings; whatever is added
// or replaced after a rating must still count in the next one.
TEST(FuzzyModuleTest, ChangesAfterARatingCountInTheNext) {
    FuzzyModule module;
    FuzzyVariable& in = module.CreateFLV("in");
    FzSet near = in.AddTriangularSet("near", 0, 4, 8);
    FzSet rising = in.AddRightShoulderSet("rising", 2, 6, 10);
    FuzzyVariable& out = module.CreateFLV("out");
    FzSet x = out.AddSingletonSet("x", 10, 10, 10);
    module.AddRule(near, x);
    module.Fuzzify("in", 3.0f);  // near 0.75, rising 0.25
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 10.0f);

    // A set that no rule concludes takes part with the degree it holds.
    FzSet y = out.AddSingletonSet("y", 20, 20, 20);
    y.Set().SetDOM(0.25f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv),
                    (0.75f * 10 + 0.25f * 20) / 1.0f);

    // A new rule fires from the next rating on.
    module.AddRule(FzAND(near, rising), FzVery(y));  // offers 0.0625, y keeps nothing else
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv),
                    (0.75f * 10 + 0.0625f * 20) / 0.8125f);

    // A replaced set still takes what its rule offers but is no longer averaged; its
    // successor keeps the degree it holds.
    FzSet newX = out.AddSingletonSet("x", 40, 40, 40);
    newX.Set().SetDOM(0.5f);
    EXPECT_FLOAT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv),
                    (0.5f * 40 + 0.0625f * 20) / 0.5625f);
    EXPECT_FLOAT_EQ(x.GetDOM(), 0.75f);

    // A replaced variable: the new one, without sets, averages to 0.
    module.CreateFLV("out");
    EXPECT_EQ(module.Defuzzify("out", DefuzzifyMethod::MaxAv), 0.0f);
}

}  // namespace
}  // namespace tanks
