/*
 * Each constructor here sets only the fields it is given; the rest keep the header's defaults,
 * `animate` false included.
 */
#include "foundation/ValueUpdateEvent.h"

namespace mz {

ValueUpdateEvent::ValueUpdateEvent() : type(ALL) {}

ValueUpdateEvent::ValueUpdateEvent(int changed) : type(changed), animate(true) {}

ValueUpdateEvent::ValueUpdateEvent(int changed, std::string text) : type(changed), sparam(std::move(text)) {}

std::string_view ValueUpdateEvent::GetName() const {
    return kEventName;
}

}  // namespace mz
