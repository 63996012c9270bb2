#pragma once
// Companion of every pooled instance: the parts that were inactive when the instance
// was created, so that a reused instance looks as a new one would.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;

class ObjectPoolDisable : public Component {
public:
    // Objects of the instance (its root included) whose own active flag was off at creation.
    std::vector<Ref<GameObject>> inactiveObjects;

    // Records from the instance's hierarchy, inactive parts included.
    void Record(GameObject& root);
    // Deactivates the recorded objects again, with everything below them.
    void DeactivateRecorded() const;
};

}  // namespace mz
