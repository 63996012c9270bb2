#pragma once
// Source-to-copy pairs of one cloned hierarchy, so that copied components can point
// their references at the copies instead of the originals.

#include <unordered_map>

#include "engine/Object.h"

namespace mz {

class CloneMap {
public:
    void Add(const Object* source, Object* copy) { map_[source] = copy; }
    // The copy of `source` when it was part of the cloned hierarchy, else `source`.
    template <class T>
    Ref<T> Map(const Ref<T>& source) const {
        auto it = map_.find(source.Get());
        return it == map_.end() ? source : Ref<T>(static_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace mz
