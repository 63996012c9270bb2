#pragma once
// A node of a keyframe animator's mirror of its hierarchy: the pose that merged frames
// are baked from, apart from the real objects. Owned by the animator (children by
// their parent); the raw links never outlive it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;
class SpriteBase;

class vVirtualObject {
public:
    vVirtualObject* parent = nullptr;
    std::vector<std::unique_ptr<vVirtualObject>> children;  // in the real child order
    Vector3 position{0.0f};                                 // local
    Quaternion rotation{1, 0, 0, 0};                        // local
    Vector3 scale{1.0f};                                    // local
    std::string name;
    Ref<GameObject> gameObject;  // the real object mirrored
    Ref<SpriteBase> sprite;      // its sprite, or none
};

}  // namespace mz
