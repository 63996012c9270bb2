#include "board/BoardRefill.h"

#include <vector>

#include "board/BoardTuning.h"

namespace mz {

int BoardRefill::NextFallingSound(float now) {
    if (now <= lastFallingSound_ + nextFallingSoundDelay_) return 0;
    // One of the three clips, never the last one twice in a row.
    std::vector<int> clips;
    for (int clip = 1; clip <= 3; ++clip)
        if (clip != lastFallingSoundIndex_) clips.push_back(clip);
    const int index = clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(fallingSoundRandom_)];
    lastFallingSoundIndex_ = index;
    lastFallingSound_ = now;
    nextFallingSoundDelay_ = std::uniform_real_distribution<float>(
        kBoardTuning.FALLING_SOUND_DELAY_FROM, kBoardTuning.FALLING_SOUND_DELAY_TO)(fallingSoundRandom_);
    return index;
}

}  // namespace mz
