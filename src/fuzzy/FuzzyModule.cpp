/*
 * Keeps named variables and rules, passes each rule on to the plan as it is added, and handles the
 * defuzzifications that the class's inline average-of-maxima path does not take.
 */
#include "fuzzy/FuzzyModule.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tanks {

FuzzyVariable& FuzzyModule::CreateFLV(std::string_view varName) {
    auto fresh = std::make_unique<FuzzyVariable>();
    FuzzyVariable& stored = *fresh;
    const NameKey key = NameKey::Of(varName);
    for (auto& entry : variables) {
        if (entry.Matches(key, varName)) {
            // Staying alive also keeps the old variable's address from being reused, so the plan
            // cannot mistake a new variable for the one it is bound to.
            replacedVariables.push_back(std::move(entry.variable));
            entry.variable = std::move(fresh);
            return stored;
        }
    }
    variables.push_back({std::string(varName), key, std::move(fresh)});
    return stored;
}

void FuzzyModule::AddRule(const FuzzyTerm& antecedent, const FuzzyTerm& consequence) {
    // The plan stores a bare pointer to the rule, so the rule sits on the heap, where growth of
    // this list does not move it.
    rules.push_back(std::make_unique<FuzzyRule>(antecedent, consequence));
    plan.Add(*rules.back());
}

void FuzzyModule::ThrowUnknown(std::string_view name) {
    throw std::out_of_range("no fuzzy variable named " + std::string(name));
}

float FuzzyModule::FireAndDefuzzify(FuzzyVariable* variable, std::string_view key,
                                    DefuzzifyMethod method) {
    // The plan clears every rule's consequent, then fires every rule, in the order of
    // addition; only then is an unknown name an error.
    plan.Fire();
    if (variable == nullptr)
        ThrowUnknown(key);
    switch (method) {
        case DefuzzifyMethod::MaxAv:
            return variable->DefuzzifyMaxAv();
        case DefuzzifyMethod::Centroid:
            return variable->DefuzzifyCentroid(NumSamples);
    }
    return 0.0f;
}

}  // namespace tanks
