/*
 * Points Resources at a temporary folder for the object's lifetime and puts the earlier root back
 * afterwards.
 */
#include "tests/support/TestWorld.h"

#include <fstream>

#include "engine/Resources.h"
#include "engine/Template.h"

namespace mz::test {
TempAssets::TempAssets() : root_(MakeUniqueTempDir("mz-assets-")) {
    previousRoot_ = Resources::AssetRoot();
    Resources::SetAssetRoot(root_);
    // Cleared here and again at the end, so a template cached under one root is not served under
    // another.
    Template::ClearCache();
}

TempAssets::~TempAssets() {
    Template::ClearCache();
    Resources::SetAssetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::Write(const std::string& relative, const std::string& text) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace mz::test
