#pragma once
// An icon flying to a menu-bar counter (a coin, a gem, an XP star, a team's emblem): along
// a curve from where it stands through the midpoint to the target, shrinking as it goes
// and fading out at the end; it destroys itself. The target takes the icon's depth.

#include "engine/Math.h"

namespace mz {

class GameObject;

class IconFlight {
public:
    IconFlight() = delete;

    // Path 0.5 s (eased in and out), at once a scale from `scaleFrom` to `scaleTo` over
    // 0.5 s whose end destroys the icon (or the path's end does, when `destroyAtPathEnd`),
    // and 0.425 s later a fade to nothing over 0.425 s.
    static void Fly(GameObject* icon, Vector3 target, float scaleFrom, float scaleTo, bool destroyAtPathEnd = false);
    // A copy of `original` in the same world place and turn, under `parent`.
    static GameObject* CopyAt(const GameObject& original, GameObject* parent);
};

}  // namespace mz
