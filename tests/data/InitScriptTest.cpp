/*
 * Runs InitScript one frame at a time and checks what it leaves behind: the restored profile, the
 * services called, the request for the menu, the events queued and the frame in which the script's
 * object goes. InitScriptTest installs a scene loader that hands back an operation the test owns,
 * so the test decides when the menu counts as loaded. InitScriptScenes installs no loader and goes
 * through scene files instead. DataServices covers the translation and identifier hooks. Loader
 * and hooks are static and outlast a test, so the fixtures that set them clear them in their
 * destructors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/DataComponents.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "data/MobilePrefs.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "foundation/T.h"
#include "tests/data/PlayerStateFixture.h"

namespace mz {
namespace {

using C = Constants;

// A stored profile of a player who has played the first game.
void StoreReturningPlayer() {
    GameData data = GameData::Default();
    data.tutorialsDone = {C::TUTORIAL_FIRST_GAME};
    data.coins = 321;
    // The start-up restores the profile from this string, so a test has to call this before
    // Launch().
    MobilePrefs::Instance().SetGameDataString(Json::Serialize(data));
}

// The start-up with a menu load that the test completes by hand.
class InitScriptTest : public test::PlayerStateTest {
protected:
    std::vector<std::string> requested;
    // One operation shared by test and script: the loader hands out this very object, so setting
    // its fields here is what the script sees in its next frame.
    std::shared_ptr<AsyncOperation> menuLoad = std::make_shared<AsyncOperation>();
    // Reads as false once the object is destroyed, which is how the tests notice that the script
    // has gone.
    Ref<GameObject> object;

    InitScriptTest() {
        InitScript::SetSceneLoader([this](std::string_view name) {
            requested.emplace_back(name);
            return menuLoad;
        });
    }
    // The loader's lambda holds a pointer to this fixture, so it is taken out before the members
    // it writes to are gone.
    ~InitScriptTest() override { InitScript::SetSceneLoader(nullptr); }

    void Launch() {
        object = Ref<GameObject>(GameObject::Create("InitScript"));
        object->AddComponent<InitScript>();
        Step();  // the script's start
    }
    // Only marks the operation as done; nothing reacts until the following Step().
    void FinishMenuLoad() {
        menuLoad->isDone = true;
        menuLoad->progress = 1.0f;
    }
    // Gives each window event as "name/action", for example "StartGame/Call", in the order of
    // delivery. The animate flag is left out, so a test that cares about it looks at the event
    // itself.
    std::vector<std::string> WindowEvents() const {
        std::vector<std::string> out;
        for (const auto& w : events.Of<WindowEvent>()) out.push_back(w.name + "/" + w.action);
        return out;
    }
};

TEST_F(InitScriptTest, FreshInstallRestoresSynchronisesAndStartsLoadingTheMenu) {
    // Set to active first, so that the check for inactive below shows a change made by the launch
    // and not just the initial state.
    GameUtils::SetGameActive(true);
    Step();
    events.Clear();
    Launch();

    EXPECT_TRUE(InitScript::INITIALIZING);
    EXPECT_EQ(services.windows->clearCalls, 1);
    EXPECT_EQ(services.connection->synchronizeCalls, 1);
    EXPECT_EQ(services.social->initCalls, 1);
    EXPECT_EQ(requested, (std::vector<std::string>{"menu"}));
    EXPECT_FALSE(GameUtils::GameActive());
    EXPECT_EQ(Gm().Lives(), C::MAX_LIVES) << "the first-run profile";
    EXPECT_EQ(Gm().Level(), 1);
    EXPECT_FALSE(Gm().IsProfileOnHold());
    EXPECT_EQ(MobilePrefs::Instance().AllTournamentsDataString(), AllTournamentsData().Serialize())
        << "the empty tournament state is stored at once";
    // Queued events are delivered a frame later, so the two value updates of the launch can be
    // compared only after another step.
    Step();
    EXPECT_EQ(ValueTypes(events), (std::vector<int>{ValueUpdateEvent::ALL, ValueUpdateEvent::LIVES}));
}

TEST_F(InitScriptTest, WaitsAsLongAsTheMenuIsNotLoaded) {
    Launch();
    Step(200);
    EXPECT_TRUE(object);
    EXPECT_TRUE(InitScript::INITIALIZING);
    EXPECT_EQ(services.analytics->ensureStartedCalls, 0);
    EXPECT_TRUE(events.Of<WindowEvent>().empty());
}

TEST_F(InitScriptTest, NewPlayerIsSentToTheFirstGameAndTheScriptGoesAboutAFifthOfASecondLater) {
    Launch();
    Step();
    events.Clear();
    FinishMenuLoad();
    Step();  // the frame in which the load is done
    EXPECT_EQ(services.analytics->ensureStartedCalls, 1);
    Step();  // the bus delivers what that frame queued
    EXPECT_EQ(ValueTypes(events), (std::vector<int>{ValueUpdateEvent::ALL}));
    EXPECT_EQ(WindowEvents(), (std::vector<std::string>{"TournamentsStarter/Hide", "StartGame/Call"}));
    EXPECT_FALSE(events.Of<WindowEvent>()[0].animate);

    // Two 0.1 s timers on the global frame timer: gone after a little more than 0.2 s.
    int frames = 1;
    // The count starts at 1 for the step that delivered the events, and leaves out the frame in
    // which the load was handled. The cap of 64 ends the loop if the object stays, and the check
    // after it then fails.
    while (object && frames < 64) {
        EXPECT_TRUE(InitScript::INITIALIZING);
        Step();
        ++frames;
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(InitScript::INITIALIZING);
    EXPECT_GE(frames * test::kFrame, 0.2f);
    EXPECT_LE(frames * test::kFrame, 0.3f);

    Step(10);
    EXPECT_EQ(services.analytics->ensureStartedCalls, 1) << "the load is handled once";
    EXPECT_EQ(ValueTypes(events).size(), 1u);
}

TEST_F(InitScriptTest, ReturningPlayerIsRestoredAndTheScriptGoesInTheFrameTheMenuLoads) {
    StoreReturningPlayer();
    Launch();
    EXPECT_EQ(Gm().Coins(), 321);
    EXPECT_TRUE(Gm().IsTutorialDone(C::TUTORIAL_FIRST_GAME));
    Step(3);
    events.Clear();

    FinishMenuLoad();
    Step();
    // No timers here: one step after the load is done the flag is down and the object gone, where
    // a new player's script lingers for two timers.
    EXPECT_FALSE(InitScript::INITIALIZING);
    EXPECT_EQ(services.analytics->ensureStartedCalls, 1);
    EXPECT_FALSE(object) << "removed at the end of that frame";
    Step();
    EXPECT_EQ(ValueTypes(events), (std::vector<int>{ValueUpdateEvent::ALL}));
    EXPECT_TRUE(events.Of<WindowEvent>().empty());
}

TEST_F(InitScriptTest, DamagedStoredProfileIsKeptWhileTheGameStarts) {
    // The text is valid JSON, but tutorialsDone is an object where a list belongs. That is enough
    // to put the profile on hold: play starts with default lives while the stored text stays as it
    // was.
    const std::string damaged = R"({"userId":8,"level":30,"tutorialsDone":{"a":1}})";
    MobilePrefs::Instance().SetGameDataString(damaged);
    Launch();
    EXPECT_TRUE(Gm().IsProfileOnHold());
    EXPECT_EQ(Gm().Lives(), C::MAX_LIVES);
    EXPECT_EQ(MobilePrefs::Instance().GameDataString(), damaged);
    EXPECT_EQ(services.connection->synchronizeCalls, 1) << "the server's copy is asked for";
}

// The real world's background load of a scene file, from the packaged start-up scene
// down to the menu.
class InitScriptScenes : public test::PlayerStateTest {
protected:
    test::TempAssets assets;
};

TEST_F(InitScriptScenes, StartupSceneLoadsTheMenuAdditivelyAndRemovesItsScript) {
    // The scene file names its component by type, so the types are registered before the scene is
    // loaded.
    RegisterEngineComponents(ComponentRegistry::Global());
    RegisterDataComponents(ComponentRegistry::Global());
    assets.Write("scenes/startup.json", R"({"objects": [{"name": "Boot", "components": [{"type": "InitScript"}]}]})");
    assets.Write("scenes/menu.json", R"({"objects": [{"name": "MenuRoot"}]})");
    StoreReturningPlayer();

    ASSERT_TRUE(world.LoadScene("startup", LoadSceneMode::Additive)) << world.lastError();
    Step();  // start: the menu is asked for
    EXPECT_TRUE(InitScript::INITIALIZING);
    EXPECT_EQ(world.Find("MenuRoot"), nullptr);
    Step();  // the load completes, then the script reacts and goes
    EXPECT_NE(world.Find("MenuRoot"), nullptr);
    EXPECT_NE(world.GetScene("startup"), nullptr) << "the start-up scene stays loaded";
    EXPECT_EQ(world.Find("Boot"), nullptr);
    EXPECT_FALSE(InitScript::INITIALIZING);
}

// The hooks that start-up fills for the foundation library.
class DataServices : public test::PlayerStateTest {
protected:
    ~DataServices() override {
        // Sources go first and T::Reset() last, so that the next test does not inherit a language
        // chosen from this test's table.
        T::SetTranslationsSource({});
        T::SetDeviceLanguageSource({});
        HashGenerator::SetProfileSource({});
        T::Reset();
    }
};

TEST_F(DataServices, TranslatorUsesTheTranslationsTableAndTheNativeLanguage) {
    test::TableSandbox tables;
    tables.Write("TRANSLATIONS", R"({
        "1": {"id": 1, "codeAndroid": "en", "translations": []},
        "2": {"id": 2, "codeAndroid": "de", "translations": [{"original": "Team Red", "translated": "Team Rot"}]}})");
    InstallDataServices();
    services.native->language = "de_DE";
    // Makes the translator choose its language again after the change above. "de_DE" then matches
    // the row with the code "de", which is language 2.
    T::Reset();
    EXPECT_EQ(T::CurrentLanguage(), 2);
    EXPECT_EQ(GameUtils::GetTeamName(C::TEAM_BATTLE_TEAM_RED), "Team Rot");

    // No row has the code "pt", so English is used; its row has no translations, and the original
    // text comes back.
    services.native->language = "pt_BR";
    T::Reset();
    EXPECT_EQ(T::CurrentLanguage(), C::LANGUAGE_ENGLISH);
    EXPECT_EQ(GameUtils::GetTeamName(C::TEAM_BATTLE_TEAM_RED), "Team Red");
}

TEST_F(DataServices, SeededIdentifiersDependOnThePlayerState) {
    InstallDataServices();
    GameData data;
    data.isValid = true;
    data.coins = 10;
    Gm().Init(data, {});
    const std::string first = HashGenerator::GenerateFromSeed();
    EXPECT_EQ(HashGenerator::GenerateFromSeed(), first) << "same profile, same frame";
    // One coin more within the same frame is enough for another identifier, so the difference
    // comes from the profile and not from the time.
    Gm().SetCoins(11);
    EXPECT_NE(HashGenerator::GenerateFromSeed(), first);
}

}  // namespace
}  // namespace mz
