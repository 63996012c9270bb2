#pragma once
// The social login: connects the game to the social network, sends the player's access
// token and friends to the game server and applies its answers. Every other part of the
// game asks it to connect, re-check or log out with a FacebookEvent; it answers with the
// ValueUpdateEvent FACEBOOK and the "FacebookConnectDialog" window.
//
// Two faults of the design are mended here:
//   - a log-out is announced as done only once the server confirmed it; until then it is
//     sent again every LOG_OUT_RETRY seconds, and the player is told once that it failed
//     (a lost log-out would let the next synchronisation restore the link);
//   - an account switch without a positive user id or without an auth token is ignored
//     instead of overwriting the stored credentials.
// The access token is never logged.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SafeEventListener.h"
#include "services/SocialNetwork.h"

namespace mz {

class ActionData;
class ActionResponse;

// The game server as the social login reaches it (the sync client).
class ISocialServer {
public:
    using Reply = std::function<void(const ActionResponse&)>;
    virtual ~ISocialServer() = default;
    virtual bool IsSynchronized() = 0;
    // Sent at once; `reply` runs only when the server answered.
    virtual void SendAction(ActionData data, Reply reply) = 0;
    virtual void ClearHistory(bool regenerateDeviceHash) = 0;
    virtual void Synchronize() = 0;
    virtual void RefreshMessages() = 0;
};

class InitFacebookScript : public ComponentOf<InitFacebookScript, SafeEventListener>,
                           private ISocialNetwork::LoginListener {
public:
    static constexpr float REFRESH_FRIENDS_INTERVAL = 1800;  // s of real time
    static constexpr float LOG_OUT_RETRY = 30;               // s of real time without a confirmation
    // The social network's id of the game's life item (FACEBOOK_LIFE_ID), and the
    // player's e-mail address; nothing reads either yet.
    static inline std::string LIFE_ID;
    static inline std::string email;

    // The process's social network and server (null: the desktop's and the sync client).
    static void SetNetwork(std::shared_ptr<ISocialNetwork> network);
    static void SetServer(std::shared_ptr<ISocialServer> server);
    static ISocialNetwork& Network();

    // A valid session and a social id in the profile.
    static bool IsFacebookEnabled();
    // The app-invite dialog with this build's store page.
    static void InviteFriends();
    // The social network's game-request dialog with the four values unchanged (on Android
    // through the plug-in). Its outcome is only logged.
    static void showDialogRequest(const std::string& message, const std::string& to, const std::string& objectId,
                                  const std::string& actionType);
    // At most 50 of the ids (others dropped at random), each marked as invited; joined with ",".
    static std::string filterRecipients(std::vector<std::string>& recipientIds);

    bool logOutPending() const { return logOutPending_; }

protected:
    void Awake() override;
    void Update() override;
    void HandleEvent(const IEvent& e) override;
    void safeDestroyInner() override;

private:
    void checkFacebook();
    void reauthorize();
    void connectWithFacebook();
    void checkExistingUserByFbuid();
    void getConnectInfoCallback(const ActionResponse& response);
    void getFacebookFriends();
    void getFriends(const std::optional<std::string>& error, const JsonValue& result);
    void facebookLogOut();
    void sendLogOut();
    void logOutCallback();

    void OnSessionOpened() override;
    void OnLoginFailed(std::string_view error) override;

    bool showSocialPopup_ = false;
    bool connectedFacebookCallback_ = false;
    bool loginWaiting_ = false;
    float nextRefreshFriends_ = 0;
    bool logOutPending_ = false;
    bool logOutFailureShown_ = false;
    float nextLogOutRetry_ = 0;
    // Replies that arrive after this component is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mz
