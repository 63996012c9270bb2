/*
 * Carries one state code over the event bus under a constant routing name.
 */
#include "foundation/ConnectionStateEvent.h"

namespace mz {

ConnectionStateEvent::ConnectionStateEvent(int kind) : type(kind) {}

std::string_view ConnectionStateEvent::GetName() const {
    return kEventName;
}

}  // namespace mz
