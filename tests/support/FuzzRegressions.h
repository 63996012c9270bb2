#pragma once
// Inputs that once crashed a fuzz target, kept in fuzz/regressions/<target>/ of the
// source tree: unit tests read each back through the same reader, so the fault stays
// fixed in every build, not only in the fuzz build.

#include <filesystem>
#include <string_view>
#include <vector>

namespace mz::test {

// The files of fuzz/regressions/<target> (the target's name without "fuzz_"), sorted.
std::vector<std::filesystem::path> FuzzRegressions(std::string_view target);

}  // namespace mz::test
