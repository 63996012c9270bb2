#pragma once
// The game's own usage analytics: every event becomes an analytics action (201) in the
// sync client's queue, so it is batched, kept in the stored history until the server
// acknowledges it and uploaded with the next synchronisation when a batch fails.
//
// Events are grouped into sessions: a new session starts after ANALYTICS_SESSION_MAX_TIME
// seconds without an event, is counted in the player's statistics (`sessions`) and is
// announced by "SessionStart". Events are sent only for registered players with an id
// the server issued (below the generated players' range), never from a debug build; the
// session count rises all the same.
//
// The manager lives on the object "AnalyticsManager", made on first use in the
// persistent scene. The game reaches it through the analytics hook
// (ServiceHooks::Analytics, installed by InstallServices).

#include <string>
#include <string_view>

#include "data/ServiceHooks.h"
#include "engine/Component.h"

namespace mz {

class AnalyticsManager : public ComponentOf<AnalyticsManager> {
public:
    static constexpr int ANALYTICS_SESSION_MAX_TIME = 900;  // s without an event

    // The manager; on first use makes its object and starts the first session. Null
    // while there is no world to hold it.
    static AnalyticsManager* Instance();

    // The first-session start for an existing manager.
    void init();
    void Nop() {}
    void identifyUser() {}

    // The common sender: the event's own parameters in their order, then "session_num"
    // and "level" (a parameter of the event under either name is overwritten in place).
    void sendEventImpl(std::string_view name, IAnalyticsService::Parameters parameters);

    bool initialized() const { return initialized_; }
    const std::string& sessionId() const { return sessionId_; }
    int lastAction() const { return lastAction_; }

    // Registered, with a server-issued id, and not a debug build.
    static bool isEnabled();

protected:
    void Update() override;

private:
    void startSession(bool isFirst);

    bool initialized_ = false;
    int lastAction_ = 0;  // Unix s of the last event sent or session start
    std::string sessionId_;
};

}  // namespace mz
