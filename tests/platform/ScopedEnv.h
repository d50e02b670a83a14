#pragma once
// Sets an environment variable for one scope and puts the old value back.
#include <cstdlib>
#include <optional>
#include <string>

namespace tanks::testing {

class ScopedEnv {
public:
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        if (const char* previous = std::getenv(variable))
            old = previous;
        if (value != nullptr) {
            ::setenv(variable, value, 1);
        } else {
            ::unsetenv(variable);
        }
    }
    ~ScopedEnv() {
        if (old) {
            ::setenv(name, old->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> old;
};

}  // namespace tanks::testing
