/*
 * Carries one request code over the event bus under a constant routing name.
 */
#include "foundation/FacebookEvent.h"

namespace mz {

FacebookEvent::FacebookEvent(int kind) : type(kind) {}

std::string_view FacebookEvent::GetName() const {
    return kEventName;
}

}  // namespace mz
