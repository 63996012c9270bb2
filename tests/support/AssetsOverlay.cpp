/*
 * Mirrors the packaged assets as a folder of symbolic links, at first one level deep, and turns
 * links into real folders only along the path of a file a test changes. Replacing and removing
 * both go through Unlink, which clears the way so that a later write lands in the overlay and not,
 * through a link, in the packaged folder.
 */
#include "tests/support/AssetsOverlay.h"

#include <fstream>
#include <iterator>

#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace mz::test {
namespace {

void LinkChildren(const fs::path& from, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator(from))
        fs::create_symlink(entry.path(), into / entry.path().filename());
}

}  // namespace

AssetsOverlay::AssetsOverlay() {
    LinkChildren(Resources::AssetRoot(), root());
}

fs::path AssetsOverlay::Unlink(const std::string& relative) {
    const fs::path packaged = Resources::AssetRoot();
    fs::path inside;
    const fs::path target = fs::path(relative);
    // Stops before the last part: for "a/b/c.txt" it handles "a" and then "a/b".
    for (auto part = target.begin(); part != target.end() && std::next(part) != target.end(); ++part) {
        inside /= *part;
        const fs::path here = root() / inside;
        if (fs::is_symlink(here)) {
            // Removing a link leaves its target alone; linking the children anew keeps the file's
            // siblings visible.
            fs::remove(here);
            fs::create_directory(here);
            LinkChildren(packaged / inside, here);
        } else if (!fs::exists(here)) {
            fs::create_directory(here);
        }
    }
    const fs::path file = root() / target;
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (fs::is_symlink(file) || fs::exists(file)) fs::remove(file);
    return file;
}

void AssetsOverlay::Replace(const std::string& relative, const std::string& text) {
    std::ofstream(Unlink(relative), std::ios::binary) << text;
}

bool AssetsOverlay::ReplaceInPackaged(const std::string& relative, const std::string& from, const std::string& to) {
    std::string text = Packaged(relative);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    Replace(relative, text);
    return true;
}

void AssetsOverlay::Remove(const std::string& relative) {
    Unlink(relative);
}

std::string AssetsOverlay::Packaged(const std::string& relative) {
    return ReadBytes(Resources::AssetRoot() / relative);
}

}  // namespace mz::test
