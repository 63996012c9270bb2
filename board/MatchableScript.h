#pragma once
// The view of a coloured piece: a keyframe animator with a small state machine, an
// idle animation every 3 to 10 s, a selection marker and four modes (normal, frozen,
// captured, oil). In oil mode every animation name carries the prefix "Oil".
//
// Parameters: "animator" (path of the animator's object, default this one),
// "selectedSprite" (path of the marker), "selectedSpriteName", "tileSprite".

#include <string>
#include <string_view>

#include "board/MainObjectScript.h"

namespace mz {

class SpriteBase;
class vAnimator;

class MatchableScript : public ComponentOf<MatchableScript, MainObjectScript> {
public:
    enum class Mode { Normal = 0, Frozen = 1, Captured = 2, Oil = 3 };
    enum class AnimState { Default = 0, Fall = 1, Drop = 2, Selected = 3, Captured = 4, Matched = 5 };

    static std::string_view AnimName(AnimState state);

    Ref<vAnimator> animator;
    Ref<SpriteBase> selectedSprite;
    std::string selectedSpriteName;
    Mode mode = Mode::Normal;
    AnimState state = AnimState::Default;
    float timeToNextIdle = 0;                     // seconds
    float IDLE_TIME_FROM = 3, IDLE_TIME_TO = 10;  // seconds
    int NUM_IDLE = 4;
    float crossfadeNormal = 0;
    float crossfadeIdle = 0;  // seconds back into "Default" after an idle animation

    void onInit() override;
    void Select();
    void Deselect();
    void Drop();
    void InitState(AnimState newState, bool force);
    void SetAlpha(float a);
    void Capture();
    void Static();
    void Freeze();
    void Unfreeze();
    void AddOil();
    void ClearOil();

    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void NewIdleCountdown();
    void ResolveReferences();
};

}  // namespace mz
