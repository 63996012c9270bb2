#pragma once
// The sync client's state on the bus: a request for it (GET_STATE) or the state
// itself. Always queued, never triggered.

#include <string_view>

#include "foundation/IEvent.h"

namespace mz {

class ConnectionStateEvent : public IEvent {
public:
    static constexpr std::string_view kEventName = "ConnectionStateEvent";

    static constexpr int GET_STATE = 1;         // the sync client answers by announcing its state
    static constexpr int STATE_CONNECTED = 2;   // synchronised
    static constexpr int STATE_CONNECTING = 4;  // not synchronised

    int type = 0;

    explicit ConnectionStateEvent(int kind);

    std::string_view GetName() const override;
};

}  // namespace mz
