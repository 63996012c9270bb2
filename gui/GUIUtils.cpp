/*
 * Gathers the helpers that game and menu code share for opening windows, timing popups, animating
 * texts and reaching the store page. Most of the window helpers only send WindowEvents over the
 * event bus, and the windows themselves do the rest. The popup helpers check preferences, server
 * parameters and the player's level before they queue anything, and return whether they did. The
 * only state held here is gamesDone; everything else lives in GameManager and MobilePrefs.
 */
#include "gui/GUIUtils.h"

#include <memory>
#include <vector>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/BuildInfo.h"
#include "data/ChallengeData.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/Browser.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GuiHooks.h"
#include "gui/MessageTicker.h"

namespace mz {

using Ease = vEasing::EaseType;

// One count for the whole run of the program; it is not stored, so it starts again at 0 with the
// next run.
int GUIUtils::gamesDone = 0;

namespace {

// Both helpers drop the event when there is no event bus. This one takes the event by value so
// that it can be moved into the queue.
void Queue(WindowEvent e) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(std::move(e));
}
void Trigger(const WindowEvent& e) {
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(e);
}

}  // namespace

void GUIUtils::ShowMenuUI(bool animate) {
    Queue(WindowEvent("LivesCoinsBar", "Show", animate));
    Queue(WindowEvent("MainBottomBar", "Show", animate));
}

void GUIUtils::HideMenuUI(bool animate) {
    Queue(WindowEvent("LivesCoinsBar", "Hide", animate));
    Queue(WindowEvent("MainBottomBar", "Hide", animate));
}

void GUIUtils::ShowBoardUI() {
    Queue(WindowEvent("BoardTopBar", "Show"));
    Queue(WindowEvent("BoardBottomBar", "Show"));
}

void GUIUtils::HideBoardUI() {
    Queue(WindowEvent("BoardTopBar", "Hide"));
    Queue(WindowEvent("BoardBottomBar", "Hide"));
}

// The first matching case wins: the out-of-lives tutorial, but only with no life left, then the
// team battle tutorial, then the normal list once the fish frenzy tutorial is done, and otherwise
// the starter window. The starter ignores the animate argument, and animatePosition travels as 1
// or 0 in the event's param.
void GUIUtils::ShowTournaments(bool animate, bool animatePosition) {
    ITutorialService& tutorials = GuiHooks::Tutorials();
    GameManager& gm = GameManager::Instance();
    if (tutorials.IsTutorialActive(Constants::TUTORIAL_OUT_OF_LIVES) && gm.Lives() < 1)
        Trigger(WindowEvent("LivesWindowTutorial", "Show", animate));
    else if (tutorials.IsTutorialActive(Constants::TUTORIAL_TEAM_BATTLE))
        Trigger(WindowEvent("TutorialSelectTeam", "Show", animate));
    else if (gm.IsTutorialDone(Constants::TUTORIAL_FISH_FRENZY))
        Trigger(WindowEvent("Tournaments", "Show", animate, animatePosition ? 1 : 0));
    else
        Trigger(WindowEvent("TournamentsStarter", "Show", false));
}

// Hides both windows without asking which one is open, so callers need not remember what
// ShowTournaments chose.
void GUIUtils::HideTournaments(bool animate) {
    Trigger(WindowEvent("Tournaments", "Hide", animate));
    Trigger(WindowEvent("TournamentsStarter", "Hide", false));
}

void GUIUtils::ShowGameEndWindowFor(int levelId, int xp, std::any result) {
    GameManager& gm = GameManager::Instance();
    // The xp still missing for the next level. If the level takes 100 and the player has 80, need
    // is 20: a game worth 20 opens "LevelUp", one worth 19 does not. Levelling up goes before the
    // tutorial window.
    const int need = GameUtils::GetLevelXp(gm.Level()) - gm.Xp();
    std::string window = "GameEnded";
    if (xp >= need)
        window = "LevelUp";
    else if (ShouldShowGameEndWindowTutorial(levelId))
        window = "GameEndedTutorial";
    WindowEvent show(window, "Show");
    // The result is copied here, not moved, because the tutorial service is handed the same value
    // at the end.
    show.obj = result;
    Queue(std::move(show));
    Queue(WindowEvent("BlurCamera", "Hide"));
    GuiHooks::Tutorials().OnGameEnded(result);
}

bool GUIUtils::ShouldShowGameEndWindowTutorial(int levelId) {
    return levelId == Constants::TUTORIAL_FIRST_GAME_LEVEL_ID;
}

void GUIUtils::ReturnToMenu() {
    // Cleared first, so that code reacting to the events below already finds no game active;
    // ShowSocialPopup, for one, refuses while a game is.
    GameUtils::SetGameActive(false);
    Trigger(WindowEvent("NormalGame", "Destroy"));
    ShowMenuUI(true);
}

// Call it once per finished game, because each call counts as one, even when a later check refuses
// the popup. The checks run from the player's own switch through the delay and the level to the
// games played in this run.
bool GUIUtils::ShowRatePopup() {
    ++gamesDone;
    const MenuServerParams params = GuiHooks::Params().Params();
    MobilePrefs& prefs = MobilePrefs::Instance();
    if (!prefs.RatePopupEnabled()) return false;
    // 64 bits: a stored time near the end of the int range must not wrap into the past.
    if (static_cast<std::int64_t>(prefs.RatePopupLast()) + params.showRateDelay >= Utils::GetUnixTimestamp())
        return false;
    if (GameManager::Instance().Level() < params.showRateFromLevel) return false;
    if (gamesDone < params.showRateLevelsWonSession) return false;
    // Keeps the popup from returning soon in the same run: with a threshold of 3, the count needs
    // 1002 more calls to get there.
    gamesDone = -999;
    Queue(WindowEvent("ModalRateDialog", "Show"));
    return true;
}

// Offers the connect window if the network is available but not yet connected, no game is running,
// the level is above the limit and enough time has passed. Both limits are exclusive: with
// openSocialWindowFromLevel at 5, level 5 is refused and level 6 passes.
bool GUIUtils::ShowSocialPopup(const std::string& referrer) {
    // No social network on this machine: nothing to offer.
    if (!ServiceHooks::Social().IsAvailable()) return false;
    const MenuServerParams params = GuiHooks::Params().Params();
    const int now = Utils::GetUnixTimestamp();
    if (GameManager::Instance().Level() <= params.openSocialWindowFromLevel) return false;
    // Widened to 64 bits so that the subtraction cannot overflow, whatever time is stored.
    if (static_cast<std::int64_t>(now) - MobilePrefs::Instance().LastSocialPopup() <= params.openSocialWindowMinTime)
        return false;
    if (GameUtils::GameActive()) return false;
    if (ServiceHooks::Social().IsFacebookEnabled()) return false;
    WindowEvent show("OfferFacebookConnectWindow", "Show");
    show.category = referrer;
    Queue(std::move(show));
    // Saved only when the window is really queued, so a refused attempt does not start the waiting
    // time again.
    MobilePrefs::Instance().SetLastSocialPopup(now);
    return true;
}

bool GUIUtils::ShowPushNotificationsPopup(int) {
    return false;
}

// Seconds until the next spin, zero or negative once the delay is over. The wheel at the end of a
// game has its own stored time, so using one wheel does not delay the other.
int GUIUtils::TimeLeftToWheel(bool isGameEnd) {
    MobilePrefs& prefs = MobilePrefs::Instance();
    const int last = isGameEnd ? prefs.LastWheelTimeGameEnd() : prefs.LastWheelTime();
    return last + GuiHooks::Params().Params().wheelDelayTime - Utils::GetUnixTimestamp();
}

// The delay must be exceeded, not just reached: with a last spin at 1000 and a delay of 60, the
// wheel is still closed at 1060 and opens at 1061.
bool GUIUtils::IsWheelAvailable(bool isGameEnd) {
    MobilePrefs& prefs = MobilePrefs::Instance();
    const int last = isGameEnd ? prefs.LastWheelTimeGameEnd() : prefs.LastWheelTime();
    return static_cast<std::int64_t>(last) + GuiHooks::Params().Params().wheelDelayTime < Utils::GetUnixTimestamp();
}

bool GUIUtils::IsWheelEnabled() {
    const auto& wheel = GameManager::Instance().Wheel();
    // There may be no wheel at all, so the pointer is tested before isDone is read.
    return wheel && !wheel->isDone;
}

// Replaces the whole challenge list and announces it. Texts shorter than six characters, "[]" and
// "null" among them, are turned down before parsing, and the current challenges stay.
bool GUIUtils::UpdateChallengesString(std::string_view txt) {
    if (txt.size() < 6) return false;
    const JsonValue parsed = Json::Deserialize(txt);
    if (!parsed.IsList()) {
        // A reply of the wrong shape: the challenges stay as they are.
        Log::Warning("GUIUtils.UpdateChallengesString: the challenge list is not a JSON list");
        return false;
    }
    std::vector<std::shared_ptr<ChallengeData>> list;
    for (const JsonValue& item : parsed.AsList())
        list.push_back(std::make_shared<ChallengeData>(ChallengeData::Deserialize(item)));
    // Handed over only when every item has been read, and before the update is queued, so
    // listeners find the new list in place.
    GameManager::Instance().SetChallenges(std::move(list));
    if (EventManager* bus = EventManager::Instance())
        bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::CHALLENGES, true));
    return true;
}

// Which string matters depends on the result: the first carries the challenge list on success, the
// second the error text for the ticker.
void GUIUtils::OnChallengeReply(int result, const std::string& stringParam1, const std::string& stringParam2) {
    if (result == Constants::RESULT_OK)
        UpdateChallengesString(stringParam1);
    else
        MessageTicker::ShowMessageChallengeError(stringParam2);
}

// Adds the challenge to the local list only; no update event is queued here. Its end time is the
// current time plus CHALLENGE_DURATION.
void GUIUtils::SendChallenge(std::int64_t senderId, const std::string& senderFbuid, const std::string& senderName,
                             int senderLevel, int type) {
    GameManager::Instance().Challenges().push_back(
        std::make_shared<ChallengeData>(HashGenerator::Generate(), senderId, senderFbuid, senderName, senderLevel, type,
                                        0, 0, Utils::GetUnixTimestamp() + Constants::CHALLENGE_DURATION));
}

void GUIUtils::AnimateIntText(SpriteText* mesh, int fromVal, int val, float time, bool doFormat) {
    if (!mesh) return;
    Utils::DebugLog("AnimateIntText: %s, %d -> %d", mesh->gameObject().name(), fromVal, val);
    vTween::AddTween(&mesh->gameObject(),
                     vTweenParams::BuildI(fromVal, val, time, Ease::linear,
                                          doFormat ? "vtuTextMeshText" : "vtuTextMeshTextNoFormat"));
}

// Takes the number now on display as the starting value, for callers that do not know the old one;
// the text must therefore be something ParseInt can read.
void GUIUtils::AnimateIntText(SpriteText* mesh, int val, float time, bool doFormat) {
    if (!mesh) return;
    vTween::AddTween(&mesh->gameObject(),
                     vTweenParams::BuildI(Utils::ParseInt(mesh->Text()), val, time, Ease::linear,
                                          doFormat ? "vtuTextMeshText" : "vtuTextMeshTextNoFormat"));
}

void GUIUtils::AnimateIntTextShort(SpriteText* mesh, int fromVal, int val, float time) {
    if (!mesh) return;
    vTween::AddTween(&mesh->gameObject(),
                     vTweenParams::BuildI(fromVal, val, time, Ease::linear, "vtuTextMeshTextShort"));
}

void GUIUtils::AnimateShowButton(GameObject* cont, float time) {
    if (!cont) return;
    cont->SetActive(true);
    // Set to zero by hand so that the button, just made active, is not seen at full size before
    // the tween first writes the scale.
    cont->transform().SetLocalScale(Vector3(0.0f));
    vTween::AddTween(cont, vTweenParams::BuildF(0, 1, time, Ease::easeOutBounce5Small, "vtuLocalScale"));
}

// Returns the page address followed by the escaped package id, or an empty string if either
// setting is missing; callers test for that before opening anything.
std::string GUIUtils::GetAppStoreURL() {
    // The store page and the package id are deployment settings; the id is escaped as a
    // query value.
    const std::string& page = BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON
                                  ? Config::STORE_URL_AMAZON()
                                  : Config::STORE_URL_GOOGLE();
    if (page.empty() || Config::PACKAGE_NAME().empty()) {
        Log::WarningOnce("store page", "store page: the deployment settings name no store page or package id");
        return {};
    }
    std::string id;
    // Read as unsigned, because isalnum must not be given a negative value and the escape must
    // stay at two digits. Letters, digits, dot, underscore and hyphen pass unchanged, while a
    // slash becomes %2F.
    for (unsigned char c : Config::PACKAGE_NAME()) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-')
            id.push_back(static_cast<char>(c));
        else
            id += Sprintf::s("%%%02X", static_cast<int>(c));
    }
    return page + id;
}

void GUIUtils::OpenAppStoreRate() {
    // The desktop has no store app: the listing opens in the browser.
    if (const std::string url = GetAppStoreURL(); !url.empty()) OpenURL(url);
}

void GUIUtils::OpenAppStoreUpdate() {
    if (const std::string url = GetAppStoreURL(); !url.empty()) OpenURL(url);
}

// Passes on the browser call's result; the two store helpers above do not look at it.
bool GUIUtils::OpenURL(std::string_view url) {
    Utils::DebugLog("Opening url: %s", std::string(url));
    return Browser::OpenUrl(url);
}

}  // namespace mz
