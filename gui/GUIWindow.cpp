/*
 * Keeps a process-wide count and list of the windows on show, and turns a back-key request into a
 * press of the nearest window's close button. The animators report a show or hide through
 * OnWindowOpen and OnWindowClose, which update both; ClearWindowsOpen zeroes the count alone, so
 * the two can differ. Load only stores paths, and Awake resolves them before it starts listening
 * for verbs.
 */
#include "gui/GUIWindow.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIWindowBg.h"

namespace mz {
namespace {

std::vector<Ref<GUIWindow>>& open() {
    static std::vector<Ref<GUIWindow>> windows;
    return windows;
}

}  // namespace

int GUIWindow::WINDOWS_OPEN = 0;

// The result refers to the live list, so opening or closing a window while looping over it would
// change the list under the loop.
const std::vector<Ref<GUIWindow>>& GUIWindow::openWindows() {
    // Windows destroyed meanwhile leave no entry behind.
    std::erase_if(open(), [](const Ref<GUIWindow>& w) { return !w; });
    return open();
}

void GUIWindow::OnWindowOpen(GUIWindow* activeWindow) {
    ++WINDOWS_OPEN;
    if (!activeWindow) return;
    auto& windows = open();
    // A window already listed keeps its place, although the count above has risen again.
    if (std::find(windows.begin(), windows.end(), Ref<GUIWindow>(activeWindow)) == windows.end())
        windows.emplace_back(activeWindow);
}

void GUIWindow::OnWindowClose(GUIWindow* activeWindow) {
    // A close that follows ClearWindowsOpen would otherwise take the count to -1.
    WINDOWS_OPEN = std::max(0, WINDOWS_OPEN - 1);
    if (!activeWindow) return;
    std::erase_if(open(), [activeWindow](const Ref<GUIWindow>& w) { return w.Get() == activeWindow; });
}

void GUIWindow::ClearWindowsOpen() {
    WINDOWS_OPEN = 0;
}

void GUIWindow::ResetForTesting() {
    WINDOWS_OPEN = 0;
    open().clear();
}

bool GUIWindow::CloseTopmostWindow() {
    GUIWindow* best = nullptr;
    // Starting at 0 with a strict comparison leaves out windows at z 0 or above. With z of -50,
    // -200 and 30 the window at -200 wins; of two equal ones, the one listed first.
    float bestZ = 0;
    for (const Ref<GUIWindow>& ref : openWindows()) {
        GUIWindow* w = ref.Get();
        const float z = w->transform().localPosition().z;
        if (z < bestZ) {
            bestZ = z;
            best = w;
        }
    }
    // Only the nearest window is tried: if it is inactive, the one behind it is not closed
    // instead.
    if (!best || !best->gameObject().activeInHierarchy()) return false;
    UIItem* button = best->closeButton.Get();
    if (!button) return false;
    const UIBinding& binding = button->binding(UIItemEvent::Click);
    if (binding.empty()) return false;
    // A direct target takes precedence; otherwise the path is resolved starting from the button's
    // object.
    GameObject* target =
        binding.target ? binding.target.Get() : UIBinding::ResolvePath(button->gameObject(), binding.targetPath);
    if (!target) return false;
    // As a press would: the button's object is the argument.
    binding.Send(button->gameObject());
    return true;
}

void GUIWindow::Load(const ComponentParams& params) {
    windowContPath_ = params.String("windowCont");
    windowBgPath_ = params.String("windowBg");
    closeButtonPath_ = params.String("closeButton");
}

void GUIWindow::Awake() {
    SafeEventListener::Awake();
    // A path that finds nothing leaves the field as it was.
    if (GameObject* c = ScenePaths::FindObject(gameObject(), windowContPath_)) windowCont = c;
    if (auto* bg = ScenePaths::Find<GUIWindowBg>(gameObject(), windowBgPath_)) windowBg = bg;
    if (auto* b = ScenePaths::Find<UIItem>(gameObject(), closeButtonPath_)) closeButton = b;
    ListenToWindowEvents();
}

const WindowVerbs* GUIWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<GUIWindow>({
        {"Show", &GUIWindow::Show},
        {"Hide", &GUIWindow::Hide},
        {"IsShown", &GUIWindow::IsShown},
    });
    return &verbs;
}

}  // namespace mz
