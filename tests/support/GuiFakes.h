#pragma once
// Recording fakes of the window framework's hooks (gui/GuiHooks.h). GuiFakes installs
// all of them for its lifetime and puts the previous ones back afterwards.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BuildInfo.h"
#include "gui/GuiHooks.h"

namespace mz::test {

class FakeBoard : public IBoardService {
public:
    struct Sent {
        std::string action;
        int param = 0;
        bool trigger = false;
        friend bool operator==(const Sent&, const Sent&) = default;
    };
    std::vector<Sent> sent;
    void SendBoardEvent(const std::string& action, int param, bool trigger) override {
        sent.push_back({action, param, trigger});
    }
};

class FakeTutorials : public ITutorialService {
public:
    std::vector<int> active;
    std::vector<std::any> gamesEnded;
    bool IsTutorialActive(int id) override {
        for (int a : active)
            if (a == id) return true;
        return false;
    }
    void OnGameEnded(const std::any& result) override { gamesEnded.push_back(result); }
    std::vector<std::string> hooks;  // "open:Name" and "click:Name" in order
    void OnWindowOpen(const std::string& window, int) override { hooks.push_back("open:" + window); }
    void OnButtonClick(const std::string& button, int) override { hooks.push_back("click:" + button); }
};

class FakeParams : public IServerParamsService {
public:
    MenuServerParams params;
    MenuServerParams Params() override { return params; }
};

// Rewarded videos: `available` answers the check; each shown video waits in `pending`
// until the test finishes it with Finish(watched).
class FakeAds : public IAdsService {
public:
    int videoAds = 0;
    int rewardedRequests = 0;  // InitRewardedVideo calls
    bool available = true;
    std::vector<bool> shownOutOfTurns;  // placement of each ShowRewardedVideo
    std::vector<RewardedVideoCallback> pending;
    void ShowVideoAd() override { ++videoAds; }
    void InitRewardedVideo() override { ++rewardedRequests; }
    bool IsRewardedVideoAvailable() override { return available; }
    // Nothing ready: false, the callback dropped.
    bool ShowRewardedVideo(RewardedVideoCallback callback, bool isGameEnd) override {
        if (!available) return false;
        shownOutOfTurns.push_back(isGameEnd);
        pending.push_back(std::move(callback));
        return true;
    }
    // Ends the oldest video; false when none is playing.
    bool Finish(bool watched) {
        if (pending.empty()) return false;
        auto cb = std::move(pending.front());
        pending.erase(pending.begin());
        if (cb) cb(watched);
        return true;
    }
    // Lets a pressed wheel spin turn: a release build's wheel waits for its video, which
    // is watched to the end; a debug build's turned on the press, so no video may have
    // been asked for. False when the build's wheel did otherwise.
    bool WatchSpinVideo() { return BuildInfo::IS_DEBUG ? pending.empty() : Finish(true); }
};

class FakeSupport : public ISupportService {
public:
    bool available = true;
    int conversations = 0;
    bool IsAvailable() override { return available; }
    void ShowConversation() override { ++conversations; }
};

class FakePush : public IPushService {
public:
    int registrations = 0;
    void StartRegistration() override { ++registrations; }
};

// Keeps the flow open until the test closes it (Close), optionally having credited
// gems or coins before (the test sets the wallet itself).
class FakeStore : public IStoreService {
public:
    std::vector<int> opened;
    std::vector<Done> pending;
    void OpenStore(int currency, Done done) override {
        opened.push_back(currency);
        pending.push_back(std::move(done));
    }
    // Reports back every open flow once, oldest first.
    void CloseAll() {
        std::vector<Done> open = std::move(pending);
        pending.clear();
        for (Done& d : open)
            if (d) d();
    }
};

// Keeps every request pending until the test answers it.
class FakePictures : public IPictureService {
public:
    struct Request {
        std::string url;
        std::size_t maxBytes = 0;
        Callback callback;
    };
    std::map<std::int64_t, Request> pending;
    std::vector<std::string> requested;  // every address asked for, in order
    std::vector<std::int64_t> removed;
    std::int64_t next = 0;

    std::int64_t RequestTexture(const std::string& url, float, std::size_t maxBytes, Callback callback) override {
        requested.push_back(url);
        pending[++next] = {url, maxBytes, std::move(callback)};
        return next;
    }
    void Remove(std::int64_t id) override {
        removed.push_back(id);
        pending.erase(id);
    }
    // Answers request `id` (null: a failed download).
    void Answer(std::int64_t id, std::shared_ptr<Texture> texture) {
        auto it = pending.find(id);
        if (it == pending.end()) return;
        Callback cb = std::move(it->second.callback);
        pending.erase(it);
        if (cb) cb(std::move(texture));
    }
};

class FakeMotion : public IMotionService {
public:
    Vector3 user{0.0f}, raw{0.0f};
    Vector3 UserAcceleration() override { return user; }
    Vector3 Acceleration() override { return raw; }
};

class GuiFakes {
public:
    std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
    std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
    std::shared_ptr<FakeParams> params = std::make_shared<FakeParams>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeSupport> support = std::make_shared<FakeSupport>();
    std::shared_ptr<FakePush> push = std::make_shared<FakePush>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakePictures> pictures = std::make_shared<FakePictures>();
    std::shared_ptr<FakeMotion> motion = std::make_shared<FakeMotion>();

    GuiFakes() {
        GuiHooks::SetBoard(board);
        GuiHooks::SetTutorials(tutorials);
        GuiHooks::SetParams(params);
        GuiHooks::SetAds(ads);
        GuiHooks::SetSupport(support);
        GuiHooks::SetPush(push);
        GuiHooks::SetStore(store);
        GuiHooks::SetPictures(pictures);
        GuiHooks::SetMotion(motion);
    }
    ~GuiFakes() {
        GuiHooks::SetBoard(nullptr);
        GuiHooks::SetTutorials(nullptr);
        GuiHooks::SetParams(nullptr);
        GuiHooks::SetAds(nullptr);
        GuiHooks::SetSupport(nullptr);
        GuiHooks::SetPush(nullptr);
        GuiHooks::SetStore(nullptr);
        GuiHooks::SetPictures(nullptr);
        GuiHooks::SetMotion(nullptr);
    }
    GuiFakes(const GuiFakes&) = delete;
    GuiFakes& operator=(const GuiFakes&) = delete;
};

}  // namespace mz::test
