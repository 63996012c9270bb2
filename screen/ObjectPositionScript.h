#pragma once
// Answers an ObjectPositionEvent for `objectName` with its object's world position, at
// once, to any sender.

#include <string>

#include "foundation/SafeEventListener.h"

namespace mz {

class ObjectPositionScript : public ComponentOf<ObjectPositionScript, SafeEventListener> {
public:
    std::string objectName;

    // Parameters: "objectName".
    void Load(const ComponentParams& params) override;

protected:
    void Start() override;
    void HandleEvent(const IEvent& e) override;
};

}  // namespace mz
