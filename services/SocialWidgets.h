#pragma once
// The small pieces of the menus around the social login: the dialog that tells a
// connect's or a log-out's outcome ("FacebookConnectDialog"), the offer to connect
// ("OfferFacebookConnectWindow", in either of two layouts), the decoration of every
// connect button with its diamond reward, the sample rows of the offer, the invite row of
// the challenge tab, and the two scripts of a friend panel. Windows are shown, hidden and
// animated by the window frame on the same object; these add only their texts and
// actions. The texts name no social network by name: "the social network".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class FacebookConnectDialog : public ComponentOf<FacebookConnectDialog, WindowListener> {
public:
    // The outcome categories the social login shows.
    static constexpr const char* kConnected = "Connected";
    static constexpr const char* kDisconnected = "Disconnected";
    static constexpr const char* kNotRegistered = "NotRegistered";
    static constexpr const char* kDisconnectFailed = "DisconnectFailed";

    // The text and icon of a category; an unknown category changes only the icon.
    void initCont(const std::string& type);

    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "mainText", "buttonText", "refreshIcon" (a sprite); "wrap".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void answerShow(const WindowEvent& e) { initCont(e.category); }
    SceneSlots slots_;
};

// The offer's first layout: a title, a text and the connect button.
class OfferFacebookConnectWindow : public ComponentOf<OfferFacebookConnectWindow, WindowListener> {
public:
    static constexpr const char* kName = "OfferFacebookConnectWindow";
    std::string referrer;  // who opened it ("Startup", "LevelDone")

    // The connect button: asks the social login to connect, and closes the offer.
    void ConnectFacebook();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "titleText", "mainText"; "wrap".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void answerShow(const WindowEvent& e) { referrer = e.category; }
    SceneSlots slots_;
};

// A sample row of the offer's leaderboard: a picture, a name and a score.
class FacebookFriendItemFake : public ComponentOf<FacebookFriendItemFake> {
public:
    // `position` is not used.
    void Init(int position, std::int64_t id, const std::string& fbUid, const std::string& name, int score);
    // Parameters (paths): "playerIcon", "nameText", "scoreText".
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
};

// The offer's second layout: what connecting brings, a sample leaderboard of the player
// and two friends, and rays that turn while it is shown.
class OfferFacebookConnect2Window : public ComponentOf<OfferFacebookConnect2Window, WindowListener> {
public:
    static constexpr std::int64_t kSampleScores[3] = {154800, 127400, 97600};
    std::string referrer;

    void ConnectFacebook();
    // Starts the rays' endless turn (once every 15 s).
    void initCont();
    // Stops the rays.
    void hideCont();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "leaderboardText", "scoreText", "coinsText", "giftsText",
    // "giftIcon", "raysBg", and "friends" (a list of three FacebookFriendItemFake rows).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { hideCont(); }
    SceneSlots slots_;
    std::vector<std::string> friendPaths_;
};

// The decoration of a connect button (the holding window's ConnectFacebook does the
// connecting): its texts, and the rays and gift that move while a camera renders it.
class ConnectFacebookButton : public ComponentOf<ConnectFacebookButton> {
public:
    // Parameters (paths): "connectText", and the optional "earnText", "valueText",
    // "raysObj", "giftObj".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    SceneSlots slots_;
};

// The invite row of the challenge tab: its button opens the app-invite dialog.
class FacebookFriendItemInviteScript : public ComponentOf<FacebookFriendItemInviteScript> {
public:
    void InviteFacebook();
    const MessageTable* GetMessageTable() const override;
};

// A friend panel on the desktop layout: hides the friends' container at creation.
class FacebookFriendsDesktopScript : public ComponentOf<FacebookFriendsDesktopScript> {
public:
    float diffX = 0, diffY = 0;  // not read
    // Parameters (paths): "windowCont", "facebookFriendsCont"; "diffX", "diffY".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    SceneSlots slots_;
};

// The same panel on the mobile layout: nothing to do.
class FacebookFriendsMobileScript : public ComponentOf<FacebookFriendsMobileScript> {};

}  // namespace mz
