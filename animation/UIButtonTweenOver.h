#pragma once
// The hover variant of UIButtonTween: moving the pointer onto the button clicks it, and
// leaving it (or releasing) scales it back. It never scales down.

#include "animation/UIButtonTweenCore.h"

namespace mz {

class UIButtonTweenOver : public ComponentOf<UIButtonTweenOver, UIButtonTweenCore> {
public:
    // Setting it puts the resting scale back unless the button is held.
    void SetIdleEffect(bool on);
    // The pointer came onto the button: the button performs a click.
    void ButtonClick();
    // As the core's release, with a debug line when it jumps.
    void ButtonUp() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    UIItemEvent upEvent_{};
    int upId_ = 0, overId_ = 0;
};

}  // namespace mz
