#pragma once
// Plays one named animation of an animator when it starts and, with repeat, queues it
// again whenever the animator's queue is empty while this object's renderer is seen.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class vAnimator;

class vAnimatorPlay : public ComponentOf<vAnimatorPlay> {
public:
    Ref<vAnimator> animator;
    std::string animationName;
    bool random = false;  // start at a random time
    bool repeat = false;
    bool isVisible = false;  // this object's renderer is seen by some camera

    void Play();
    // A name other than the current one: stores the three values and plays it. The
    // current name again changes nothing, not even the flags.
    void Play(const std::string& animName, bool random = false, bool repeat = false);

    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }

    // Parameters: "animator" (path to the animator's object; "" is this object), "animationName",
    // "random", "repeat".
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool hasAnimatorPath_ = false;
    std::string animatorPath_;
};

}  // namespace mz
