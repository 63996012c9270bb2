#pragma once
// The view of a booster or any other board object: a keyframe animator whose
// animation names all start with `prefix`, and an optional selection marker. It runs
// no idle animations and no per-frame step of its own.
//
// Parameters: "animator" (path, default this object), "selectedSprite" (path),
// "prefix", "tileSprite".

#include <string>
#include <string_view>

#include "board/MainObjectScript.h"

namespace mz {

class SpriteBase;
class vAnimator;

class GenericObjectScript : public ComponentOf<GenericObjectScript, MainObjectScript> {
public:
    enum class AnimState { Default = 0, Fall = 1, Drop = 2, Move = 3, Matched = 4, Custom = 5 };

    static std::string_view AnimName(AnimState state);

    Ref<vAnimator> animator;
    Ref<SpriteBase> selectedSprite;
    AnimState state = AnimState::Default;
    float timeToNextIdle = 0;                    // seconds
    float IDLE_TIME_FROM = 3, IDLE_TIME_TO = 5;  // seconds
    int NUM_IDLE = 4;
    float crossfadeNormal = 0.2f;  // seconds
    float crossfadeIdle = 0.3f;
    std::string prefix;

    void SetPrefix(std::string newPrefix);
    void Select();
    void Deselect();
    void Drop();
    void InitState(AnimState newState, bool force);
    void CustomAnimation(const std::string& name, bool defaultAfter);
    void CustomEnd();
    void Hit();
    void Static();
    void SetAlpha(float a);

    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void NewIdleCountdown();
    void ResolveReferences();
};

}  // namespace mz
