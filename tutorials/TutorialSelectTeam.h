#pragma once
// The team selection window of the team-battle tutorial ("TutorialSelectTeam"): the player
// joins the red or the blue team. The choice is reported to the server at once, stored,
// sent to the analytics, and tells the tutorials "TeamSelected"; then the hub opens. One
// choice per showing: a second press before the window hides reports nothing.

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class TutorialSelectTeam : public ComponentOf<TutorialSelectTeam, WindowListener> {
public:
    Ref<SpriteText> title, teamRed, teamBlue;
    Ref<GameObject> bossRed, bossBlue;

    void SelectRed();
    void SelectBlue();
    bool IsShown() const { return shown_; }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names.
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void selectTeam(int teamId);
    void answerShow() { shown_ = true; }
    void answerHide() { shown_ = false; }

    ScenePaths paths_;
    bool shown_ = false;
};

}  // namespace mz
