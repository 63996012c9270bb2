/*
 * Saves a variable's earlier value, or its absence, and restores that on destruction; overrides of
 * one variable must therefore end in reverse order.
 */
#include "tests/support/EnvOverride.h"

#include <cstdlib>
#include <utility>

namespace mz::test {

EnvOverride::EnvOverride(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied before the change, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) {
        ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

EnvOverride::EnvOverride(std::string name, const char* value)
    : EnvOverride(std::move(name), value ? std::optional<std::string>(value) : std::nullopt) {}

EnvOverride::~EnvOverride() {
    if (old_) {
        ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

}  // namespace mz::test
