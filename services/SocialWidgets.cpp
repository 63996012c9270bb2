/*
 * Fills in the texts of the social login's dialog, offers, connect button and friend rows, and
 * turns their clicks into queued events. Widgets with slots_ read their child paths in Load and
 * reach the children through them afterwards, so Load has to run before Awake or Init. Windows get
 * Show and Hide through a verb table and clicks through a message table; both tables are static
 * and shared by the instances of a class. The two offer layouts connect through the same
 * AskToConnect, and the second layout shares its ray helpers with the connect button.
 */
#include "services/SocialWidgets.h"

#include <utility>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/GiftIconAnimator.h"
#include "gui/PlayerIconScript.h"
#include "services/InitFacebookScript.h"

namespace mz {
namespace {

using Ease = vEasing::EaseType;

// The rays behind an offer or a connect button: one turn every 15 s, without end.
void TurnRays(GameObject* rays) {
    // Null stands for a scene without rays, as their path is optional on the connect button.
    if (!rays) return;
    // A turn still running is stopped first; otherwise a second Show without a Hide would leave
    // two queues turning the same object.
    vQueue::Stop(rays);
    vTween::Stop(rays);
    vQueue* q = vQueue::AddQueue(rays, true);
    // The turn ends at 360, the same angle as 0, and keeps a linear speed, so the repeat shows no
    // jump.
    q->AddTween(rays, vTweenParams::BuildF(0, 360, 15, Ease::linear, "raysRotationZ"), 15);
}
void StopRays(GameObject* rays) {
    if (!rays) return;
    // The angle is not reset here; the next TurnRays names 0 as its start.
    vQueue::Stop(rays);
    vTween::Stop(rays);
}

// The events are queued, the request to register before the Hide. The Hide goes to
// OfferFacebookConnectWindow::kName from either layout, so the second layout has to be open under
// that same name.
void AskToConnect() {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->QueueEvent(FacebookEvent(FacebookEvent::REGISTER));
    bus->QueueEvent(WindowEvent(OfferFacebookConnectWindow::kName, "Hide"));
}

}  // namespace

// --- the outcome dialog ------------------------------------------------------------------

void FacebookConnectDialog::Load(const ComponentParams& params) {
    // These names are the keys Awake and initCont use, so a rename has to be made in both places.
    slots_.Load(params, {"mainText", "buttonText", "refreshIcon"});
}

// Only the button's label is fixed. The main text and the icon depend on the category of the event
// and wait for a Show.
void FacebookConnectDialog::Awake() {
    SafeEventListener::Awake();
    slots_.Text(gameObject(), "buttonText", T::_("OK"));
    ListenToWindowEvents();
}

// The table holds member pointers and no instance, so one copy, built at the first call, serves
// every dialog.
const WindowVerbs* FacebookConnectDialog::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<FacebookConnectDialog>({
        {"Show", &FacebookConnectDialog::answerShow},
    });
    return &verbs;
}

void FacebookConnectDialog::initCont(const std::string& type) {
    // Set before the category is checked: anything but kConnected gets the cancel icon, a
    // successful "Disconnected" included.
    slots_.Sprite(gameObject(), "refreshIcon", type == kConnected ? "button_ok" : "button_cancel");
    std::string text;
    if (type == kConnected) {
        text =
            "Successfully connected to the social network! The game will now sync on all of your devices "
            "connected to it.";
    } else if (type == kDisconnected) {
        text = "Disconnected from the social network";
    } else if (type == kNotRegistered) {
        text =
            "Your game isn't synced with our server yet. Please go online and wait a few minutes before trying "
            "to connect Marlop Zennik to the social network.";
    } else if (type == kDisconnectFailed) {
        // The server has not confirmed a log-out: the social login keeps sending it.
        text = "Could not disconnect from the social network yet. The game keeps trying while you are online.";
    } else {
        // An unknown category leaves the main text of the previous Show in place.
        return;
    }
    // The English sentence is what T::_ receives, so rewording a branch also changes what its
    // translation is looked up by.
    slots_.Text(gameObject(), "mainText", T::_(text));
}

// --- the offer, first layout -------------------------------------------------------------

void OfferFacebookConnectWindow::Load(const ComponentParams& params) {
    slots_.Load(params, {"titleText", "mainText"});
}

// This layout's texts do not depend on the event, so they are written once here, and a Show only
// records the referrer.
void OfferFacebookConnectWindow::Awake() {
    SafeEventListener::Awake();
    slots_.Text(gameObject(), "titleText", T::_("Play With Friends!"));
    slots_.Text(gameObject(), "mainText",
                T::_("Want to play with friends and get FREE lives? Connect with the social network and have more "
                     "fun!"));
    ListenToWindowEvents();
}

const MessageTable* OfferFacebookConnectWindow::GetMessageTable() const {
    using W = OfferFacebookConnectWindow;
    // The method is reached by the string, not by its C++ name, so the string must stay the same
    // as the message the button sends.
    static const MessageTable table =
        MessageTable::Of<W>({MessageTable::Entry<W>("ConnectFacebook", &W::ConnectFacebook)});
    return &table;
}

const WindowVerbs* OfferFacebookConnectWindow::GetWindowVerbs() const {
    // With no entry for Hide, closing this layout runs no method of this class.
    static const WindowVerbs verbs = WindowVerbs::Of<OfferFacebookConnectWindow>({
        {"Show", &OfferFacebookConnectWindow::answerShow},
    });
    return &verbs;
}

void OfferFacebookConnectWindow::ConnectFacebook() {
    AskToConnect();
}

// --- the offer's sample rows -------------------------------------------------------------

void FacebookFriendItemFake::Load(const ComponentParams& params) {
    slots_.Load(params, {"playerIcon", "nameText", "scoreText"});
}

void FacebookFriendItemFake::Init(int, std::int64_t id, const std::string& fbUid, const std::string& name, int score) {
    // Without a PlayerIconScript at the path the row still gets its name and score.
    if (auto* icon = slots_.Get<PlayerIconScript>(gameObject(), "playerIcon")) icon->Init(id, fbUid, "");
    slots_.Text(gameObject(), "nameText", name);
    slots_.Text(gameObject(), "scoreText", T::FormatNumber(score));
}

// --- the offer, second layout ------------------------------------------------------------

void OfferFacebookConnect2Window::Load(const ComponentParams& params) {
    slots_.Load(params, {"leaderboardText", "scoreText", "coinsText", "giftsText", "giftIcon", "raysBg"});
    // If no list comes back, friendPaths_ stays as it was, empty at first, and Awake then fills no
    // rows.
    if (auto paths = params.Strings("friends", "friends must be a list of paths")) friendPaths_ = std::move(*paths);
}

void OfferFacebookConnect2Window::Awake() {
    SafeEventListener::Awake();
    GameObject& me = gameObject();
    slots_.Text(me, "leaderboardText", T::_("Tournaments"));
    slots_.Text(me, "scoreText", T::_("Challenge your friends"));
    // Translated first and formatted second: with the number already in it, the text would no
    // longer be the one to look up. A translation has to keep the single %d.
    slots_.Text(me, "coinsText", Sprintf::s(T::_("Get %d Diamonds!"), Constants::FACEBOOK_CONNECT_GEMS));
    slots_.Text(me, "giftsText", T::_("Save your progress!"));
    // ids, names and kSampleScores run in step: index 0 is the player with 154800, index 1 is
    // "Friend 1" with 127400.
    const std::int64_t ids[3] = {GameManager::Instance().UserId(), Constants::USER_RANDOM1, Constants::USER_RANDOM2};
    const std::string names[3] = {T::_("Me!"), T::_("Friend 1"), T::_("Friend 2")};
    // Ends at the shorter of the two lists: two paths fill two rows, and a fourth path is ignored.
    // A path without a row script is skipped, and the rows after it keep their own sample.
    for (std::size_t i = 0; i < friendPaths_.size() && i < 3; ++i) {
        if (auto* row = ScenePaths::Find<FacebookFriendItemFake>(me, friendPaths_[i]))
            row->Init(static_cast<int>(i), ids[i], "", names[i], static_cast<int>(kSampleScores[i]));
    }
    ListenToWindowEvents();
}

const MessageTable* OfferFacebookConnect2Window::GetMessageTable() const {
    using W = OfferFacebookConnect2Window;
    static const MessageTable table =
        MessageTable::Of<W>({MessageTable::Entry<W>("ConnectFacebook", &W::ConnectFacebook)});
    return &table;
}

const WindowVerbs* OfferFacebookConnect2Window::GetWindowVerbs() const {
    // Unlike the first layout this one answers Hide as well, because its rays would otherwise go
    // on turning after it closes.
    static const WindowVerbs verbs = WindowVerbs::Of<OfferFacebookConnect2Window>({
        {"Show", &OfferFacebookConnect2Window::answerShow},
        {"Hide", &OfferFacebookConnect2Window::answerHide},
    });
    return &verbs;
}

void OfferFacebookConnect2Window::answerShow(const WindowEvent& e) {
    referrer = e.category;
    initCont();
}

void OfferFacebookConnect2Window::initCont() {
    TurnRays(slots_.Object(gameObject(), "raysBg"));
}

void OfferFacebookConnect2Window::hideCont() {
    StopRays(slots_.Object(gameObject(), "raysBg"));
}

void OfferFacebookConnect2Window::ConnectFacebook() {
    AskToConnect();
}

// --- the connect buttons' decoration -----------------------------------------------------

void ConnectFacebookButton::Load(const ComponentParams& params) {
    slots_.Load(params, {"connectText", "earnText", "valueText", "raysObj", "giftObj"});
}

void ConnectFacebookButton::Awake() {
    slots_.Text(gameObject(), "connectText", T::_("Connect"));
    slots_.Text(gameObject(), "earnText", T::_("EARN"));
    // The same constant feeds the second offer's "Get %d Diamonds!", so both places show one
    // number.
    slots_.Text(gameObject(), "valueText", Sprintf::s("%d", Constants::FACEBOOK_CONNECT_GEMS));
}

// Coming into view starts the movement, and OnBecameInvisible has to undo each part of it.
// TurnRays tests for null itself, while the gift is tested here before it is handed on.
void ConnectFacebookButton::OnBecameVisible() {
    TurnRays(slots_.Object(gameObject(), "raysObj"));
    if (GameObject* gift = slots_.Object(gameObject(), "giftObj")) GiftIconAnimator::Animate(gift);
}

// Stops both movements, so a button out of view keeps no animation running.
void ConnectFacebookButton::OnBecameInvisible() {
    StopRays(slots_.Object(gameObject(), "raysObj"));
    if (GameObject* gift = slots_.Object(gameObject(), "giftObj")) GiftIconAnimator::Stop(gift);
}

// --- the invite row and the friend panels ------------------------------------------------

const MessageTable* FacebookFriendItemInviteScript::GetMessageTable() const {
    using S = FacebookFriendItemInviteScript;
    static const MessageTable table =
        MessageTable::Of<S>({MessageTable::Entry<S>("InviteFacebook", &S::InviteFacebook)});
    return &table;
}

void FacebookFriendItemInviteScript::InviteFacebook() {
    InitFacebookScript::InviteFriends();
}

void FacebookFriendsDesktopScript::Load(const ComponentParams& params) {
    slots_.Load(params, {"windowCont", "facebookFriendsCont"});
    // The present value is the default, so an absent parameter changes nothing.
    diffX = params.Float("diffX", diffX);
    diffY = params.Float("diffY", diffY);
}

void FacebookFriendsDesktopScript::Awake() {
    // Nothing in this class shows the container again; that is left to whoever opens the panel.
    slots_.Active(gameObject(), "facebookFriendsCont", false);
}

}  // namespace mz
