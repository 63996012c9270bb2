#pragma once
// Sets (or, with nullopt, unsets) an environment variable until destroyed.

#include <optional>
#include <string>

namespace mz::test {

class EnvOverride {
public:
    EnvOverride(std::string name, std::optional<std::string> value);
    // A null value unsets the variable.
    EnvOverride(std::string name, const char* value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace mz::test
