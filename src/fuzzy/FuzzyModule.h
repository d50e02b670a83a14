#pragma once
// A small fuzzy inference engine: named linguistic variables and IF-THEN rules.
//
// A rating is one Fuzzify per input variable followed by one Defuzzify of the output
// variable. The degrees live in the sets, so two ratings on one module must not interleave.
// Build it once: CreateFLV, then the sets of each variable (which return the proxies the
// rules are made of), then AddRule.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzzy/FuzzyRule.h"
#include "fuzzy/FuzzyRulePlan.h"
#include "fuzzy/FuzzyVariable.h"

namespace tanks {

enum class DefuzzifyMethod : int { MaxAv = 0, Centroid = 1 };

class FuzzyModule {
public:
    // The number of samples of the centroid (which evaluates NumSamples - 1 points).
    static constexpr int NumSamples = 15;

    FuzzyModule() = default;
    FuzzyModule(const FuzzyModule&) = delete;
    FuzzyModule& operator=(const FuzzyModule&) = delete;

    // A new empty variable stored under varName (replacing one of that name; the replaced
    // variable is kept alive so its proxies stay valid).
    FuzzyVariable& CreateFLV(std::string_view varName);
    void AddRule(const FuzzyTerm& antecedent, const FuzzyTerm& consequence);

    // Fuzzifies val with the variable nameOfFLV. Throws FuzzyValueOutOfRange for a value
    // outside the variable's range and std::out_of_range for an unknown name.
    void Fuzzify(std::string_view nameOfFLV, float val) { Variable(nameOfFLV).Fuzzify(val); }
    // Fires every rule in order and defuzzifies the variable key by method; an unknown
    // method gives 0, an unknown name throws std::out_of_range.
    float Defuzzify(std::string_view key, DefuzzifyMethod method) {
        FuzzyVariable* variable = Find(key);
        if (variable != nullptr && method == DefuzzifyMethod::MaxAv)
            return plan.FireAndDefuzzifyMaxAv(*variable);
        return FireAndDefuzzify(variable, key, method);
    }

    // Makes ready ahead of time what the first MaxAv defuzzification of key would make.
    void Prepare(std::string_view key) {
        if (FuzzyVariable* variable = Find(key))
            plan.Prepare(*variable);
    }

    FuzzyVariable& Variable(std::string_view name) const {
        FuzzyVariable* variable = Find(name);
        if (variable == nullptr)
            ThrowUnknown(name);
        return *variable;
    }
    std::size_t RuleCount() const { return rules.size(); }

private:
    // A name's length and, for names of 8 to 16 characters, its first and last 8 bytes:
    // such names are told apart by two word comparisons.
    struct NameKey {
        std::size_t size;
        std::uint64_t head;
        std::uint64_t tail;
        static NameKey Of(std::string_view name) {
            NameKey key{name.size(), 0, 0};
            if (name.size() >= 8) {
                std::memcpy(&key.head, name.data(), 8);
                std::memcpy(&key.tail, name.data() + name.size() - 8, 8);
            }
            return key;
        }
    };
    struct NamedVariable {
        std::string name;
        NameKey key;
        std::unique_ptr<FuzzyVariable> variable;
        bool Matches(const NameKey& wanted, std::string_view query) const {
            if (wanted.size != key.size)
                return false;
            if (wanted.size < 8 || wanted.size > 16)
                return name == query;
            return wanted.head == key.head && wanted.tail == key.tail;
        }
    };

    // The variable stored under name, or nullptr.
    FuzzyVariable* Find(std::string_view name) const {
        const NameKey wanted = NameKey::Of(name);
        for (const auto& entry : variables) {
            if (entry.Matches(wanted, name))
                return entry.variable.get();
        }
        return nullptr;
    }
    [[noreturn]] static void ThrowUnknown(std::string_view name);
    // Defuzzify's other cases: a centroid, an unknown method or an unknown variable (which
    // is an error only after the rules have fired).
    float FireAndDefuzzify(FuzzyVariable* variable, std::string_view key, DefuzzifyMethod method);

    // A handful of variables: a list searched by name is the fastest map here.
    std::vector<NamedVariable> variables;
    std::vector<std::unique_ptr<FuzzyVariable>> replacedVariables;
    std::vector<std::unique_ptr<FuzzyRule>> rules;
    FuzzyRulePlan plan;
};

}  // namespace tanks
