#pragma once
// How the menu's components find the objects their scene data names: a path as UI
// bindings read it ("" the own object, "Child/Grandchild" below it, "../Sibling" beside
// it, "/Root/Child" from a root), then the component wanted on that object.

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

class SceneRefs {
public:
    // Null when the path is empty. A path that names nothing, or an object without
    // the component, is a fault of the scene data: logged as a warning.
    template <class T>
    static T* Find(GameObject& from, std::string_view path) {
        if (path.empty()) return nullptr;
        GameObject* o = UIBinding::ResolvePath(from, path);
        T* found = o ? o->GetComponent<T>() : nullptr;
        if (!found) Warn(from, path);
        return found;
    }
    static GameObject* FindObject(GameObject& from, std::string_view path) {
        if (path.empty()) return nullptr;
        GameObject* o = UIBinding::ResolvePath(from, path);
        if (!o) Warn(from, path);
        return o;
    }

    // Sets `ref` from the path; an empty path keeps what the ref holds (set by code).
    template <class T>
    static void Bind(Ref<T>& ref, GameObject& from, std::string_view path) {
        if (!path.empty()) ref = Find<T>(from, path);
    }
    static void Bind(Ref<GameObject>& ref, GameObject& from, std::string_view path) {
        if (!path.empty()) ref = FindObject(from, path);
    }

private:
    static void Warn(GameObject& from, std::string_view path) {
        Log::Warning(from.HierarchyPath() + ": nothing fitting at '" + std::string(path) + "'");
    }
};

}  // namespace mz
