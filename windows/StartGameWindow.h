#pragma once
// The gate into a game ("StartGame"): checks for a life, routes an active tutorial to
// its level, lets the player pick power-ups on the slots, charges them and starts the
// board scene. Its buttons and the back key act only while it is shown, once per
// showing; a "Call" is ignored while a game runs or a start is under way.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class StartGamePowerup;

class StartGameWindow : public ComponentOf<StartGameWindow, WindowListener> {
public:
    Ref<SpriteText> title, playButton;
    std::vector<Ref<StartGamePowerup>> powerups;  // slot order: budget and charging order
    Ref<GameObject> overlay;
    int tutorialPowerupId = 0;

    // Buttons.
    void Play();
    void ReturnToTournaments();

    // The tutorial the last start was routed to (TUTORIAL_NONE when none): only its
    // script runs board steps in that game.
    static int RoutedTutorial() { return routedTutorial_; }

    // True while a start with a purchase waits for its pause.
    bool IsStartPending() const { return startPending_; }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "title", "playButton", "overlay" (paths), "powerups" (list of paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow();
    void answerHide();
    void disableAll();
    void setPowerupAmount(const WindowEvent& e);
    void call();
    void updatePowerups();
    void playGame(bool getPowerups);
    void doStartGame();
    void setInteractive(bool on);

    static inline int routedTutorial_ = 0;
    bool shown_ = false;  // between "Show" and the press that leaves it
    bool startPending_ = false;
    ScenePaths paths_;
};

}  // namespace mz
