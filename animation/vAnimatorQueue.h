#pragma once
// Plays a list of an animator's animations one after another, each followed by its own
// wait (0 or less: the animation's length); without repeat it removes itself after the
// last wait, with repeat it starts over. Does nothing while no animator is set.

#include <deque>
#include <string>
#include <vector>

#include "animation/vAnimatorCompanion.h"

namespace mz {

class vAnimatorQueue : public ComponentOf<vAnimatorQueue, vAnimatorCompanion> {
public:
    class vAnimatorQueueItem {
    public:
        std::string animation;
        float delay = 0;  // seconds from the entry's start; <= 0: the animation's length
    };

    bool repeat = false;
    std::vector<vAnimatorQueueItem> items;
    std::deque<vAnimatorQueueItem> queue;  // entries still to play
    float timeLeft = 0;                    // seconds until the next entry

    // Parameters: those of vAnimatorCompanion, "repeat",
    // "items": [{"animation": name, "delay": seconds}].
    void Load(const ComponentParams& params) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mz
