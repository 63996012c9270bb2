#include "tests/support/TestWorld.h"

#include <fstream>
#include <random>

#include "engine/Resources.h"
#include "engine/Template.h"

namespace mz::test {
namespace {

std::filesystem::path UniqueTempPath(const char* prefix) {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(rd()));
        if (std::filesystem::create_directories(p)) return p;
    }
}

}  // namespace

TempDir::TempDir() : path_(UniqueTempPath("mz-test-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempAssets::TempAssets() : root_(UniqueTempPath("mz-assets-")) {
    previousRoot_ = Resources::AssetRoot();
    Resources::SetAssetRoot(root_);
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
