/*
 * Binds the settings controls to scene objects, shows the stored settings in them and writes the
 * player's changes back. Load collects paths, Awake resolves them and hooks the change callbacks,
 * and Start fills the fixed texts and begins listening. From then on initSettings copies
 * GameManager's settings and the state of the services into the window, while onDataUpdate goes
 * the other way, from controls to GameManager. CommitData runs on "Hide" and queues GameManager's
 * copy for the server, so a change has to pass through onDataUpdate to be sent.
 */
#include "gui/SettingsWindow.h"

#include <cmath>

#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameDataSettings.h"
#include "data/GameManager.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GuiHooks.h"
#include "gui/TextWrap.h"

namespace mz {

namespace {

// Parameter keys in the order of the texts array in Awake, which is paired with them by index; a
// new key needs its reference at the same place there. A swap still compiles, as the entries share
// one type.
constexpr const char* kTexts[] = {"titleText",
                                  "notificationsToggleText",
                                  "challengeNotificationsToggleText",
                                  "loadingText",
                                  "facebookConnectTextLong",
                                  "logOutFacebookText",
                                  "versionText",
                                  "idText",
                                  "feedbackButtonText",
                                  "gpsButtonText",
                                  "gpsAchievementsText",
                                  "gpsLeaderboardsText"};
// Paired by index with the objects array in Awake in the same way.
constexpr const char* kObjects[] = {"webCont",        "mobileCont",          "facebookOffCont",
                                    "facebookOnCont", "facebookLoadingCont", "feedbackButton"};
// Bound one by one by name in Awake because their types differ, so the order is free here.
constexpr const char* kControls[] = {"soundsToggle", "soundsScrollbar", "notificationsToggle",
                                     "challengeNotificationsToggle", "gpsButtonItem"};

bool AmazonBuild() {
    return BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON;
}

void Set(const Ref<SpriteText>& t, const std::string& text) {
    if (t) t->SetText(text);
}

void ReadList(const ComponentParams& params, const char* key, std::vector<std::string>& out) {
    // When Strings yields no list, out keeps what it held.
    if (auto paths = params.Strings(key, std::string(key) + " must be a list of paths")) out = std::move(*paths);
}

// The button a label sits on.
GameObject* ButtonOf(const Ref<SpriteText>& label) {
    // The result is null for a missing label and for one without a parent.
    Transform* parent = label ? label->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void SettingsWindow::Load(const ComponentParams& params) {
    for (const char* k : kTexts) paths_.emplace_back(k, params.String(k));
    for (const char* k : kObjects) paths_.emplace_back(k, params.String(k));
    for (const char* k : kControls) paths_.emplace_back(k, params.String(k));
    ReadList(params, "googleSprites", googlePaths_);
    ReadList(params, "amazonSprites", amazonPaths_);
    ReadList(params, "appleSprites", applePaths_);
    // The current value is passed as the default for a missing parameter.
    lastLevelId = params.Int("lastLevelId", lastLevelId);
}

void SettingsWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    // Searches the pairs Load stored; a key without an entry gives an empty path.
    auto path = [this](std::string_view key) -> std::string {
        for (const auto& [k, p] : paths_)
            if (k == key) return p;
        return {};
    };
    Ref<SpriteText>* texts[] = {&titleText,
                                &notificationsToggleText,
                                &challengeNotificationsToggleText,
                                &loadingText,
                                &facebookConnectTextLong,
                                &logOutFacebookText,
                                &versionText,
                                &idText,
                                &feedbackButtonText,
                                &gpsButtonText,
                                &gpsAchievementsText,
                                &gpsLeaderboardsText};
    for (size_t i = 0; i < std::size(kTexts); ++i) ScenePaths::BindPath(*texts[i], self, path(kTexts[i]));
    Ref<GameObject>* objects[] = {&webCont,        &mobileCont,          &facebookOffCont,
                                  &facebookOnCont, &facebookLoadingCont, &feedbackButton};
    for (size_t i = 0; i < std::size(kObjects); ++i) ScenePaths::BindPath(*objects[i], self, path(kObjects[i]));
    ScenePaths::BindPath(soundsToggle, self, path("soundsToggle"));
    ScenePaths::BindPath(soundsScrollbar, self, path("soundsScrollbar"));
    ScenePaths::BindPath(notificationsToggle, self, path("notificationsToggle"));
    ScenePaths::BindPath(challengeNotificationsToggle, self, path("challengeNotificationsToggle"));
    ScenePaths::BindPath(gpsButtonItem, self, path("gpsButtonItem"));
    for (const auto& p : googlePaths_) googleSprites.emplace_back(ScenePaths::Find<SpriteBase>(self, p));
    for (const auto& p : amazonPaths_) amazonSprites.emplace_back(ScenePaths::Find<SpriteBase>(self, p));
    for (const auto& p : applePaths_) appleSprites.emplace_back(ScenePaths::Find<SpriteBase>(self, p));
    // The controls report every change the player makes.
    for (UIItem* control : std::initializer_list<UIItem*>{soundsToggle.Get(), notificationsToggle.Get(),
                                                          challengeNotificationsToggle.Get()})
        if (auto* toggle = dynamic_cast<UIToggleButton*>(control))
            toggle->onChange().Add([this](UIItem&) { onDataUpdate(); });
    if (soundsScrollbar) soundsScrollbar->onChange().Add([this](UIItem&) { onDataUpdate(); });
}

// Sets the texts that do not depend on state; the version, ID and sign-in labels are left to
// initSettings. The connect text is translated first, with %d still in it, then given the number
// and wrapped last at 24 characters, so the line breaks count the final wording.
void SettingsWindow::Start() {
    Set(titleText, T::_("Settings"));
    Set(notificationsToggleText, T::_("Notifications"));
    Set(challengeNotificationsToggleText, T::_("Challenge Notifications"));
    Set(loadingText, T::_("Connecting..."));
    // Worded without naming the social network.
    Set(facebookConnectTextLong, TextWrap::Wrap(Sprintf::s(T::_("Connect your social account and get %d Diamonds!"),
                                                           Constants::FACEBOOK_CONNECT_GEMS),
                                                24));
    Set(logOutFacebookText, T::_("Disconnect"));
    Set(feedbackButtonText, T::_("Feedback"));
    Set(gpsAchievementsText, T::_("Achievements"));
    Set(gpsLeaderboardsText, T::_("Leaderboards"));
    // All logos go off before one list comes back on, so a sprite that is also in another list
    // still ends up enabled. Every build that is not the Amazon one takes the Google list.
    for (auto* list : {&googleSprites, &amazonSprites, &appleSprites})
        for (const auto& s : *list)
            if (s) s->SetEnabledWithColliders(false);
    for (const auto& s : AmazonBuild() ? amazonSprites : googleSprites)
        if (s) s->SetEnabledWithColliders(true);
    EventManager* bus = EventManager::Instance();
    ListenToWindowEvents();
    bus->AddListener(this, ValueUpdateEvent::kEventName);
}

const MessageTable* SettingsWindow::GetMessageTable() const {
    using E = MessageTable::Entry<SettingsWindow>;
    // The methods that can be called by name. updateGpsButton hands four of these names to the
    // button as plain strings, so renaming one of those entries means changing it there too.
    static const MessageTable table = MessageTable::Of<SettingsWindow>({
        E("onDataUpdate", &SettingsWindow::onDataUpdate),
        E("ShowWindow", &SettingsWindow::ShowWindowButton),
        E("ConnectFacebook", &SettingsWindow::ConnectFacebook),
        E("LogOutFacebook", &SettingsWindow::LogOutFacebook),
        E("GoogleLogIn", &SettingsWindow::GoogleLogIn),
        E("GoogleLogOut", &SettingsWindow::GoogleLogOut),
        E("AmazonLogIn", &SettingsWindow::AmazonLogIn),
        E("AmazonLogOut", &SettingsWindow::AmazonLogOut),
        E("GoogleAchievements", &SettingsWindow::GoogleAchievements),
        E("GoogleLeaderboards", &SettingsWindow::GoogleLeaderboards),
        E("FeedbackOpen", &SettingsWindow::FeedbackOpen),
        E("QuitGame", &SettingsWindow::QuitGame),
        E("RestartGame", &SettingsWindow::RestartGame),
    });
    return &table;
}

const WindowVerbs* SettingsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<SettingsWindow>({
        {"Show", &SettingsWindow::initSettings},
        {"Hide", &SettingsWindow::CommitData},
    });
    return &verbs;
}

// Reruns the full refresh, which also replaces the loading state left by ConnectFacebook or
// LogOutFacebook. Value updates of other types are ignored.
void SettingsWindow::HandleOtherEvent(const IEvent& e) {
    if (const auto* v = e.As<ValueUpdateEvent>();
        v &&
        (v->type == ValueUpdateEvent::GPS || v->type == ValueUpdateEvent::FACEBOOK || v->type == ValueUpdateEvent::ALL))
        initSettings();
}

// Static, so the caller needs no window instance: the event is queued under the window's name.
// Does nothing without a bus.
void SettingsWindow::ShowWindow() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("SettingsWindow", "Show"));
}

// Leaves at most one of the three containers active; null hides them all. The one to show is among
// the three, so switching off has to come first.
void SettingsWindow::showSocialState(GameObject* on) {
    for (GameObject* c : {facebookOffCont.Get(), facebookOnCont.Get(), facebookLoadingCont.Get()})
        if (c) c->SetActive(false);
    if (on) on->SetActive(true);
}

// Serves both "Show" and value updates, so it has to be repeatable: it rereads all its sources on
// each call.
void SettingsWindow::initSettings() {
    Set(versionText, Sprintf::s("v%s", Constants::VERSION));
    const std::int64_t id = GameManager::Instance().UserId();
    // An id of 0 reads "Not Registered", and so do ids from TOURNAMENT_GENERATE_USER_ID_FROM
    // upwards, that limit included.
    std::string idLine = id != 0 && id < Constants::TOURNAMENT_GENERATE_USER_ID_FROM ? Sprintf::s("ID: %d", id)
                                                                                     : std::string("Not Registered");
    if (BuildInfo::IS_DEBUG) idLine += " Debug";
    Set(idText, idLine);
    const GameDataSettings& s = GameManager::Instance().Settings();
    if (soundsToggle) soundsToggle->SetIsOn(s.sounds);
    // The volume is stored in percent and shown as a fraction: 50 becomes 0.5. ReadControls
    // multiplies it back.
    if (soundsScrollbar) soundsScrollbar->SetValue(static_cast<float>(s.soundsValue) / 100.0f);
    if (notificationsToggle) notificationsToggle->SetIsOn(s.notifications);
    if (challengeNotificationsToggle) challengeNotificationsToggle->SetIsOn(s.notificationsChallenges);
    // A service this machine does not have shows no button: no social network, no games
    // service, no support page.
    if (!ServiceHooks::Social().IsAvailable())
        showSocialState(nullptr);
    else
        showSocialState(ServiceHooks::Social().IsFacebookEnabled() ? facebookOnCont.Get() : facebookOffCont.Get());
    const bool games = ServiceHooks::Games().IsAvailable();
    // The achievements and leaderboards buttons have no reference of their own and are reached
    // through their labels' parents.
    for (GameObject* button : {gpsButtonItem ? &gpsButtonItem->gameObject() : nullptr, ButtonOf(gpsAchievementsText),
                               ButtonOf(gpsLeaderboardsText)})
        if (button) button->SetActive(games);
    if (feedbackButton) feedbackButton->SetActive(GuiHooks::Support().IsAvailable());
    if (games) updateGpsButton(ServiceHooks::Games().IsLoggedIn());
}

// Label and click method are set together so that they agree on the sign-in state. On the Amazon
// build the label is the same in both states and only the method changes.
void SettingsWindow::updateGpsButton(bool signedIn) {
    std::string method;
    if (AmazonBuild()) {
        Set(gpsButtonText, "Game Service");  // the store build's games service, named generically
        method = signedIn ? "AmazonLogOut" : "AmazonLogIn";
    } else {
        Set(gpsButtonText, signedIn ? T::_("Sign Out") : T::_("Sign In"));
        method = signedIn ? "GoogleLogOut" : "GoogleLogIn";
    }
    // The click is directed at this window's own object, whose GetMessageTable lists the name.
    if (gpsButtonItem) gpsButtonItem->SetMethod(UIItemEvent::Click, method, &gameObject());
}

// A missing toggle reads as off, and a missing slider as 0 before clamping.
GameDataSettings SettingsWindow::ReadControls() const {
    GameDataSettings s;
    s.sounds = soundsToggle && soundsToggle->isOn();
    const float slider = soundsScrollbar ? soundsScrollbar->value() : 0.0f;
    // Nearest, halves to even, then into the volume range.
    const float volume = std::nearbyint(slider * 100.0f);
    // With the default rounding mode a slider at 0.125 gives 12.5 and then 12, while 0.375 gives
    // 37.5 and then 38; the limits are applied to the rounded value.
    s.soundsValue = static_cast<int>(std::clamp(volume, static_cast<float>(Constants::SETTINGS_AUDIO_MIN),
                                                static_cast<float>(Constants::SETTINGS_AUDIO_MAX)));
    s.notifications = notificationsToggle && notificationsToggle->isOn();
    s.notificationsChallenges = challengeNotificationsToggle && challengeNotificationsToggle->isOn();
    return s;
}

// A change to one control rereads them all. Equal settings are not set again, so a callback that
// brings no difference ends here.
void SettingsWindow::onDataUpdate() {
    GameDataSettings s = ReadControls();
    if (!s.IsEqual(GameManager::Instance().Settings())) GameManager::Instance().SetSettings(std::move(s));
}

// Sends GameManager's copy, not the controls, and does so on each "Hide", whether or not anything
// changed.
void SettingsWindow::CommitData() {
    ActionData action;
    action.action = Constants::ACTION_SETTINGS_UPDATE;
    action.stringParam1 = Json::Serialize(GameManager::Instance().Settings());
    ServiceHooks::Connection().QueueAction(std::move(action));
}

void SettingsWindow::ConnectFacebook() {
    ServiceHooks::Analytics().SendEvent("ConnectFacebookSettings");
    EventManager::Instance()->QueueEvent(FacebookEvent(FacebookEvent::REGISTER));
    // This state stays until initSettings runs again, on "Show" or on a GPS, FACEBOOK or ALL
    // update.
    showSocialState(facebookLoadingCont.Get());
}

void SettingsWindow::LogOutFacebook() {
    EventManager::Instance()->QueueEvent(FacebookEvent(FacebookEvent::LOG_OUT));
    showSocialState(facebookLoadingCont.Get());
}

void SettingsWindow::GoogleLogIn() {
    ServiceHooks::Games().LogIn();
}

void SettingsWindow::GoogleLogOut() {
    ServiceHooks::Games().LogOut();
    // Relabels at once, without waiting for a value update; the next refresh takes the state from
    // IsLoggedIn.
    updateGpsButton(false);
}

void SettingsWindow::AmazonLogIn() {
    ServiceHooks::Games().LogIn();
}

void SettingsWindow::AmazonLogOut() {
    // The Amazon service has no sign-out: its sign-in shows its overlay when signed in.
    ServiceHooks::Games().LogIn();
}

void SettingsWindow::GoogleAchievements() {
    ServiceHooks::Games().ShowAchievements();
}

void SettingsWindow::GoogleLeaderboards() {
    ServiceHooks::Games().ShowLeaderboards();
}

void SettingsWindow::FeedbackOpen() {
    GuiHooks::Support().ShowConversation();
}

// The common end of quitting (param 0) and restarting (param 1), which differ only in that number
// and the analytics event. The "Hide" is queued, and CommitData runs when it is handled.
void SettingsWindow::quit(int param, const char* analyticsEvent) {
    GuiHooks::Board().SendBoardEvent("QuitGame", param, false);
    EventManager::Instance()->QueueEvent(WindowEvent("SettingsWindow", "Hide"));
    ServiceHooks::Analytics().SendEventParameter(analyticsEvent, lastLevelId);
    GameManager::Instance().UpdateStats();
    GuiHooks::Ads().ShowVideoAd();
}

void SettingsWindow::QuitGame() {
    quit(0, "LevelQuit");
}

void SettingsWindow::RestartGame() {
    quit(1, "LevelRestarted");
}

}  // namespace mz
