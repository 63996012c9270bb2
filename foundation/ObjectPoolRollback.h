#pragma once
// A one-shot record of one object's state inside a pooled instance, set by
// ObjectPool::MarkRollback and played back at the next Reclaim, after which it
// removes itself.

#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class ObjectPoolRollback : public Component {
public:
    Vector3 originalPosition{0.0f};           // local
    Quaternion originalRotation{1, 0, 0, 0};  // local
    Vector3 originalScale{1.0f};              // local
    int originalLayer = 0;
    std::string originalTag;
    // Instance ids of the object's own components when the mark was set, this one included.
    std::unordered_set<std::int64_t> originalComponents;
    float psSize = 0;   // the particle system's start size
    float psSpeed = 0;  // the particle system's start speed

    // Records the object's state now and starts its particle system, if any.
    void Record();
    // Restores the recorded state, destroys at once the components added since, resets
    // the particle system, and removes this record at the end of the frame.
    void Rollback();

private:
    bool hasParticles_ = false;  // the object had a particle system when recorded
};

}  // namespace mz
