/*
 * Stores the paths scene data gives under each key, for components to bind later. A single path is
 * kept as a list of one, so Path and List read the same storage.
 */
#include "engine/toolkit/ScenePaths.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

namespace mz {

void ScenePaths::Read(const ComponentParams& params, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        const DataValue* raw = params.Raw(key);
        if (!raw) continue;
        std::vector<std::string> list;
        if (raw->IsString()) {
            list.emplace_back(raw->AsString());
        } else if (raw->IsArray()) {
            for (const DataValue& item : *raw) {
                if (!item.IsString()) params.Fail("'" + std::string(key) + "' must be a path or a list of paths");
                list.emplace_back(item.AsString());
            }
        } else {
            params.Fail("'" + std::string(key) + "' must be a path or a list of paths");
        }
        // Stored only once the whole value has been read. A key that is present replaces its
        // earlier list, even with an empty one, while an absent key was skipped above and keeps
        // what it had.
        paths_[std::string(key)] = std::move(list);
    }
}

void ScenePaths::Set(std::string_view key, std::string path) {
    paths_[std::string(key)] = {std::move(path)};
}

const std::string& ScenePaths::Path(std::string_view key) const {
    // The result is a reference, so the fallback must outlive the call.
    static const std::string none;
    const auto it = paths_.find(key);
    return it == paths_.end() || it->second.empty() ? none : it->second.front();
}

const std::vector<std::string>& ScenePaths::List(std::string_view key) const {
    static const std::vector<std::string> none;
    const auto it = paths_.find(key);
    return it == paths_.end() ? none : it->second;
}

void ScenePaths::Warn(GameObject& from, std::string_view path) {
    // Objects made from one template share their names: one line for all of them.
    const std::string where = from.HierarchyPath();
    // The first text identifies the warning by object and path, so a different path on the same
    // object is still reported.
    Log::WarningOnce("scene path " + where + " " + std::string(path),
                     where + ": nothing fitting at '" + std::string(path) + "'");
}

}  // namespace mz
