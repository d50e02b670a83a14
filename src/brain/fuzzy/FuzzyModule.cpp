/*
 * Owns a set of named fuzzy variables and the rules between them, and turns crisp inputs into a
 * crisp output. Variables and rules are set up first; then Fuzzify passes in each input, and
 * Defuzzify fires the rules and reads one variable.
 */
#include "brain/fuzzy/FuzzyModule.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tanks {

FuzzyModule::NameKey FuzzyModule::NameKey::Of(std::string_view name) {
    NameKey key{name.size(), 0, 0};
    // The two 8-byte pieces may overlap: a name of 10 characters gives bytes 0 to 7 and 2 to 9.
    // Shorter names leave both at zero.
    if (name.size() >= 8) {
        std::memcpy(&key.head, name.data(), 8);
        std::memcpy(&key.tail, name.data() + name.size() - 8, 8);
    }
    return key;
}

bool FuzzyModule::NamedVariable::Matches(const NameKey& wanted, std::string_view query) const {
    if (wanted.size != key.size)
        return false;
    // From 8 to 16 characters the two pieces cover every byte, so comparing them is exact. A 17th
    // character would leave a middle byte unchecked, and shorter names have no pieces, so both
    // compare the text.
    if (wanted.size < 8 || wanted.size > 16)
        return name == query;
    return wanted.head == key.head && wanted.tail == key.tail;
}

FuzzyVariable& FuzzyModule::CreateFLV(std::string_view varName) {
    auto fresh = std::make_unique<FuzzyVariable>();
    FuzzyVariable& stored = *fresh;
    const NameKey key = NameKey::Of(varName);
    for (auto& entry : variables_) {
        if (entry.Matches(key, varName)) {
            // The old variable is kept alive, not destroyed, so that references handed out earlier
            // stay valid.
            replacedVariables_.push_back(std::move(entry.variable));
            entry.variable = std::move(fresh);
            return stored;
        }
    }
    variables_.push_back({std::string(varName), key, std::move(fresh)});
    return stored;
}

void FuzzyModule::AddRule(const FuzzyTerm& antecedent, const FuzzyTerm& consequence) {
    rules_.push_back(std::make_unique<FuzzyRule>(antecedent, consequence));
    // The plan keeps the rule's address, which holds when the list grows because each rule is
    // allocated on its own.
    plan_.Add(*rules_.back());
}

FuzzyVariable& FuzzyModule::Variable(std::string_view name) const {
    const NameKey key = NameKey::Of(name);
    for (const auto& entry : variables_) {
        if (entry.Matches(key, name))
            return *entry.variable;
    }
    throw std::out_of_range("no fuzzy variable named " + std::string(name));
}

void FuzzyModule::Fuzzify(std::string_view nameOfFLV, float val) {
    Variable(nameOfFLV).Fuzzify(val);
}

float FuzzyModule::Defuzzify(std::string_view key, DefuzzifyMethod method) {
    // The plan clears every rule's consequent, then fires every rule, in the order of addition.
    plan_.Fire();
    // Looked up after firing, so an unknown name throws with the rules already fired.
    const FuzzyVariable& variable = Variable(key);
    switch (method) {
        case DefuzzifyMethod::MaxAv:
            return variable.DefuzzifyMaxAv();
        case DefuzzifyMethod::Centroid:
            return variable.DefuzzifyCentroid(NumSamples);
    }
    return 0.0f;
}

}  // namespace tanks
