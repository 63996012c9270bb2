#pragma once
// Base of the two dialog animators (GUIWindowHorizontal, GUIWindowVertical): the content
// they scale, the shared shadow, the close button, and the process-wide bookkeeping of
// open windows that the back key reads.
//
// A window is addressed by its object name through WindowEvent verbs; it is never
// created or destroyed while the menu runs, only parked far outside the canvas.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/WindowListener.h"

namespace mz {

class GUIWindowBg;
class UIItem;
class GUIWindow : public WindowListener {
public:
    Ref<GameObject> windowCont;  // the content the animator scales
    Ref<GUIWindowBg> windowBg;   // the shared shadow
    Ref<UIItem> closeButton;     // its click binding is what the back key presses

    // Shows minus hides since the last ClearWindowsOpen, never below 0.
    static int WINDOWS_OPEN;
    // The window animators shown now, in the order they were shown.
    static const std::vector<Ref<GUIWindow>>& openWindows();

    static void OnWindowOpen(GUIWindow* activeWindow);
    static void OnWindowClose(GUIWindow* activeWindow);
    // Resets the count; the set of open windows is left as it is.
    static void ClearWindowsOpen();
    // Presses the close button of the nearest open window in front of the canvas (the
    // smallest local z below 0); false when there is none, it is inactive, or its
    // button has nothing bound.
    static bool CloseTopmostWindow();
    // Test support: forgets every open window and the count.
    static void ResetForTesting();

    virtual bool IsShown() const = 0;
    virtual void Show(bool animate) = 0;
    virtual void Hide(bool animate) = 0;

    // "Show" and "Hide" (the event's `animate`), "IsShown" (a bool).
    const WindowVerbs* GetWindowVerbs() const override;

    // Parameters: "windowCont", "windowBg", "closeButton" (paths, see ScenePaths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::string windowContPath_, windowBgPath_, closeButtonPath_;
};

}  // namespace mz
