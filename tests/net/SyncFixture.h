#pragma once
// The sync client against a scripted transport: a stepped world, fresh stored
// preferences, a fixed Unix clock, fake services and a first-run player state. Helpers
// build the server's replies and bring the client to the synchronised state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "foundation/IEventListener.h"
#include "net/ConnectionManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

constexpr int kSyncNow = 1700000000;  // Unix s of the fixed clock

// The connection states the client announces, once the bus delivers them.
using StateLog = EventRecorder<ConnectionStateEvent>;

// The type of each state recorded, in order.
inline std::vector<int> StateTypes(const StateLog& log) {
    std::vector<int> types;
    for (const auto& s : log.Of()) types.push_back(s.type);
    return types;
}

// A synchronisation reply: result, session values, a player record with that user id
// and token, the acknowledged history ids and anything else as extra members.
inline std::string SyncReply(int result, std::int64_t userId, const std::vector<std::int64_t>& history = {},
                             const std::string& sessionId = "sess-1", const std::string& extra = "",
                             const std::string& token = "T0KEN-77") {
    GameData data = GameData::Default();
    data.userId = userId;
    std::string record = data.Serialize();
    record.insert(1, "\"authHash\":\"" + token + "\",");
    std::string ids;
    for (const std::int64_t id : history) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return "{\"result\":" + std::to_string(result) + ",\"sessionId\":\"" + sessionId +
           "\",\"gameSessionId\":9,\"data\":" + record + ",\"localHistory\":[" + ids + "]" + extra + "}";
}

// A batch reply answering the given ids with plain responses.
inline std::string BatchReply(const std::vector<std::int64_t>& ids, int result = 1) {
    std::string responses;
    for (const std::int64_t id : ids)
        responses += (responses.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + "}";
    return "{\"result\":" + std::to_string(result) + ",\"message\":\"\",\"responses\":[" + responses + "]}";
}

class SyncFixture : public WorldFixture {
protected:
    StoreSandbox store;
    FixedClock clock{kSyncNow};
    FakeServices services;
    HttpTransportScope<FakeHttpTransport> http;
    StateLog states;
    ConnectionManager* client = nullptr;

    void SetUp() override {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        // A stored first-run profile, read back as the start-up does.
        GameManager::Instance().Init(GameData::Default().Copy(), AllTournamentsData());
        client = ConnectionManager::Instance();
        states.Listen();
    }
    void TearDown() override {
        EventManager::Instance()->RemoveAllListeners(&states);
        GameManager::ResetForTesting();
    }

    MobilePrefs& prefs() { return MobilePrefs::Instance(); }

    static ActionData Action(int code, int intParam1 = 0) {
        ActionData a;
        a.action = code;
        a.intParam1 = intParam1;
        return a;
    }

    // Stored as registered with a user id and token, as after an earlier run.
    void Registered(std::int64_t userId = 77, const std::string& token = "T0KEN-77") {
        prefs().SetIsUserRegistered(true);
        prefs().SetUserId(userId);
        prefs().SetAuthHash(token);
    }

    // Open requests to one endpoint.
    std::vector<std::size_t> OpenTo(const std::string& endpoint) const {
        std::vector<std::size_t> found;
        for (const std::size_t i : http->Open())
            if (http->sent()[i].outgoing.url.find(endpoint) != std::string::npos) found.push_back(i);
        return found;
    }

    // From a registered player with an empty history to the synchronised state.
    void Synchronised() {
        Registered();
        Step();  // the first step synchronises
        const std::vector<std::size_t> open = OpenTo("synchronize.php");
        ASSERT_EQ(open.size(), 1u);
        http->Reply(open.front(), SyncReply(1, 77));
        Step();
        ASSERT_TRUE(client->IsSynchronized());
    }

    std::vector<std::int64_t> HistoryIds() {
        std::vector<std::int64_t> ids;
        for (const auto& a : prefs().LocalHistory()) ids.push_back(a->id);
        return ids;
    }
};

}  // namespace mz::test
