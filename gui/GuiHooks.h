#pragma once
// What the window framework and the menus call in subsystems that are not theirs: the
// match board's events, the tutorials, the server-tunable thresholds, and the platform
// services only the menus use (ads, customer support, push registration, the store
// purchase flow, picture downloads, the device's motion sensors). Analytics, the games
// service, the social network and the native dialogs are the data layer's hooks
// (data/ServiceHooks.h), one interface each for the whole game.
// Each is a small interface; its subsystem installs the real one at start-up with the
// matching Set... function. Until then (and whenever null is installed) a desktop
// default answers, doing the least the call promises:
//
//   Board()       the board's BoardEvent on the bus (nothing when no game scene listens).
//   Tutorials()   no tutorial is active; the end-of-game hook does nothing.
//   Params()      the built-in thresholds (rate prompt after 2 games from level 5 and
//                 2 days after a postponement; social offer above level 4 every 2 days;
//                 the wheel every 300 s; interstitials from level 4, every 3 occasions
//                 and 240 s apart).
//   Ads()         no ad network: no interstitial, never a rewarded video.
//   Support()     no support desk: the feedback buttons are hidden.
//   Push()        no push service: nothing registers.
//   Store()       no purchase flow on the desktop: the ticker says the store is not
//                 available, and the caller hears back at once with nothing bought.
//   Pictures()    no download layer: every request fails at once.
//   Motion()      no motion sensors: both accelerations are zero.
// Main thread only. The installed objects are shared: the hook keeps its own reference.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace mz {

class Texture;

// The match board, reached by its event record ("GamePaused", "GameResumed", "QuitGame").
class IBoardService {
public:
    virtual ~IBoardService() = default;
    // trigger: delivered before returning; else queued for the next drain.
    virtual void SendBoardEvent(const std::string& action, int param, bool trigger) = 0;
};

// The tutorials (GUITutorials, GUITutorialCont).
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual bool IsTutorialActive(int tutorialId) = 0;
    // A finished game's result record, as the board handed it over.
    virtual void OnGameEnded(const std::any& result) = 0;
    // A window opened (or rebuilt) and a button pressed, by name, for the tutorials
    // that wait for them; nothing by default.
    virtual void OnWindowOpen(const std::string& /*window*/, int /*param*/) {}
    virtual void OnButtonClick(const std::string& /*button*/, int /*param*/) {}
};

class SyncServerParameters;

// The server-tunable thresholds the menus read (the sync client's ServerParams); the
// defaults are the built-in ones of the Google Play build.
struct MenuServerParams {
    int showRateDelay = 172800;            // s after a postponement
    int showRateFromLevel = 5;             // player level
    int showRateLevelsWonSession = 2;      // finished games in this run
    int openSocialWindowFromLevel = 4;     // the level must be above this
    int openSocialWindowMinTime = 172800;  // s between offers
    int wheelDelayTime = 300;              // s between spins
    int interstitialAdsFromLevel = 4;      // lowest player level
    int interstitialAdsEveryGames = 3;     // occasions between two interstitials
    int interstitialAdsMinTime = 240;      // s between two interstitials, exclusive

    // The values of `s`, the build's own where the builds differ.
    static MenuServerParams From(const SyncServerParameters& s);
};
class IServerParamsService {
public:
    virtual ~IServerParamsService() = default;
    virtual MenuServerParams Params() = 0;
};

// The ad policy (AdsMgr).
class IAdsService {
public:
    // Called at most once, on the main thread, for the video shown: true when it was
    // watched to the end.
    using RewardedVideoCallback = std::function<void(bool wasSuccessful)>;
    virtual ~IAdsService() = default;
    // An interstitial occasion: the policy decides whether one shows.
    virtual void ShowVideoAd() = 0;
    // Asks the ad network to have a rewarded video ready.
    virtual void InitRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    // Plays a rewarded video; `isGameEnd` names the placement (the wheel after a
    // time-out). False when none was ready: then the callback is dropped, never called.
    virtual bool ShowRewardedVideo(RewardedVideoCallback callback, bool isGameEnd) = 0;
};

// Customer support (HelpshiftMgr).
class ISupportService {
public:
    virtual ~ISupportService() = default;
    // Whether this machine can reach support at all (the feedback buttons show).
    virtual bool IsAvailable() = 0;
    virtual void ShowConversation() = 0;
};

// Push registration (GCMMgr, the Amazon registration poll), started by the hub.
class IPushService {
public:
    virtual ~IPushService() = default;
    virtual void StartRegistration() = 0;
};

// The store purchase flow, for coins (Constants::CURRENCY_COINS) or gems. The flow
// reports back exactly once when it closes, whether or not anything was bought (the
// caller reads the wallet again); `done` may be empty. It may report before OpenStore
// returns.
class IStoreService {
public:
    using Done = std::function<void()>;
    virtual ~IStoreService() = default;
    virtual void OpenStore(int currency, Done done) = 0;
};

// Picture downloads (HttpManager.QueueRequestTexture / RemoveQueueItem).
class IPictureService {
public:
    // The picture, or null when the download failed.
    using Callback = std::function<void(std::shared_ptr<Texture> texture)>;
    virtual ~IPictureService() = default;
    // Starts a download of at most maxBytes, answered through the callback on the main
    // thread (possibly before returning); returns the request id (> 0).
    virtual std::int64_t RequestTexture(const std::string& url, float timeoutSeconds, std::size_t maxBytes,
                                        Callback callback) = 0;
    // Drops a pending request: its callback never runs.
    virtual void Remove(std::int64_t requestId) = 0;
};

// The device's motion sensors, in units of g.
class IMotionService {
public:
    virtual ~IMotionService() = default;
    // Acceleration without gravity (gyroscope); zero when there is none.
    virtual Vector3 UserAcceleration() = 0;
    // Raw acceleration, gravity included.
    virtual Vector3 Acceleration() = 0;
};

class GuiHooks {
public:
    GuiHooks() = delete;

    static IBoardService& Board();
    static ITutorialService& Tutorials();
    static IServerParamsService& Params();
    static IAdsService& Ads();
    static ISupportService& Support();
    static IPushService& Push();
    static IStoreService& Store();
    static IPictureService& Pictures();
    static IMotionService& Motion();

    // Each installs `service` (null: the desktop default again) and returns the one it
    // replaces (null when that was the default).
    static std::shared_ptr<IBoardService> SetBoard(std::shared_ptr<IBoardService> s);
    static std::shared_ptr<ITutorialService> SetTutorials(std::shared_ptr<ITutorialService> s);
    static std::shared_ptr<IServerParamsService> SetParams(std::shared_ptr<IServerParamsService> s);
    static std::shared_ptr<IAdsService> SetAds(std::shared_ptr<IAdsService> s);
    static std::shared_ptr<ISupportService> SetSupport(std::shared_ptr<ISupportService> s);
    static std::shared_ptr<IPushService> SetPush(std::shared_ptr<IPushService> s);
    static std::shared_ptr<IStoreService> SetStore(std::shared_ptr<IStoreService> s);
    static std::shared_ptr<IPictureService> SetPictures(std::shared_ptr<IPictureService> s);
    static std::shared_ptr<IMotionService> SetMotion(std::shared_ptr<IMotionService> s);
};

}  // namespace mz
