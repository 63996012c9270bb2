/*
 * Takes a snapshot of an instance's root and of the ids of the components in its whole hierarchy,
 * against which later additions can be told apart.
 */
#include "foundation/ObjectPoolReclaim.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace mz {

void ObjectPoolReclaim::Record(GameObject& root, std::shared_ptr<const Template> source) {
    poolTemplate = std::move(source);
    const Transform& t = root.transform();
    originalScale = t.localScale();
    originalRotation = t.localRotation();
    originalLayer = root.layer();
    originalTag = root.tag();
    originalComponents.clear();
    for (const Component* c : root.GetComponentsInChildren<Component>(true))
        originalComponents.push_back(c->InstanceId());
    // IsOriginal does a binary search, which is valid only on sorted ids.
    std::sort(originalComponents.begin(), originalComponents.end());
}

}  // namespace mz
