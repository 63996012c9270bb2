#pragma once
// The screen model: the physical screen turned into a virtual canvas of the screen's
// portrait shape, at least as large as the 1280 x 2272 design canvas in both directions,
// and the device class from the screen's physical diagonal.
//
// Canvas coordinates: origin at the screen's top-left, x to the right, y upwards, so
// visible points have 0 <= x <= VirtualWidth and -VirtualHeight <= y <= 0 (design units).
//
// Created on first use and kept for the process. Until the first frame has ended (the
// world's frame count is 0 before the first Step and 1 during it) every read measures
// the screen again; the first read after that fixes the model for good. Clear()
// replaces it (tests, a new world).
//
// Main thread only.

#include <memory>

namespace mz {

class GUIManager {
public:
    static constexpr int CURSOR_NO_CHANGE = 0;
    static constexpr int CURSOR_ARROW = 1;
    static constexpr int CURSOR_HAND = 2;

    // Created and computed on first use; never null.
    static GUIManager* Instance();
    // Drops the model and at once creates and computes a new one.
    static void Clear();

    // Each of these first brings the model up to date (one flag test once it is final).
    float VirtualWidth();
    float VirtualHeight();
    float DesignWidth();
    float DesignHeight();
    bool IsMobile();
    bool IsTablet();
    bool IsCellphone();
    // Long side over short side of the screen in pixels, measured on every call.
    static float AspectRatio();

    // Pointer shape: a widget that wants the hand asks for it every frame.
    int cursor() const { return _cursor; }
    void SetCursor(int shape) { _cursorThisFrame = shape; }
    void SetHandCursor() { _cursorThisFrame = CURSOR_HAND; }
    // Called once per frame by the owner of the pointer: the new shape, or
    // CURSOR_NO_CHANGE; then this frame's request becomes the current one and the next
    // frame starts from the arrow again.
    int GetCursor();

private:
    GUIManager() = default;
    void init();

    static std::unique_ptr<GUIManager> s_Instance;

    bool initialized = false;
    float _virtualWidth = 0;
    float _virtualHeight = 0;
    float _designWidth = 1280;
    float _designHeight = 2272;
    bool _isMobile = true;
    bool _isTablet = false;
    bool _isCellphone = false;
    int _cursor = CURSOR_ARROW;
    int _cursorThisFrame = CURSOR_ARROW;
};

}  // namespace mz
