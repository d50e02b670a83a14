#include "brain/fuzzy/FuzzyModule.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tanks {

namespace {

// Name equality, quick for the short names of the variables: names of 8 to 16 characters
// are compared as two overlapping 8-byte words.
bool SameName(const std::string& stored, std::string_view name) {
    const std::size_t size = name.size();
    if (stored.size() != size)
        return false;
    if (size < 8 || size > 16)
        return stored == name;
    std::uint64_t a[2];
    std::uint64_t b[2];
    std::memcpy(&a[0], stored.data(), 8);
    std::memcpy(&b[0], name.data(), 8);
    std::memcpy(&a[1], stored.data() + size - 8, 8);
    std::memcpy(&b[1], name.data() + size - 8, 8);
    return a[0] == b[0] && a[1] == b[1];
}

}  // namespace

FuzzyVariable& FuzzyModule::CreateFLV(std::string_view varName) {
    auto fresh = std::make_unique<FuzzyVariable>();
    FuzzyVariable& stored = *fresh;
    for (auto& [name, variable] : variables_) {
        if (SameName(name, varName)) {
            replacedVariables_.push_back(std::move(variable));
            variable = std::move(fresh);
            return stored;
        }
    }
    variables_.emplace_back(std::string(varName), std::move(fresh));
    return stored;
}

void FuzzyModule::AddRule(const FuzzyTerm& antecedent, const FuzzyTerm& consequence) {
    rules_.push_back(std::make_unique<FuzzyRule>(antecedent, consequence));
    plan_.Add(*rules_.back());
}

FuzzyVariable& FuzzyModule::Variable(std::string_view name) const {
    for (const auto& [varName, variable] : variables_) {
        if (SameName(varName, name))
            return *variable;
    }
    throw std::out_of_range("no fuzzy variable named " + std::string(name));
}

void FuzzyModule::Fuzzify(std::string_view nameOfFLV, float val) {
    Variable(nameOfFLV).Fuzzify(val);
}

float FuzzyModule::Defuzzify(std::string_view key, DefuzzifyMethod method) {
    // The plan clears every rule's consequent, then fires every rule, in the order of addition.
    plan_.Fire();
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
