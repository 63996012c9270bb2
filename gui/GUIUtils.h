#pragma once
// The menu flow: which bars to show, which window ends a game, which window opens the
// menu hub, when to offer the rate prompt and the social offer, whether the reward wheel
// can spin, how challenge lists from the server are taken over, number count-ups and
// the app's store page. Every function sends window verbs by name or reads the player
// state; the only state is the count of finished games. Main thread only.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace mz {

class GameObject;
class SpriteText;

class GUIUtils {
public:
    GUIUtils() = delete;

    // Finished games counted by ShowRatePopup in this run; -999 once the prompt was offered.
    static int gamesDone;

    // --- bars ---
    static void ShowMenuUI(bool animate);
    static void HideMenuUI(bool animate);
    static void ShowBoardUI();
    static void HideBoardUI();

    // --- menu hub ---
    static void ShowTournaments(bool animate, bool animatePosition);
    static void HideTournaments(bool animate);

    // --- end of a game ---
    // `result` is the board's result record of the game (handed on as the window's obj);
    // any type with the fields levelId and xp.
    template <class GameResult>
    static void ShowGameEndWindow(const GameResult& res) {
        ShowGameEndWindowFor(res.levelId, res.xp, std::any(res));
    }
    static void ShowGameEndWindowFor(int levelId, int xp, std::any result);
    static bool ShouldShowGameEndWindowTutorial(int levelId);
    static void ReturnToMenu();

    // --- prompts ---
    static bool ShowRatePopup();
    static bool ShowSocialPopup(const std::string& referrer);
    static bool ShowPushNotificationsPopup(int type);

    // --- reward wheel ---
    static int TimeLeftToWheel(bool isGameEnd);
    static bool IsWheelAvailable(bool isGameEnd);
    static bool IsWheelEnabled();

    // --- challenges ---
    // Takes a challenge list from the server. False (and nothing changes) for a text
    // shorter than 6 characters or one that is not a JSON list; the latter is logged.
    static bool UpdateChallengesString(std::string_view txt);
    // The reply callback of the challenge actions; any reply type with intParam1,
    // stringParam1 and stringParam2.
    template <class ActionResponse>
    static void OnChallengeCallback(const ActionResponse& response) {
        OnChallengeReply(response.intParam1, response.stringParam1, response.stringParam2);
    }
    static void OnChallengeReply(int result, const std::string& stringParam1, const std::string& stringParam2);
    static void SendChallenge(std::int64_t senderId, const std::string& senderFbuid, const std::string& senderName,
                              int senderLevel, int type);

    // --- number texts (linear, seconds) ---
    static void AnimateIntText(SpriteText* mesh, int fromVal, int val, float time, bool doFormat);
    static void AnimateIntText(SpriteText* mesh, int val, float time, bool doFormat);
    static void AnimateIntTextShort(SpriteText* mesh, int fromVal, int val, float time);
    static void AnimateShowButton(GameObject* cont, float time);

    // --- the app's store page ---
    static std::string GetAppStoreURL();
    static void OpenAppStoreRate();
    static void OpenAppStoreUpdate();
    // True when the browser was asked to open it (https addresses only).
    static bool OpenURL(std::string_view url);

    static void ResetForTesting() { gamesDone = 0; }
};

}  // namespace mz
