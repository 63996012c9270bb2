#pragma once
// How components find the objects their scene data names: the one binder of scene paths
// to references, for the board, the menus and the windows. A path reads as UI bindings
// read it ("Child/Grandchild" below the component's object, "../Sibling" beside it,
// "/Root/Child" from a root); the reference is the object there, or its component of the
// wanted type.
//
// A component reads its keys when it loads (Read), and binds its references when it
// wakes (Bind, BindAll); a key the data leaves out, or an empty path, binds nothing and
// keeps what code set. A path that names nothing, or an object without the wanted
// component, is a fault of the scene data: a warning, once per object and path, and the
// reference is left null.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

class ComponentParams;

class ScenePaths {
public:
    // Reads each key the data has: a path, or a list of paths. Anything else stops the
    // load (ComponentParams::Fail).
    void Read(const ComponentParams& params, std::initializer_list<std::string_view> keys);
    // Sets a key's path from code.
    void Set(std::string_view key, std::string path);

    bool Has(std::string_view key) const { return paths_.contains(key); }
    // The key's (first) path; "" when the data has none.
    const std::string& Path(std::string_view key) const;
    // Every path of the key, in order; empty when the data has none.
    const std::vector<std::string>& List(std::string_view key) const;

    // Sets `ref` from the key's path; nothing to read keeps what `ref` holds.
    template <class T>
    void Bind(GameObject& from, std::string_view key, Ref<T>& ref) const {
        if (const std::string& p = Path(key); !p.empty()) ref = Find<T>(from, p);
    }
    void Bind(GameObject& from, std::string_view key, Ref<GameObject>& ref) const {
        if (const std::string& p = Path(key); !p.empty()) ref = FindObject(from, p);
    }
    // Appends what each path of the key names; paths that name nothing are left out.
    template <class T>
    void BindAll(GameObject& from, std::string_view key, std::vector<Ref<T>>& refs) const {
        for (const std::string& p : List(key)) {
            if constexpr (std::is_same_v<T, GameObject>) {
                if (GameObject* o = FindObject(from, p)) refs.emplace_back(o);
            } else if (T* c = Find<T>(from, p)) {
                refs.emplace_back(c);
            }
        }
    }

    // One path without a key: sets `ref` from it; an empty path keeps what `ref` holds.
    template <class T>
    static void BindPath(Ref<T>& ref, GameObject& from, std::string_view path) {
        if (path.empty()) return;
        if constexpr (std::is_same_v<T, GameObject>)
            ref = FindObject(from, path);
        else
            ref = Find<T>(from, path);
    }
    // One path without a key: null when the path is empty or names nothing fitting.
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

private:
    static void Warn(GameObject& from, std::string_view path);

    std::map<std::string, std::vector<std::string>, std::less<>> paths_;
};

}  // namespace mz
