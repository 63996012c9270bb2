/*
 * Runs the hub's windows in an offscreen menu scene and lets a test drive and inspect them. SetUp
 * installs the recording server and a level 6 profile with the tutorials done; the test then adds
 * its own game data and calls Load, which builds the scene and has the windows refresh. Tap and
 * Update cause changes that may need a Step to take effect, after which the results are read from
 * the objects, the drawn pixels or the recorded actions. The active renderer and the hub server
 * are shared by the whole process, so TearDown gives both back.
 */
#pragma once
// The packaged menu scene with the hub's windows, drawn through the software renderer:
// a recording game server behind the hub's actions, helpers to find objects and texts,
// tap buttons and write pictures (to MZ_SHOT_DIR when it is set).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/MobilePrefs.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIWindow.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScreenBox.h"
#include "windows/HubServer.h"

namespace mz::test {

// Every action the hub hands to the server, in order; replies are given by the test.
class RecordingHubServer : public IHubServer {
public:
    // The reply is stored beside its action and not called, so the hub keeps waiting until a test
    // invokes it.
    struct Sent {
        ActionData action;
        Reply reply;
    };
    std::vector<ActionData> queued;
    std::vector<Sent> sent;
    void Queue(ActionData action) override { queued.push_back(std::move(action)); }
    void Send(ActionData action, Reply reply) override { sent.push_back({std::move(action), std::move(reply)}); }
    // Actions of a code, queued and sent together.
    std::vector<ActionData> Of(int code) const {
        // Queued actions come before sent ones whatever their real order was, so the order of the
        // result is meaningful within one of the two lists, not across them.
        std::vector<ActionData> out;
        for (const auto& a : queued)
            if (a.action == code) out.push_back(a);
        for (const auto& s : sent)
            if (s.action.action == code) out.push_back(s.action);
        return out;
    }
};

class TournamentsHub : public MenuFixture {
protected:
    // At and ScreenOf calculate with these sizes, so they must match the picture the backend
    // draws.
    static constexpr int kW = 720, kH = 1280;
    static constexpr std::int64_t kMe = 777;

    // Must stay declared before the renderer, which takes its raw pointer: members are built in
    // this order and destroyed in reverse, so the backend outlives the renderer.
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(kW, kH);
    RenderSystem renderer{backend.get()};
    std::shared_ptr<RecordingHubServer> server = std::make_shared<RecordingHubServer>();
    std::shared_ptr<IHubServer> previousServer;

    void SetUp() override {
        RegisterGameComponents(ComponentRegistry::Global());
        RenderSystem::SetActive(&renderer);
        previousServer = HubServer::Set(server);
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.userId = kMe;
        profile.level = 6;
        Gm().Init(std::move(profile), AllTournamentsData());
        // With the fish-frenzy tutorial open, the starter window would show instead of the hub.
        // With the starter phase open, ladders of fewer than five players, such as the two-player
        // ones in the row tests, would be replaced by the offline tournament.
        Gm().SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
        Gm().SetTutorialDone(Constants::TUTORIAL_STARTER_END);
    }
    // Runs while the members still exist, so the active renderer is cleared before the object it
    // points to is destroyed.
    void TearDown() override {
        HubServer::Set(previousServer);
        RenderSystem::SetActive(nullptr);
    }

    // Single mode replaces the scene before it, so a test may call this once per case, but object
    // pointers taken earlier must be looked up again. The update is queued after a first step and
    // handled in the steps that follow it.
    void Load() {
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Single)) << world.lastError();
        Step();
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        Step(2);
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Below the window container, inactive objects too.
    GameObject* Win(const std::string& path) const {
        GameObject* root = world.Find("/GUIContainer/GUIWindowContainer");
        Transform* t = root ? root->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    template <class T>
    T* Script(const std::string& window) const {
        GameObject* o = Win(window);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A missing object or component gives a readable marker, so a comparison fails with a message
    // instead of a crash.
    std::string TextAt(GameObject* o) const {
        SpriteText* t = o ? o->GetComponent<SpriteText>() : nullptr;
        return t ? t->Text() : std::string("<no text>");
    }
    std::string WinText(const std::string& path) const { return TextAt(Win(path)); }
    // An object below `o` (rows made from one template share their names).
    static GameObject* Child(GameObject* o, std::string_view path) {
        Transform* t = o ? o->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    static std::string SpriteOf(GameObject* o) {
        auto* s = o ? o->GetComponent<SpriteBase>() : nullptr;
        return s ? s->GetSpriteNameById(s->spriteId()) : std::string("<no sprite>");
    }
    // Taps a button the way the UI camera does.
    void Tap(GameObject* o) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on without the
        // tap.
        ASSERT_NE(o, nullptr);
        auto* item = o->GetComponent<UIItem>();
        ASSERT_NE(item, nullptr) << o->HierarchyPath();
        item->SimulateClick();
    }
    // Asks the window by an event that carries a callback. The event must be delivered within the
    // call, because the lambda writes to a local variable by reference. No answer, or one that is
    // not a bool, counts as not shown.
    bool Shown(const std::string& window) {
        bool shown = false;
        Trigger(WindowEvent(window, "IsShown", [&shown](const std::any& a) {
            if (const bool* b = std::any_cast<bool>(&a)) shown = *b;
        }));
        return shown;
    }
    // The event is queued, so a Step has to follow before its effect can be checked.
    static void Update(int type) { EventManager::Instance()->QueueEvent(ValueUpdateEvent(type)); }
    // Counts recorded window events, not windows that are open now: two Show events for one window
    // give 2.
    int Count(const std::string& name, const std::string& verb) const {
        int n = 0;
        for (const auto& e : windows.Of())
            if (e.name == name && e.action == verb) ++n;
        return n;
    }

    std::vector<std::uint8_t> Draw(const std::string& label) {
        renderer.Render(world);
        int w = 0, h = 0;
        auto px = backend->ReadScreenPixels(w, h);
        if (const char* dir = std::getenv("MZ_SHOT_DIR")) WritePng(std::string(dir) + "/" + label + ".png", px, w, h);
        return px;
    }
    // Rows run from the top with four bytes a pixel: x 100, y 2 starts at byte (2 * 720 + 100) * 4
    // = 6160. The point must lie inside the picture.
    static Color32 At(const std::vector<std::uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // The camera counts y from the bottom and the picture from the top, so a y of 200 becomes 1280
    // - 200 = 1080, ready for At.
    Vector2 ScreenOf(GameObject* o) const {
        Camera* cam = world.Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
        return {s.x, static_cast<float>(kH) - s.y};
    }

    using ScreenBox = test::ScreenBox;
    // Where an object's mesh lands on the screen, through the GUI camera.
    ScreenBox BoxOf(GameObject* o) const {
        return ScreenBox::Of(o, *world.Find("/GUIContainer/GUICamera")->GetComponent<Camera>(), kH);
    }
    static std::string Describe(const ScreenBox& b) { return b.Describe(); }

    // A daily tournament of the given ladder, valid for an hour.
    static std::shared_ptr<DailyTournamentData> Ladder(std::vector<DailyTournamentPlayer> players,
                                                       std::string id = "T1") {
        auto t = std::make_shared<DailyTournamentData>();
        t->tournamentId = std::move(id);
        t->index = 2;
        t->validFrom = kNow - 100;
        t->validTo = kNow + 3600;
        t->levelId = 20007;  // a daily level the start window can play
        t->rewardCoins = 25000;
        t->rewardGems = 40;
        t->rewardPowerupId = 2;
        t->rewardPowerupAmount = 3;
        // The size is read before the move on the next line, which gives the vector's contents
        // away.
        t->numPlayers = static_cast<int>(players.size());
        t->players = std::move(players);
        return t;
    }
    // An empty name turns into one made from the id, such as "Player 42". The defaults of 0 stand
    // for no reward and no places gained.
    static DailyTournamentPlayer Player(int position, std::int64_t id, int score, int level = 5, std::string name = "",
                                        int reward = 0, int diff = 0) {
        DailyTournamentPlayer p;
        p.position = position;
        p.playerId = id;
        p.playerName = name.empty() ? "Player " + std::to_string(id) : name;
        p.playerFbUid = std::string();
        p.level = level;
        p.score = score;
        p.rewardCoins = reward;
        p.diffPosition = diff;
        return p;
    }
};

}  // namespace mz::test
