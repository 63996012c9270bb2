#pragma once
// The record between the board and the windows: a verb, an int parameter and an
// optional answer callback (used by "IsPlay"). Event name "BoardEvent".

#include <functional>
#include <string>
#include <string_view>

#include "foundation/IEvent.h"

namespace mz {

class BoardEvent : public IEvent {
public:
    using Callback = std::function<void(bool)>;
    static constexpr std::string_view kEventName = "BoardEvent";

    std::string action;
    int param = 0;
    Callback callback;

    BoardEvent(std::string action, int param = 0, Callback callback = nullptr)
        : action(std::move(action)), param(param), callback(std::move(callback)) {}

    std::string_view GetName() const override { return kEventName; }
};

}  // namespace mz
