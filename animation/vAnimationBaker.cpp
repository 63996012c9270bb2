/*
 * Expands keys into one value per frame: it sorts them, drops all but the last on each frame, then
 * walks the frames and the keys forward together. The caller's list is left as it was, since the
 * work is done on a copy.
 */
#include "animation/vAnimationBaker.h"

#include <algorithm>

namespace mz {

std::vector<vAnimationBakedFrame> vAnimationBaker::Bake(vAnimationTimeline::TimelineType type,
                                                        const std::vector<vAnimationKeyframe>& keys, int lastFrame) {
    if (keys.empty()) return {};
    std::vector<vAnimationKeyframe> sorted = keys;
    // Stable, so keys on one frame keep their listed order and the last of them is the one that
    // stays.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const vAnimationKeyframe& a, const vAnimationKeyframe& b) { return a.time < b.time; });
    // Of keys on one frame only the last one stays.
    std::vector<vAnimationKeyframe> unique;
    for (vAnimationKeyframe& k : sorted) {
        if (!unique.empty() && unique.back().time == k.time)
            unique.back() = std::move(k);
        else
            unique.push_back(std::move(k));
    }
    sorted = std::move(unique);
    lastFrame = std::max(lastFrame, 0);
    std::vector<vAnimationBakedFrame> frames(static_cast<size_t>(lastFrame) + 1);
    size_t next = 0;  // first key after the frame
    for (int f = 0; f <= lastFrame; ++f) {
        while (next < sorted.size() && sorted[next].time <= f) ++next;
        vAnimationBakedFrame& out = frames[static_cast<size_t>(f)];
        if (next == 0) {  // before the first key
            out.vec3 = sorted.front().vec3;
            out.str = sorted.front().str;
            continue;
        }
        const vAnimationKeyframe& from = sorted[next - 1];
        out.str = from.str;
        if (next == sorted.size() || type == vAnimationTimeline::TimelineType::SpriteName) {
            out.vec3 = from.vec3;
            continue;
        }
        const vAnimationKeyframe& to = sorted[next];
        // Keys at frames 10 and 20 give s = 0.4 at frame 14. The divisor is above 0 because no two
        // remaining keys share a frame, and s stays below 1: at frame 20 that key has become from.
        const float s = static_cast<float>(f - from.time) / static_cast<float>(to.time - from.time);
        const auto ease = vEasing::GetEasingMethod(from.easing);
        out.vec3 = Vector3(ease->GetValue(from.vec3.x, to.vec3.x, s), ease->GetValue(from.vec3.y, to.vec3.y, s),
                           ease->GetValue(from.vec3.z, to.vec3.z, s));
    }
    return frames;
}

}  // namespace mz
