#pragma once
// The lives window ("LivesWindow"): the countdown to the next life and a full refill for
// 9 gems; with full lives it only says so. The buy button acts only while the window is
// shown, once per showing, and never at full lives.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class LivesWindow : public ComponentOf<LivesWindow, WindowListener> {
public:
    Ref<SpriteText> mainText, rechargeLabel, rechargeText, buyLivesText, buyLivesCost, goBackText, fullLivesText;
    std::vector<Ref<GameObject>> heartSprites;
    Ref<GameObject> buyLivesButton, goBackButton, badgeObj;
    std::string referrer;
    bool isShown = false;

    void BuyLives();
    // "mm:ss" to the next life at Unix time `now` (00:00 once it is due).
    static std::string Countdown(int lastLifeTime, int now);

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names ("heartSprites" a list).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide();
    void drawTexts();
    void purchase();

    ScenePaths paths_;
};

}  // namespace mz
