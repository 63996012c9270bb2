#pragma once
// The sync client on the real stack (HttpManager, libcurl) against the test game server
// on loopback. One server serves the whole test program: its address is written into
// the data directory's deployment override before anything reads the settings, so the
// client finds it the way the game does. Each test starts with a forgotten server.
// Frames advance only once the network has settled (SettleNetwork).

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/AllTournamentsData.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "engine/http/CurlHttpTransport.h"
#include "foundation/Json.h"
#include "net/ConnectionManager.h"
#include "net/HttpManager.h"
#include "tests/gameserver/SettleNetwork.h"
#include "tests/gameserver/TestGameServer.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

// The libcurl transport, watching the requests it starts so that the fixture learns
// when one is abandoned before its reply (a time-out, a restart).
class CountingTransport : public CurlHttpTransport {
public:
    std::shared_ptr<WebRequest> Start(const HttpRequest& outgoing) override {
        std::shared_ptr<WebRequest> request = CurlHttpTransport::Start(outgoing);
        tracked_.push_back(request);
        return request;
    }
    // Requests let go unanswered since the last call. Called right after each poll, the
    // only time requests finish, so a finished one is always seen finished first.
    int TakeAbandoned() {
        int abandoned = 0;
        std::erase_if(tracked_, [&](const std::weak_ptr<WebRequest>& weak) {
            const std::shared_ptr<WebRequest> request = weak.lock();
            if (!request) ++abandoned;
            return !request || request->isDone();
        });
        return abandoned;
    }

private:
    std::vector<std::weak_ptr<WebRequest>> tracked_;
};

// The server of this test program (started by its environment).
TestGameServer& SharedServer();

class LoopbackFixture : public WorldFixture {
protected:
    StoreSandbox store;
    FakeServices services;
    HttpTransportScope<CountingTransport> http;
    TestGameServer& server = SharedServer();
    ConnectionManager* client = nullptr;

    void SetUp() override {
        server.Reset();
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        // A stored first-run profile, read back as the start-up does.
        GameManager::Instance().Init(GameData::Default().Copy(), AllTournamentsData());
        client = ConnectionManager::Instance();
    }
    void TearDown() override {
        server.ReleaseHeld();
        GameManager::ResetForTesting();
    }

    MobilePrefs& prefs() { return MobilePrefs::Instance(); }

    void Settle() {
        SettleNetwork(*http, server, [&] {
            if (http->TakeAbandoned() == 0) return;
            // Its client is gone: a request the server still holds for it must not
            // count as one of the open requests.
            server.ReleaseHeld();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (server.HeldCount() > 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Settle();
            world.Step(kFrame);
        }
    }
    // Frames until the condition holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool Synchronised(int maxFrames = 64 * 120) {
        return RunUntil([&] { return client->IsSynchronized(); }, maxFrames);
    }

    // A restart of the game: the client and the HTTP manager go with their queue and
    // callbacks, the stored preferences are read again from their file.
    void Restart() {
        GameObject& cm = client->gameObject();
        world.Destroy(&cm);
        if (HttpManager::Exists()) world.Destroy(&HttpManager::Instance()->gameObject());
        world.Step(kFrame);
        store.Restart();
        client = ConnectionManager::Instance();
    }

    // A kill of the game between two frames, or (midSave) in the middle of the next
    // frame's save, then a start from what is on disk: nothing after the last whole save
    // survives, requests made since the last poll never leave, and the player state is
    // read again from the stored record. Returns once the server has taken whatever it
    // was still holding.
    void Kill(bool midSave) {
        if (midSave) {
            store.StopNextSaveHalfway();
            Frame();
        }
        store.Die();
        GameObject& cm = client->gameObject();
        world.Destroy(&cm);
        if (HttpManager::Exists()) world.Destroy(&HttpManager::Instance()->gameObject());
        world.Step(kFrame);
        store.Kill();
        server.ReleaseHeld();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.HeldCount() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        GameManager::ResetForTesting();
        MobilePrefs& stored = MobilePrefs::Instance();
        GameData data = GameData::Deserialize(Json::Deserialize(stored.GameDataString()));
        if (!stored.GameDataReadCompletely()) data.isValid = false;
        GameManager::Instance().Init(
            std::move(data), AllTournamentsData::Deserialize(Json::Deserialize(stored.AllTournamentsDataString())));
        client = ConnectionManager::Instance();
    }

    static ActionData Action(int code, int intParam1 = 0) {
        ActionData a;
        a.action = code;
        a.intParam1 = intParam1;
        return a;
    }

    // Requests the server received at one endpoint ("synchronize.php", "actions.php").
    std::vector<TestGameServer::Request> RequestsTo(const std::string& path) const {
        std::vector<TestGameServer::Request> out;
        for (auto& r : server.Requests())
            if (r.path == "/" + path) out.push_back(r);
        return out;
    }
};

}  // namespace mz::test
