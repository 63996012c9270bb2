#pragma once
// The packaged assets with some files of a test's own, for running the game as a process
// over a damaged or altered installation (MZ_ASSETS=root()). Everything is a link to
// the packaged folder except what the test replaces or removes; the packaged folder
// itself is never touched.

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace mz::test {

class AssetsOverlay {
public:
    AssetsOverlay();

    // Writes <root>/<relative> with `text` in place of the packaged file.
    void Replace(const std::string& relative, const std::string& text);
    // Writes <root>/<relative> as the packaged file with its first `from` made `to`; false
    // (nothing written) when the packaged file has no `from`.
    bool ReplaceInPackaged(const std::string& relative, const std::string& from, const std::string& to);
    // Removes the file from the overlay (the packaged one stays).
    void Remove(const std::string& relative);
    // The packaged file's text.
    static std::string Packaged(const std::string& relative);

    const std::filesystem::path& root() const { return dir_.Path(); }
    // The environment entry that points the game at the overlay.
    std::string Env() const { return "MZ_ASSETS=" + root().string(); }

private:
    // Makes the folders on the way to `relative` real folders of links.
    std::filesystem::path Unlink(const std::string& relative);

    TempDir dir_;
};

}  // namespace mz::test
