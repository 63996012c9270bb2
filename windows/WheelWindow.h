#pragma once
// The reward wheel: "WheelWindow" (eight sectors, 36 lamps, a pointer lifted by pegs,
// a spin for a watched rewarded video; a debug build spins without one), the wheel buttons of the hub and of the
// out-of-time offer, the lamps and the sectors' labels. The server decides the prize
// of each spin in advance in the wheel record; the window turns the wheel onto a sector
// showing it, grants it, and fetches the next record 10 s after the stop.
//
// An outcome pays once: the record a spin used is spent, and the wheel offers no spin
// again until another record arrives. A record whose outcome no sector shows offers no
// spin at all. One spin per enabled state; verbs and buttons act only while shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataWheel.h"
#include "engine/Component.h"
#include "foundation/WindowEvent.h"
#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class WheelLight : public ComponentOf<WheelLight> {
public:
    int lightId = 1;
    bool isOn = false;
    void SetState(bool on);
    // Parameters: "lightId", "lightSprite", "highlight" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override { SetState(true); }

private:
    SceneSlots slots_;
};

class WheelItemScript : public ComponentOf<WheelItemScript> {
public:
    void Init(const std::string& txt);
    // Parameters: "paramText" (path).
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
};

class WheelWindow : public ComponentOf<WheelWindow, WindowListener> {
public:
    static constexpr float kTurnTimes[3] = {3, 2, 3};
    static constexpr float kTurnStepTimes[3] = {0.041666f, 0.5f, 0.3f};

    float angle = 0;
    float handAngle = 0;
    int lastSoundAngle = -999;
    int finalQuadrant = 0;
    int finalHand = 0;
    int rewardType = 0;
    int rewardParam = 0;
    bool isSpinning = false;
    bool isEnabled = false;
    bool isShown = false;
    bool isOutOfTurns = false;
    std::string referrer;
    std::vector<WheelLight*> lights;
    int lightsIdleAnimationIndex = 0;

    bool turnAnimationEnabled = false;
    int turnAnimationIndex = 0;
    std::vector<float> turnTimes, turnStepTimes;
    int turnStepIndex = 0;
    float turnTime = 0;

    static bool IsVideoAvailable();
    void Spin();
    void TryToCloseWindow();
    // The sectors whose prize is the outcome (empty: no spin can be offered).
    std::vector<int> Candidates() const { return candidates_; }
    // The eight sector prize objects (null where a sector draws nothing).
    const std::vector<Ref<GameObject>>& SectorItems() const { return sectorItems_; }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "titleText", "wheelSprite", "wheelSpriteInner", "handSprite",
    // "wheelItemsCont", "rewardCont" (a RewardContScript), "spinButton", "spinButtonScale",
    // "creatureText", "timeLeftText", "lightsCont".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide();
    void fill();
    void layOut(const GameDataWheel& wheel);
    void clearSectors();
    void doSpin();
    void onRewardedVideoComplete(bool wasSuccessful);
    void updateAngle(float value);
    void onStop();
    void refreshTimeLeft();
    void initLights();
    void idleLights();
    void lightStep();
    void showStep();
    void setRotation(const char* key, float degrees);

    SceneSlots slots_;
    std::vector<int> candidates_;
    std::vector<Ref<GameObject>> sectorItems_;
    // The record the last spin used: spent until another one arrives.
    std::shared_ptr<GameDataWheel> spentRecord_;
    std::shared_ptr<GameDataWheel> filledRecord_;
    // A record whose outcome is on no sector: no spin until another one arrives.
    std::shared_ptr<GameDataWheel> unusableRecord_;
    bool spinRequested_ = false;  // a video or a spin is under way for this enabled state
    float spinTime_ = -1;         // seconds since the spin's tweens started; < 0 when none
    float spinStart_ = 0, spinTurn_ = 0;
    bool started_ = false;
};

class WheelButton : public ComponentOf<WheelButton, SafeEventListener> {
public:
    static constexpr float initialRotation = -65;
    static constexpr float endRotation = 295;
    bool isGameEnd = false;
    bool isShown = false;
    bool isActive = false;
    bool isEnabled = false;
    bool isOutOfTurns = false;
    bool isAnimating = false;

    void Init();
    void Show(bool outOfTurns);
    void Hide();
    void UpdateState();
    void ShowWheelWindow(WindowEvent::Callback callback);
    // The scene's button target: opens the window without a callback.
    void OpenWheel() { ShowWheelWindow(nullptr); }

    const MessageTable* GetMessageTable() const override;
    // Parameters: "mainCont", "wheelSprite", "exclamationMark" (paths), "isGameEnd".
    void Load(const ComponentParams& params) override;

protected:
    void HandleEvent(const IEvent& e) override;

private:
    void check();
    void startAnimation();
    void stopAnimation();
    SceneSlots slots_;
    bool initialized_ = false;
};

}  // namespace mz
