#pragma once
// The gift icon's looping pulse and wiggle while its button is visible.

namespace mz {

class GameObject;

class GiftIconAnimator {
public:
    GiftIconAnimator() = delete;
    static void Animate(GameObject* giftIcon);
    // The icon keeps its last scale and angle.
    static void Stop(GameObject* giftIcon);
};

}  // namespace mz
