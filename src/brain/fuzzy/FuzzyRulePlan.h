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
#include <cstddef>
#include <cstdint>
#include <vector>

#include "brain/fuzzy/FuzzyRule.h"
#include "brain/fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzyRulePlan {
public:
    // Appends rule, which must stay alive and in place while the plan is used.
    void Add(FuzzyRule& rule);
    // Clears every rule's consequent, then fires every rule.
    void Fire();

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
    // One rule's offer to one output set, compact: the antecedent's sets and hedges, its
    // shape, and the consequent's hedge.
    enum class Form : std::uint8_t { Single, And2, Or2, General };
    struct Offer {
        const FuzzySetBase* sets[4];
        Hedge hedges[4];
        Kind kind;
        std::uint8_t count;
        Form form;
        bool hedged;  // any hedge on an operand
        Hedge conHedge;
        FuzzySetBase* closes;  // the output set, on the last offer to it
    };

    static bool Flatten(const FuzzyTerm& term, FlatTerm& out);
    static bool FlattenOperand(const FuzzyTerm& term, Operand& out);
    static Offer MakeOffer(const FlatTerm& antecedent, Hedge conHedge);
    static float Evaluate(const Offer& offer);
    static float EvaluateShort(const Offer& offer);
    static float EvaluateGeneral(const Offer& offer);
    static float Apply(Hedge hedge, float dom);
    void Regroup();
    void FireInOrder();

    std::vector<FuzzyRule*> rules_;
    std::vector<FlatTerm> antecedents_;   // per rule, when flat
    std::vector<FlatTerm> consequences_;  // per rule, when flat
    bool allFlat_ = true;
    std::vector<Offer> offers_;  // grouped by output set, valid when grouped_
    bool grouped_ = false;
};

}  // namespace tanks
