/*
 * Subscribes to position requests in Start and answers a matching one by running the callback it
 * carries, before HandleEvent returns.
 */
#include "screen/ObjectPositionScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectPositionEvent.h"

namespace mz {

void ObjectPositionScript::Load(const ComponentParams& params) {
    objectName = params.String("objectName", objectName);
}

void ObjectPositionScript::Start() {
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, ObjectPositionEvent::kEventName);
}

void ObjectPositionScript::HandleEvent(const IEvent& e) {
    if (e.GetName() != ObjectPositionEvent::kEventName) return;
    // The cast is unchecked and relies on the name test above.
    const auto& request = static_cast<const ObjectPositionEvent&>(e);
    // Names must match exactly, and a request without a callback is ignored.
    if (request.name != objectName || !request.callback) return;
    request.callback(transform().position());
}

}  // namespace mz
