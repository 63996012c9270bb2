#pragma once
// The HUD of a game: the time bar across the bottom of the screen in three segments
// with the seconds left, the score, the booster bar with the icon of the next booster,
// and the pause button. The board drives it by direct calls each frame; every call
// redraws from the values passed, so the HUD keeps no game state.
//
// On creation it lays itself out on the virtual screen's width: the time bar runs
// across the screen with PROGRESS_BAR_SIDE_WIDTH_GARGOYLE of margin on each side,
// the bars' ends and decorations pinned to the screen's edges. HUD units are those of
// the virtual screen.
//
// Parameters name the scene objects by path from this object: "progressBarLeft",
// "progressBarMid", "progressBarRight", "powerupBar" (UIProgressBar objects),
// "progressText", "scoreText" (SpriteText objects), "powerupBarHighlight",
// "bottomProgressBarHighlight" (sprites), "powerupBarHighlightMask",
// "bottomProgressBarHighlightMask", "boosterCont", "boosterBomb", "boosterRocket",
// "boosterVRocket", "bottomBarLeft", "bottomBarRight", "progressPSCont", "decorLeft",
// "decorRight" (objects), "particleSystemsTop", "particleSystems" (lists of paths),
// "particleSystemProgress" (a particle system's object).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class GameObject;
class ParticleSystem;
class SpriteBase;
class SpriteText;
class UIProgressBar;

class NormalBoardUI : public Component {
public:
    static constexpr float POWERUP_BAR_WIDTH = 485;                // travel of the booster bar's glow
    static constexpr float PROGRESS_BAR_SIDE_WIDTH = 153;          // each end segment of the time bar
    static constexpr float PROGRESS_BAR_SIDE_WIDTH_GARGOYLE = 66;  // screen margin at each side
    static constexpr float PROGRESS_BAR_MID_WIDTH = 2040;          // the middle segment's whole sprite
    static constexpr float PS_EMISSION_RATE = 10;                  // particles per second

    Ref<UIProgressBar> progressBarLeft, progressBarMid, progressBarRight;
    Ref<SpriteText> progressText;
    Ref<UIProgressBar> powerupBar;
    Ref<SpriteBase> powerupBarHighlight;
    Ref<GameObject> powerupBarHighlightMask;
    std::vector<Ref<ParticleSystem>> particleSystemsTop;
    Ref<SpriteText> scoreText;
    Ref<GameObject> boosterCont;
    Ref<SpriteBase> bottomProgressBarHighlight;
    Ref<GameObject> bottomProgressBarHighlightMask;
    Ref<GameObject> boosterBomb, boosterRocket, boosterVRocket;
    Ref<GameObject> bottomBarLeft, bottomBarRight;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<ParticleSystem> particleSystemProgress;
    Ref<GameObject> progressPSCont;
    Ref<GameObject> decorLeft, decorRight;

    float PROGRESS_BAR_WIDTH_LOCAL = 0;
    float PROGRESS_BAR_MID_WIDTH_LOCAL = 0;
    float PROGRESS_BAR_MID_COEF = 0;

    // Hides the booster bar and icons when boosters are off for the game.
    void Init(bool isBoosterEnabled);
    void UpdateTimeLeft(float timeLeft, float totalTime);
    // val = bar / its maximum.
    void UpdatePowerupBar(float val);
    void UpdateBooster(int boosterId);
    void UpdateScore(int score);
    void UpdateSeries(int /*current*/, int /*max*/) {}
    void GameEnded() {}
    // The icon of a booster kind (where a new booster's flight starts).
    GameObject* GetBoosterObject(int boosterId) const;
    // The world position of the seconds text.
    Vector3 GetTimePosition() const;
    // The pause button: pauses only a game in play.
    void PauseGame();

    // Shrinks the glow and sparks to nothing at both ends of a bar (fraction f).
    static float EndFactor(float f);

    const MessageTable* GetMessageTable() const override;
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void Layout();

    ScenePaths paths_;
    bool laidOut_ = false;
};

}  // namespace mz
