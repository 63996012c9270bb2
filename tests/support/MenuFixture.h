#pragma once
// The sandbox of the window framework's tests: a stepped world of 720 x 1280 pixels (the
// 1280 x 2272 design canvas), a fixed clock, fresh stored preferences and player state,
// the data layer's and the window framework's fakes, and a recorder of the WindowEvents
// the bus delivers.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/IEventListener.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/PlayerIconScript.h"
#include "screen/GUIManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FakeServices.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

// Every WindowEvent the bus delivers.
using WindowLog = EventRecorder<WindowEvent>;

class MenuFixture : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;  // Unix s of the fixed clock

    World world{WorldOptions{.steppedClock = true}};
    FixedClock clock{kNow};
    StoreSandbox store;
    FakeServices services;
    GuiFakes gui;
    WindowLog windows;

    MenuFixture() {
        Random::InitState(7);  // the fish school and every other draw repeat
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        InitScript::INITIALIZING = true;  // no bootstrap unless a test asks for it
        T::Reset();
        GUIManager::Clear();
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        PlayerIconScript::ClearCacheForTesting();
        GameData profile = GameData::Default();
        profile.isValid = true;
        GameManager::Instance().Init(std::move(profile), AllTournamentsData());
        windows.Listen();
    }
    ~MenuFixture() override {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        InitScript::INITIALIZING = false;
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        PlayerIconScript::ClearCacheForTesting();
        T::Reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // Steps whole frames for at least `seconds`.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return world.CreateObject(name, parent); }
    static void Trigger(const WindowEvent& e) { EventManager::Instance()->TriggerEvent(e); }
    static void Queue(WindowEvent e) { EventManager::Instance()->QueueEvent(std::move(e)); }
    GameManager& Gm() { return GameManager::Instance(); }
};

}  // namespace mz::test
