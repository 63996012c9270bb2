#pragma once
// Companion of every pooled instance: its template and what its root looked like at
// creation, restored when the instance comes back to the pool.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class GameObject;
class Template;

class ObjectPoolReclaim : public Component {
public:
    // Where the instance is in its round trip; a pool never takes one back twice.
    enum class State { InUse, Idle, Discarded };

    std::shared_ptr<const Template> poolTemplate;
    Vector3 originalScale{1.0f};              // local
    Quaternion originalRotation{1, 0, 0, 0};  // local
    int originalLayer = 0;
    std::string originalTag;
    // Instance ids of every component of the instance and its descendants at creation,
    // inactive parts and both companions included (ids are never reused), sorted.
    std::vector<std::int64_t> originalComponents;
    State state = State::InUse;

    void Record(GameObject& root, std::shared_ptr<const Template> source);
    bool IsOriginal(const Component& c) const {
        return std::binary_search(originalComponents.begin(), originalComponents.end(), c.InstanceId());
    }
};

}  // namespace mz
