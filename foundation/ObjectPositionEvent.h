#pragma once
// Asks the position answerer configured with `name` for its world position; it
// answers through `callback` at once.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "foundation/IEvent.h"

namespace mz {

class ObjectPositionEvent : public IEvent {
public:
    using Callback = std::function<void(const Vector3& worldPosition)>;
    static constexpr std::string_view kEventName = "ObjectPositionEvent";

    std::string name;
    Callback callback;

    ObjectPositionEvent(std::string answererName, Callback answer);

    std::string_view GetName() const override;
};

}  // namespace mz
