/*
 * Stores the answerer's name and the callback by move, and reports one constant event name.
 */
#include "foundation/ObjectPositionEvent.h"

namespace mz {

ObjectPositionEvent::ObjectPositionEvent(std::string answererName, Callback answer)
    : name(std::move(answererName)), callback(std::move(answer)) {}

std::string_view ObjectPositionEvent::GetName() const {
    return kEventName;
}

}  // namespace mz
