#pragma once
// A request to the social login; `type` is compared for equality.

#include <string_view>

#include "foundation/IEvent.h"

namespace mz {

class FacebookEvent : public IEvent {
public:
    static constexpr std::string_view kEventName = "FacebookEvent";

    static constexpr int CHECK_EXISTING = 1;
    static constexpr int REGISTER = 2;
    static constexpr int LOG_OUT = 4;
    static constexpr int REAUTHORIZE = 8;

    int type = 0;

    explicit FacebookEvent(int kind);

    std::string_view GetName() const override;
};

}  // namespace mz
