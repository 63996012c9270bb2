#pragma once
// Read-only access to the packaged assets folder.
//
// The folder is found, in order: the root set with SetAssetRoot; the MZ_ASSETS
// environment variable; next to the executable, <exe dir>/../assets in the build
// tree and <exe dir>/../share/marlop-zennik/assets in the install tree.
// Names come from data files, so absolute paths and ".." components are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mz {

class Resources {
public:
    // The folder assets are read from; empty when none was found.
    static std::filesystem::path AssetRoot();
    // Overrides the folder; an empty path goes back to MZ_ASSETS and discovery.
    static void SetAssetRoot(std::filesystem::path root);

    // The path of an existing asset below the root, or nullopt for a missing asset
    // or a name that would leave the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    // The whole file as bytes, or nullopt when it is missing or unreadable.
    static std::optional<std::string> ReadFile(std::string_view relativePath);
    // A packaged text asset by name ("Constants_LEVELS"), stored as text/<name>.json
    // or text/<name>.txt. Missing: empty text and a debug line.
    static std::string LoadText(std::string_view name);
};

}  // namespace mz
