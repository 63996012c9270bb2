/*
 * Keeps one slot for each outside service the menus call, and supplies the desktop defaults that
 * answer while a slot is empty. A getter passes on its slot's current service, and a setter swaps
 * the service and returns the one it replaced. The defaults let callers use a service without a
 * null check: they do nothing, report that a feature is unavailable, or finish a request at once.
 * MenuServerParams::From translates the sync client's parameters into the menus' own struct.
 */
#include "gui/GuiHooks.h"

#include <utility>

#include "board/BoardEvent.h"
#include "data/ServiceSlot.h"
#include "engine/render/Texture.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "gui/MessageTicker.h"
#include "net/SyncServerParameters.h"

namespace mz {
namespace {

// The board's own event record on the bus; with no game scene nobody listens.
class DesktopBoard : public IBoardService {
public:
    void SendBoardEvent(const std::string& action, int param, bool trigger) override {
        EventManager* bus = EventManager::Instance();
        // The listener check keeps board events from being queued while no board is there to take
        // them; the action is then dropped, not kept for a later board.
        if (!bus || !bus->EventHasListeners(BoardEvent::kEventName)) return;
        if (trigger)
            bus->TriggerEvent(BoardEvent(action, param));
        else
            bus->QueueEvent(BoardEvent(action, param));
    }
};
class DesktopTutorials : public ITutorialService {
public:
    bool IsTutorialActive(int) override { return false; }
    void OnGameEnded(const std::any&) override {}
};
class DesktopParams : public IServerParamsService {
public:
    // Goes through From, so the values come from a default SyncServerParameters and not from the
    // initializers in MenuServerParams.
    MenuServerParams Params() override { return MenuServerParams::From(SyncServerParameters{}); }
};
class DesktopAds : public IAdsService {
public:
    void ShowVideoAd() override {}
    void InitRewardedVideo() override {}
    bool IsRewardedVideoAvailable() override { return false; }
    // False tells the caller that the callback was dropped and will not run, so it must not wait
    // for it.
    bool ShowRewardedVideo(RewardedVideoCallback, bool) override { return false; }
};
class DesktopSupport : public ISupportService {
public:
    bool IsAvailable() override { return false; }
    void ShowConversation() override {}
};
class DesktopPush : public IPushService {
public:
    void StartRegistration() override {}
};
class DesktopStore : public IStoreService {
public:
    void OpenStore(int, Done done) override {
        MessageTicker::ShowMessage(T::_("The store is not available on this computer."));
        // Called before OpenStore returns, so a caller must have its state ready beforehand. An
        // empty done is allowed; LivesCoinsBar passes one.
        if (done) done();
    }
};
class DesktopPictures : public IPictureService {
public:
    std::int64_t RequestTexture(const std::string&, float, std::size_t, Callback callback) override {
        // Incremented before use, so the first id is 1 and 0 is not handed out. The local copy
        // matters if the callback requests another picture: the outer call still returns 1
        // although next_ is already 2.
        const std::int64_t id = ++next_;
        if (callback) callback(nullptr);
        return id;
    }
    // Requests are answered inside RequestTexture, so none is ever pending here.
    void Remove(std::int64_t) override {}

private:
    std::int64_t next_ = 0;
};
class DesktopMotion : public IMotionService {
public:
    Vector3 UserAcceleration() override { return Vector3(0.0f); }
    Vector3 Acceleration() override { return Vector3(0.0f); }
};

// The second type is the default that answers while nothing is installed.
ServiceSlot<IBoardService, DesktopBoard> board;
ServiceSlot<ITutorialService, DesktopTutorials> tutorials;
ServiceSlot<IServerParamsService, DesktopParams> params;
ServiceSlot<IAdsService, DesktopAds> ads;
ServiceSlot<ISupportService, DesktopSupport> support;
ServiceSlot<IPushService, DesktopPush> push;
ServiceSlot<IStoreService, DesktopStore> store;
ServiceSlot<IPictureService, DesktopPictures> pictures;
ServiceSlot<IMotionService, DesktopMotion> motion;

}  // namespace

// Copies each field by hand: a threshold added to the struct keeps its initializer, whatever the
// server says, until it gets a line here.
MenuServerParams MenuServerParams::From(const SyncServerParameters& s) {
    MenuServerParams p;
    p.showRateDelay = s.ShowRateDelay();
    p.showRateFromLevel = s.ShowRateFromLevel();
    p.showRateLevelsWonSession = s.ShowRateLevelsWonSession();
    p.openSocialWindowFromLevel = s.OpenSocialWindowFromLevel();
    p.openSocialWindowMinTime = s.OpenSocialWindowMinTime();
    p.wheelDelayTime = s.WheelDelayTime();
    p.interstitialAdsFromLevel = s.InterstitialAdsFromLevel();
    p.interstitialAdsEveryGames = s.InterstitialAdsEveryGames();
    p.interstitialAdsMinTime = s.InterstitialAdsMinTime();
    return p;
}

// Fetch the service for each use, as the menus do. A kept reference can outlive its object once a
// setter replaces the service and the returned pointer is dropped.
IBoardService& GuiHooks::Board() {
    return board.Get();
}
ITutorialService& GuiHooks::Tutorials() {
    return tutorials.Get();
}
IServerParamsService& GuiHooks::Params() {
    return params.Get();
}
IAdsService& GuiHooks::Ads() {
    return ads.Get();
}
ISupportService& GuiHooks::Support() {
    return support.Get();
}
IPushService& GuiHooks::Push() {
    return push.Get();
}
IStoreService& GuiHooks::Store() {
    return store.Get();
}
IPictureService& GuiHooks::Pictures() {
    return pictures.Get();
}
IMotionService& GuiHooks::Motion() {
    return motion.Get();
}

// Keep the returned pointer to put the previous service back later; a null one restores the
// default.
std::shared_ptr<IBoardService> GuiHooks::SetBoard(std::shared_ptr<IBoardService> s) {
    return board.Set(std::move(s));
}
std::shared_ptr<ITutorialService> GuiHooks::SetTutorials(std::shared_ptr<ITutorialService> s) {
    return tutorials.Set(std::move(s));
}
std::shared_ptr<IServerParamsService> GuiHooks::SetParams(std::shared_ptr<IServerParamsService> s) {
    return params.Set(std::move(s));
}
std::shared_ptr<IAdsService> GuiHooks::SetAds(std::shared_ptr<IAdsService> s) {
    return ads.Set(std::move(s));
}
std::shared_ptr<ISupportService> GuiHooks::SetSupport(std::shared_ptr<ISupportService> s) {
    return support.Set(std::move(s));
}
std::shared_ptr<IPushService> GuiHooks::SetPush(std::shared_ptr<IPushService> s) {
    return push.Set(std::move(s));
}
std::shared_ptr<IStoreService> GuiHooks::SetStore(std::shared_ptr<IStoreService> s) {
    return store.Set(std::move(s));
}
std::shared_ptr<IPictureService> GuiHooks::SetPictures(std::shared_ptr<IPictureService> s) {
    return pictures.Set(std::move(s));
}
std::shared_ptr<IMotionService> GuiHooks::SetMotion(std::shared_ptr<IMotionService> s) {
    return motion.Set(std::move(s));
}

}  // namespace mz
