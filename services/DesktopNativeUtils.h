#pragma once
// The native utilities of the desktop: the desktop locale's language stands in for the
// device's, there is no install referrer ("{}"), and the two dialogs are message boxes
// over the game's window. A dialog blocks while it is open; a yes/no answer is delivered
// at the next frame, as the message "YesNoDialogResult" ("yes" or "no") to the object
// "AndroidNativeManager". Without a window (headless) no dialog is shown.

#include <functional>
#include <string>
#include <vector>

#include "data/ServiceHooks.h"

struct SDL_Window;

namespace mz {

class DesktopNativeUtils : public INativeUtils {
public:
    struct MessageBox {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;  // left to right
    };
    // Shows the box over `window` and returns the index of the button pressed, or -1
    // when no box could be shown.
    using ShowBox = std::function<int(SDL_Window* window, const MessageBox& box)>;

    static constexpr const char* kAnswerObject = "AndroidNativeManager";
    static constexpr const char* kAnswerMessage = "YesNoDialogResult";

    // The window the dialogs belong to; null (headless) shows none.
    static void SetWindow(SDL_Window* window);
    // Tests answer the boxes themselves; null puts SDL's message box back. Returns the
    // previous one.
    static ShowBox SetShowBox(ShowBox show);

    std::string GetLanguage() override;
    std::string GetReferrer() override;
    bool YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) override;
    bool OkDialog(const std::string& message, const std::string& ok) override;
};

}  // namespace mz
