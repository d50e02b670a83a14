#pragma once
// The module's rules arranged for fast firing.
//
// Rules are built from polymorphic terms, and firing them one by one through virtual calls,
// each raising a set in memory, costs far more than the arithmetic. When every rule is
// "flat" (its terms are sets, hedged sets or one AND / OR of those) and no rule reads a set
// that a rule writes, the outcome does not depend on the order of firing: each output set
// ends with the largest value offered to it, starting from 0. The plan then groups the
// offers by output set, takes their maximum in a register and writes each set once.
// Otherwise it fires the rules through their terms, in order, exactly as written.
//
// The average of maxima of a variable whose sets are the rules' outputs can then be summed
// while the rules fire: the degrees go straight from the rules into the sums (and are still
// written to the sets), visiting the variable's sets in its own order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzzy/FuzzyRule.h"
#include "fuzzy/FuzzySetBase.h"
#include "fuzzy/FuzzyVariable.h"

namespace tanks {

class FuzzyRulePlan {
public:
    // Appends rule, which must stay alive and in place while the plan is used.
    void Add(FuzzyRule& rule);
    // Clears every rule's consequent, then fires every rule.
    void Fire();
    // Fires every rule as Fire does and returns output's average of maxima, which is the
    // same as Fire followed by output.DefuzzifyMaxAv().
    // Binds the plan to `output` ahead of its first defuzzification, so that one makes no
    // lists; the result of every defuzzification stays the same.
    void Prepare(const FuzzyVariable& output) {
        if (grouped && (binding.variable != &output || binding.revision != output.Revision()))
            Bind(output);
    }
    float FireAndDefuzzifyMaxAv(const FuzzyVariable& output) {
        if (binding.variable != &output || binding.revision != output.Revision())
            return FireAndDefuzzifyMaxAvUnbound(output);
        return binding.onlyShort ? AverageShort() : FireAndAverage();
    }

private:
    enum class Hedge : std::uint8_t { None, Very, Fairly };
    enum class Kind : std::uint8_t { Single, And, Or };
    struct Operand {
        FuzzySetBase* set;
        Hedge hedge;
    };
    struct FlatTerm {
        Kind kind = Kind::Single;
        std::uint8_t count = 0;
        Operand operands[4];
    };
    // One rule's offer to one output set in its general form: the antecedent's sets and
    // hedges, its shape, and the consequent's hedge.
    struct Offer {
        const FuzzySetBase* sets[4];
        Hedge hedges[4];
        Kind kind;
        std::uint8_t count;
        Hedge conHedge;
    };
    // The common offers (one set or an AND of two, no hedge on them, the consequent plain or
    // VERY) in a form computed without a branch: v = min(min(clamp, a), b), then
    // v x (v x k + m). A single set reads a twice with clamp = infinity (its degree as it
    // is); an AND clamps at the largest float as the operator does; k = 1, m = 0 squares
    // for VERY, k = 0, m = 1 keeps v.
    struct ShortOffer {
        const float* a;
        const float* b;
        float clamp;
        float k;
        float m;
    };
    // An output set and its offers: shorts[shortBegin, shortEnd) and
    // offers[begin, end).
    struct Group {
        FuzzySetBase* set;
        std::uint32_t shortBegin;
        std::uint32_t shortEnd;
        std::uint32_t begin;
        std::uint32_t end;
    };
    // One set of the variable being averaged and its offers (none: the set keeps its degree).
    struct AverageStep {
        float* dom;
        float representative;
        bool fired;
        const ShortOffer* shortBegin;
        const ShortOffer* shortEnd;
        const Offer* begin;
        const Offer* end;
    };
    // The variable's sets in its order, and the groups outside that variable.
    struct AverageBinding {
        const FuzzyVariable* variable = nullptr;
        std::uint64_t revision = 0;
        std::vector<AverageStep> steps;
        std::vector<Group> otherGroups;
        // Every rule writes a set of the variable, and only in the short form.
        bool onlyShort = true;
    };

    static bool Flatten(const FuzzyTerm& term, FlatTerm& out);
    static bool FlattenOperand(const FuzzyTerm& term, Operand& out);
    static Offer MakeOffer(const FlatTerm& antecedent, Hedge conHedge);
    static bool MakeShort(const Offer& offer, ShortOffer& out);
    static float Evaluate(const Offer& offer);
    static float Apply(Hedge hedge, float dom);
    static float Largest(const ShortOffer* shortBegin, const ShortOffer* shortEnd,
                         const Offer* begin, const Offer* end);
    float Largest(const Group& group) const;
    void Regroup();
    void FireInOrder();
    void Bind(const FuzzyVariable& output);
    float FireAndDefuzzifyMaxAvUnbound(const FuzzyVariable& output);
    // The rules' outputs outside the variable, then the average.
    float FireAndAverage();
    // The average when every offer is short: a loop that calls nothing, so the sums stay
    // in registers.
    float AverageShort() const;
    template <bool OnlyShort>
    float Average() const;

    std::vector<FuzzyRule*> rules;
    std::vector<FlatTerm> antecedents;   // per rule, when flat
    std::vector<FlatTerm> consequences;  // per rule, when flat
    bool allFlat = true;
    std::vector<Offer> offers;       // grouped by output set, valid when grouped
    std::vector<ShortOffer> shorts;  // likewise
    std::vector<Group> groups;
    bool grouped = false;
    AverageBinding binding;
};

}  // namespace tanks
