#pragma once
// Plays one named animation of an animator when it starts and, with repeat, queues it
// again whenever the animator's queue is empty while this object's renderer is seen.

#include <string>

#include "animation/vAnimatorCompanion.h"

namespace mz {

class vAnimatorPlay : public ComponentOf<vAnimatorPlay, vAnimatorCompanion> {
public:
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

    // Parameters: those of vAnimatorCompanion, "animationName", "random", "repeat".
    void Load(const ComponentParams& params) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mz
