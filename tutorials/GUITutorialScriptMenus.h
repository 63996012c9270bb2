#pragma once
// The menu tutorials: the tournaments hub (4), the challenges (13), the team battle (8)
// and the out-of-lives refill (6). They react to windows and buttons only.

#include <string>

#include "tutorials/GUITutorialBase.h"

namespace mz {

// Three bubbles over the hub; the play button lights up; done at the play press.
class GUITutorialScriptTournamentsWindow : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;
    bool isShown = false;

    void onStep2();
    void onStep3();
    void onStep4();

protected:
    const char* stepWindow() const override { return "Tournaments"; }
    void onWindowOpen(const std::string& name, int param) override;
    void onButtonClick(const std::string& name, int param) override;

private:
    int step_ = 0;  // the bubble shown: 1 .. 3; 4 the play button lit
};

// The challenge tab and the character's own challenge; done at the end of the next game.
class GUITutorialScriptChallenges : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;
    bool isShown = false;
    int state = 0;

    void showStep2();

protected:
    const char* stepWindow() const override { return "Tournaments"; }
    void onWindowOpen(const std::string& name, int param) override;
    void onButtonClick(const std::string& name, int param) override;
    void onGameEnded(const GameBoard::GameResult& res) override;
};

// Done at the team choice; two bubbles over the hub's team tab follow.
class GUITutorialScriptTeamBattle : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;

    void onStep2();

protected:
    const char* stepWindow() const override { return "Tournaments"; }
    void onButtonClick(const std::string& name, int param) override;
};

// Done when the tutorial lives window has refilled the lives.
class GUITutorialScriptOutOfLives : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;

protected:
    void onButtonClick(const std::string& name, int param) override;
};

}  // namespace mz
