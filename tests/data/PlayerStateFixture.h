#pragma once
// A sandbox for tests of the player state, the rule lookups and the start-up: a
// stepped world (for the event bus and the timers), a fixed clock, fresh stored
// preferences, fake services, a fresh player state, and recorders of the queued
// ValueUpdateEvents and WindowEvents once the bus has delivered them.
//
// TableSandbox serves the tables from a temporary assets folder instead of the
// packaged ones; either way every test starts with no table loaded.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "foundation/EventManager.h"
#include "foundation/IEventListener.h"
#include "foundation/Json.h"
#include "foundation/T.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

constexpr int kNow = 1700000000;  // Unix s of the fixed clock

// What the bus delivers under the two names the data layer queues.
using EventLog = EventRecorder<ValueUpdateEvent, WindowEvent>;

// The type of each value update recorded, in order.
inline std::vector<int> ValueTypes(const EventLog& log) {
    std::vector<int> types;
    for (const auto& v : log.Of<ValueUpdateEvent>()) types.push_back(v.type);
    return types;
}

// Starts with no table loaded and leaves none loaded.
class TablesReset {
public:
    TablesReset() { Constants::ResetTablesForTesting(); }
    ~TablesReset() { Constants::ResetTablesForTesting(); }
    TablesReset(const TablesReset&) = delete;
    TablesReset& operator=(const TablesReset&) = delete;
};

// The tables from a temporary assets folder: Write("LEVEL_XP_MAP", "{...}") gives
// the resource "Constants_LEVEL_XP_MAP".
class TableSandbox {
public:
    void Write(std::string_view table, const std::string& json) {
        assets_.Write("text/Constants_" + std::string(table) + ".json", json);
    }
    TempAssets& assets() { return assets_; }

private:
    TablesReset reset_;  // before and after the folder swap
    TempAssets assets_;
};

class PlayerStateTest : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    FixedClock clock{kNow};
    StoreSandbox store;
    FakeServices services;
    EventLog events;

    PlayerStateTest() {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        InitScript::INITIALIZING = false;
        T::Reset();
        events.Listen();
    }
    ~PlayerStateTest() override {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        InitScript::INITIALIZING = false;
        T::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Steps one frame so that everything queued so far reaches the recorders.
    std::vector<int> DeliveredValueTypes() {
        Step();
        return ValueTypes(events);
    }
    GameManager& Gm() { return GameManager::Instance(); }
    // The profile as the stored preferences hold it.
    GameData StoredProfile() {
        return GameData::Deserialize(Json::Deserialize(MobilePrefs::Instance().GameDataString()));
    }
};

}  // namespace mz::test
