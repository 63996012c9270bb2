/*
 * Keeps the social network's session, the player's profile and the game server's link in step.
 * Events arrive in HandleEvent, which starts a login, a re-check or a log-out; a login's outcome
 * comes back through the listener methods, and server answers through callbacks guarded by
 * `alive_`. A successful login and a changed friends list both lead to checkExistingUserByFbuid,
 * whose reply either switches the account or delivers the friends. Update drives the two timed
 * jobs, the friends refresh and the repeated log-out.
 */
#include "services/InitFacebookScript.h"

#include <utility>

#include "data/ActionData.h"
#include "data/BuildInfo.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/FriendData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "net/ActionResponse.h"
#include "net/ConnectionManager.h"
#include "services/AchievementsMgr.h"
#include "services/AndroidPlugins.h"

namespace mz {
namespace {

// No social network on this machine.
class NoSocialNetwork : public ISocialNetwork {
public:
    bool IsAvailable() override { return false; }
    void Initialise() override {}
    void LogOut() override {}
    bool IsSessionValid() override { return false; }
    std::string AccessToken() override { return {}; }
    // Answers from inside the call, so a caller has to set its waiting state before it calls
    // LogIn.
    void LogIn(std::span<const std::string_view>, LoginListener* listener) override {
        if (listener) listener->OnLoginFailed("no social network on this computer");
    }
    // Reports an error at once with an empty result; getFriends stops on the error and sends
    // nothing to the server.
    void GraphRequest(const std::string&, GraphCallback callback) override {
        if (callback) callback(std::string("no social network on this computer"), JsonValue());
    }
    void AppInvite(const std::string&, const std::string&) override {}
    void GameRequest(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

class SyncClientServer : public ISocialServer {
public:
    bool IsSynchronized() override {
        return ConnectionManager::Exists() && ConnectionManager::Instance()->IsSynchronized();
    }
    void SendAction(ActionData data, Reply reply) override {
        ConnectionManager::Instance()->SendAction(std::move(data), std::move(reply));
    }
    void ClearHistory(bool regenerateDeviceHash) override {
        ConnectionManager::Instance()->ClearHistory(regenerateDeviceHash);
    }
    void Synchronize() override { ConnectionManager::Instance()->Synchronize(); }
    void RefreshMessages() override { ConnectionManager::Instance()->RefreshMessages(); }
};

// A function-local static is built on first use, so SetNetwork works however early it is called.
// The same holds for server() below.
std::shared_ptr<ISocialNetwork>& network() {
    static std::shared_ptr<ISocialNetwork> installed;
    return installed;
}
std::shared_ptr<ISocialServer>& server() {
    static std::shared_ptr<ISocialServer> installed;
    return installed;
}
// The choice is made on each call, so a server installed later is used from the next call on, and
// installing null brings the sync client back.
ISocialServer& Server() {
    static SyncClientServer fallback;
    return server() ? *server() : fallback;
}

// Without an event manager the event is dropped.
template <class Event>
void Queue(Event e) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(std::move(e));
}
void ShowDialog(const std::string& category) {
    Queue(WindowEvent("FacebookConnectDialog", "Show", category));
    Queue(WindowEvent("SettingsWindow", "Hide"));
}

}  // namespace

void InitFacebookScript::SetNetwork(std::shared_ptr<ISocialNetwork> n) {
    network() = std::move(n);
}
void InitFacebookScript::SetServer(std::shared_ptr<ISocialServer> s) {
    server() = std::move(s);
}
ISocialNetwork& InitFacebookScript::Network() {
    static NoSocialNetwork fallback;
    return network() ? *network() : fallback;
}

bool InitFacebookScript::IsFacebookEnabled() {
    return Network().IsSessionValid() && GameManager::Instance().IsFacebookValid();
}

void InitFacebookScript::InviteFriends() {
    Network().AppInvite(GUIUtils::GetAppStoreURL(), "");
}

void InitFacebookScript::showDialogRequest(const std::string& message, const std::string& to,
                                           const std::string& objectId, const std::string& actionType) {
    if (AndroidPlugins::OnAndroid())
        FacebookDialogs::showGameRequestDialog(message, to, objectId, actionType);
    else
        Network().GameRequest(message, to, objectId, actionType);
}

// Shrinks the caller's own vector. With 53 ids, three random ones are removed, and the remaining
// 50 are marked and joined; an empty vector gives an empty string.
std::string InitFacebookScript::filterRecipients(std::vector<std::string>& recipientIds) {
    while (recipientIds.size() > 50) Utils::GetRandomItemAndRemove(recipientIds);
    std::string joined;
    for (const std::string& id : recipientIds) {
        GameManager::Instance().FacebookRequestSent(id);
        if (!joined.empty()) joined += ',';
        joined += id;
    }
    return joined;
}

void InitFacebookScript::Awake() {
    SafeEventListener::Awake();
    // The first periodic refresh is due a full interval after Awake, not at once.
    nextRefreshFriends_ = Time::realtimeSinceStartup() + REFRESH_FRIENDS_INTERVAL;
    // Registered before checkFacebook, because that queues FacebookEvents which this component
    // handles itself.
    EventManager::Instance()->AddListener(this, FacebookEvent::kEventName);
    checkFacebook();
}

// Replies hold a weak pointer to this flag and test it before they touch `this`. The flag covers
// the time between destruction of the component and release of its memory; after that the weak
// pointer has expired.
void InitFacebookScript::safeDestroyInner() {
    *alive_ = false;
}

void InitFacebookScript::Update() {
    const float now = Time::realtimeSinceStartup();
    if (nextRefreshFriends_ < now) {
        nextRefreshFriends_ = now + REFRESH_FRIENDS_INTERVAL;
        getFacebookFriends();
    }
    // For a log-out sent at 100 s, the first frame after 130 s shows the failure and sends again;
    // the next attempt follows after about 160 s, without a second dialog.
    if (logOutPending_ && nextLogOutRetry_ < now) {
        // Not confirmed in time: say so once, and keep asking until the server answers.
        if (!logOutFailureShown_) {
            logOutFailureShown_ = true;
            Queue(ValueUpdateEvent(ValueUpdateEvent::FACEBOOK, true));
            ShowDialog("DisconnectFailed");
        }
        sendLogOut();
    }
}

// An unregistered player gets nothing. One without a social id gets the startup popup, one with an
// id but no session is logged in again, and one with both has the link checked with the server.
void InitFacebookScript::checkFacebook() {
    if (!MobilePrefs::Instance().IsUserRegistered()) return;
    if (!GameManager::Instance().IsFacebookValid()) {
        GUIUtils::ShowSocialPopup("Startup");
        return;
    }
    if (!Network().IsSessionValid()) {
        reauthorize();
        return;
    }
    Queue(FacebookEvent(FacebookEvent::CHECK_EXISTING));
    // The popup is held back until the queued check is handled; checkExistingUserByFbuid shows it
    // and clears the flag.
    showSocialPopup_ = true;
}

// Drops the old session and initialises the network afresh; the login itself starts when the
// queued event reaches HandleEvent.
void InitFacebookScript::reauthorize() {
    Network().LogOut();
    Network().Initialise();
    Queue(FacebookEvent(FacebookEvent::REAUTHORIZE));
}

void InitFacebookScript::HandleEvent(const IEvent& e) {
    const auto* f = e.As<FacebookEvent>();
    if (!f) return;
    switch (f->type) {
        case FacebookEvent::CHECK_EXISTING:
            // A re-check is not a login by the player, so its reply must not show the "Connected"
            // dialog.
            connectedFacebookCallback_ = false;
            checkExistingUserByFbuid();
            break;
        case FacebookEvent::REGISTER:
        case FacebookEvent::REAUTHORIZE:
            // A login needs a registered and synchronised player, since its result is sent to the
            // server as an action. Otherwise REGISTER gets a dialog, while REAUTHORIZE, which the
            // start-up queues itself, ends silently.
            if (MobilePrefs::Instance().IsUserRegistered() && Server().IsSynchronized()) {
                connectWithFacebook();
            } else if (f->type == FacebookEvent::REGISTER) {
                ShowDialog("NotRegistered");
            }
            break;
        case FacebookEvent::LOG_OUT:
            facebookLogOut();
            break;
        default:
            break;
    }
}

void InitFacebookScript::connectWithFacebook() {
    if (BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_GOOGLE) {
        if (auto* router = dynamic_cast<AchievementsMgr*>(&ServiceHooks::Games())) router->FacebookLogin();
    }
    // Set before LogIn because the network may answer inside the call; set afterwards, that answer
    // would be ignored and the flag would stay on.
    loginWaiting_ = true;
    static constexpr std::string_view kPermissions[] = {Config::FACEBOOK_PERMISSIONS_READ[0],
                                                        Config::FACEBOOK_PERMISSIONS_READ[1]};
    Network().LogIn(kPermissions, this);
}

// Counts only while a login is awaited, so a repeated or unrequested notice does not send the
// token again.
void InitFacebookScript::OnSessionOpened() {
    if (!loginWaiting_) return;
    loginWaiting_ = false;
    // Carried over to the server's reply: "Connected" appears when the server has answered, not
    // when the session opens.
    connectedFacebookCallback_ = true;
    checkExistingUserByFbuid();
}

void InitFacebookScript::OnLoginFailed(std::string_view) {
    if (!loginWaiting_) return;
    loginWaiting_ = false;
    Queue(ValueUpdateEvent(ValueUpdateEvent::FACEBOOK, true));
}

// Sends the current access token so that the server can match it to an account; the reply goes to
// getConnectInfoCallback. Without a session nothing is sent, but a held-back popup is still shown.
void InitFacebookScript::checkExistingUserByFbuid() {
    if (Network().IsSessionValid()) {
        ActionData action;
        action.action = Constants::ACTION_FACEBOOK_UPDATE;
        action.stringParam1 = Network().AccessToken();
        std::weak_ptr<bool> alive = alive_;
        Server().SendAction(std::move(action), [this, alive](const ActionResponse& r) {
            if (alive.lock() && *alive.lock()) getConnectInfoCallback(r);
        });
    }
    if (showSocialPopup_) {
        showSocialPopup_ = false;
        GUIUtils::ShowSocialPopup("Startup");
    }
}

// A reply has two forms: an order to switch to another account, or the friends list as JSON text
// in stringParam2.
void InitFacebookScript::getConnectInfoCallback(const ActionResponse& response) {
    if (connectedFacebookCallback_) {
        ShowDialog("Connected");
        connectedFacebookCallback_ = false;
    }
    if (response.intParam1 == Constants::RESULT_RESYNCHRONIZE) {
        // The social account belongs to another server account, which becomes this
        // device's: only with that account's id and token.
        if (response.longParam1 <= 0 || response.stringParam1.empty()) {
            Log::Warning("social login: an account switch without a user id or token; ignored");
            return;
        }
        // Id and token are stored before the history is cleared and the synchronisation starts, so
        // that it already speaks for the new account. The old account's friends are not processed.
        MobilePrefs::Instance().SetUserId(response.longParam1);
        MobilePrefs::Instance().SetAuthHash(response.stringParam1);
        Server().ClearHistory(true);
        Server().Synchronize();
        return;
    }
    std::vector<FriendData> friends = FriendData::DeserializeList(Json::Deserialize(response.stringParam2));
    // An empty or unreadable list keeps the friends already known.
    if (!friends.empty()) GameManager::Instance().SetFriends(std::move(friends));
    Server().RefreshMessages();
}

void InitFacebookScript::getFacebookFriends() {
    if (!Network().IsSessionValid()) return;
    std::weak_ptr<bool> alive = alive_;
    Network().GraphRequest("/me/friends", [this, alive](const std::optional<std::string>& error, const JsonValue& r) {
        if (alive.lock() && *alive.lock()) getFriends(error, r);
    });
}

// Passes the network's friend ids to the server. An error or a reply without a "data" list sends
// nothing, so that a failed request is not taken for an empty friends list; entries without a
// string id are skipped.
void InitFacebookScript::getFriends(const std::optional<std::string>& error, const JsonValue& result) {
    if (error) return;
    const JsonValue* data = result.Find("data");
    if (!data || !data->IsList()) return;
    ActionData action;
    action.action = Constants::ACTION_FRIENDS_UPDATE;
    for (const JsonValue& element : data->AsList()) {
        const JsonValue* id = element.Find("id");
        if (id && id->IsString()) action.strList.emplace_back(id->AsString());
    }
    std::weak_ptr<bool> alive = alive_;
    Server().SendAction(std::move(action), [this, alive](const ActionResponse& r) {
        // A positive count makes the component ask again, because the friends themselves arrive
        // with the reply to that check.
        if (alive.lock() && *alive.lock() && r.intParam1 > 0) checkExistingUserByFbuid();
    });
}

// Ends the session and clears the id on this device at once, then starts the exchange with the
// server. The pending flag is set before sending, since logOutCallback ignores an answer that
// comes while it is off.
void InitFacebookScript::facebookLogOut() {
    Network().LogOut();
    GameManager::Instance().SetFbuid("");
    logOutPending_ = true;
    logOutFailureShown_ = false;
    sendLogOut();
}

void InitFacebookScript::sendLogOut() {
    // The deadline moves before each sending; otherwise Update would send again on every frame.
    nextLogOutRetry_ = Time::realtimeSinceStartup() + LOG_OUT_RETRY;
    ActionData action;
    action.action = Constants::ACTION_FACEBOOK_LOG_OUT;
    std::weak_ptr<bool> alive = alive_;
    Server().SendAction(std::move(action), [this, alive](const ActionResponse&) {
        if (alive.lock() && *alive.lock()) logOutCallback();
    });
}

void InitFacebookScript::logOutCallback() {
    if (!logOutPending_) return;  // a resent log-out answered twice
    logOutPending_ = false;
    // Cleared again, because a synchronisation that ran before the confirmation can have restored
    // the link.
    GameManager::Instance().SetFbuid("");
    Queue(ValueUpdateEvent(ValueUpdateEvent::FACEBOOK, true));
    ShowDialog("Disconnected");
}

}  // namespace mz
