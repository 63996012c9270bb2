#pragma once
// The press feel of a UI button: it shrinks with a springy ease while pressed and grows
// back on release; with idleEffect it breathes while on screen.

#include "animation/UIButtonTweenCore.h"

namespace mz {

class UIButtonTween : public ComponentOf<UIButtonTween, UIButtonTweenCore> {
public:
    // Setting it shows the breathing value at once unless the button is held (also when
    // switching the effect off).
    void SetIdleEffect(bool on);
    // The button's renderer is (not) on screen; for a renderer on a child, see
    // UIButtonTweenRendererProxy.
    void OnVisible() { isVisible = true; }
    void OnInvisible() { isVisible = false; }
    // Does nothing: the click belongs to the button.
    void ButtonClick() {}

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    UIItemEvent upEvent_{};
    int downId_ = 0, upId_ = 0, clickId_ = 0;
};

}  // namespace mz
