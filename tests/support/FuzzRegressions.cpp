/*
 * Lists the regular files directly inside one target's folder; without MZ_SOURCE_DIR the list is
 * empty.
 */
#include "tests/support/FuzzRegressions.h"

#include <algorithm>
#include <string>

namespace mz::test {

std::vector<std::filesystem::path> FuzzRegressions(std::string_view target) {
    std::vector<std::filesystem::path> files;
#ifdef MZ_SOURCE_DIR
    const std::filesystem::path dir =
        std::filesystem::path(MZ_SOURCE_DIR) / "fuzz" / "regressions" / std::string(target);
    std::error_code ec;
    // With ec, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
#endif
    // Directory iteration order is unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace mz::test
