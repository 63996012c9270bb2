/*
 * Snapshots which objects of a hierarchy have their own active flag off, parents before children,
 * so that the same set can be switched off again later.
 */
#include "foundation/ObjectPoolDisable.h"

#include "engine/GameObject.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

void CollectInactive(GameObject& o, std::vector<Ref<GameObject>>& out) {
    if (!o.activeSelf()) out.emplace_back(&o);
    for (const auto& child : o.children()) CollectInactive(*child, out);
}

}  // namespace

void ObjectPoolDisable::Record(GameObject& root) {
    inactiveObjects.clear();
    CollectInactive(root, inactiveObjects);
}

void ObjectPoolDisable::DeactivateRecorded() const {
    // Null references are skipped, so the list needs no pruning.
    for (const auto& ref : inactiveObjects)
        if (ref) Utils::ObjectActive(ref.Get(), false);
}

}  // namespace mz
