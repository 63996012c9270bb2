#pragma once
// The settings window's content: sound and notification settings, the social login, the
// games service, support; on closing the settings go to the server. Refreshes on its
// "Show" and on ValueUpdateEvents GPS, FACEBOOK and ALL.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UISlider.h"
#include "engine/toolkit/UIToggleButton.h"
#include "foundation/WindowListener.h"

namespace mz {

class GameDataSettings;

class SettingsWindow : public ComponentOf<SettingsWindow, WindowListener> {
public:
    Ref<GameObject> webCont, mobileCont;  // not touched by the window
    Ref<SpriteText> titleText;
    Ref<UIToggleButton> soundsToggle;
    Ref<UISlider> soundsScrollbar;  // 0..1
    Ref<UIToggleButton> notificationsToggle, challengeNotificationsToggle;
    Ref<SpriteText> notificationsToggleText, challengeNotificationsToggleText;
    Ref<GameObject> facebookOffCont, facebookOnCont, facebookLoadingCont;
    Ref<GameObject> feedbackButton;
    Ref<SpriteText> loadingText, facebookConnectTextLong, logOutFacebookText, versionText, idText;
    Ref<SpriteText> feedbackButtonText, gpsButtonText, gpsAchievementsText, gpsLeaderboardsText;
    Ref<UIItem> gpsButtonItem;  // its click method changes with the sign-in state
    std::vector<Ref<SpriteBase>> googleSprites, amazonSprites, appleSprites;
    int lastLevelId = 0;

    static void ShowWindow();
    // The menu's settings button (a message receiver).
    void ShowWindowButton() { ShowWindow(); }
    // The settings the controls show, on a record with the constructor's defaults.
    GameDataSettings ReadControls() const;
    void onDataUpdate();
    void initSettings();
    void CommitData();

    // Buttons.
    void ConnectFacebook();
    void LogOutFacebook();
    void GoogleLogIn();
    void GoogleLogOut();
    void AmazonLogIn();
    void AmazonLogOut();
    void GoogleAchievements();
    void GoogleLeaderboards();
    void FeedbackOpen();
    void QuitGame();
    void RestartGame();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: every reference above by its name (paths; the logo lists as lists).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    void showSocialState(GameObject* on);
    void updateGpsButton(bool signedIn);
    void quit(int param, const char* analyticsEvent);

    std::vector<std::pair<std::string, std::string>> paths_;
    std::vector<std::string> googlePaths_, amazonPaths_, applePaths_;
};

}  // namespace mz
