/*
 * Answers the game's native-utility calls on the desktop, chiefly by showing modal message boxes.
 * Both dialogs go through Show, which needs the window given to SetWindow and then calls the
 * replaceable function held by showBox(). The window and that function are shared by the whole
 * process, not kept per object.
 */
#include "services/DesktopNativeUtils.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"

namespace mz {
namespace {

// Borrowed, not owned. While it is null, Show returns -1 and both dialogs report false.
SDL_Window* dialogWindow = nullptr;

int SdlShowBox(SDL_Window* window, const DesktopNativeUtils::MessageBox& box) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        // The id is the button's index, so the value SDL reports can be returned as it is.
        b.buttonid = static_cast<int>(i);
        // SDL gets pointers into the strings of box, which must stay unchanged until the blocking
        // call returns.
        b.text = box.buttons[i].c_str();
        buttons.push_back(b);
    }
    if (!buttons.empty()) buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // A lone button gets just the Return key; with two, Escape picks the last one, index 1, which
    // YesNoDialog reads as "no".
    if (buttons.size() > 1) buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = window;
    data.title = box.title.c_str();
    data.message = box.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Log::WarningOnce("native dialog", std::string("native dialog: cannot show a message box: ") + SDL_GetError());
        return -1;
    }
    return pressed;
}

// A function-local static is built at first use, so it does not depend on the order in which
// globals are initialised.
DesktopNativeUtils::ShowBox& showBox() {
    static DesktopNativeUtils::ShowBox show = SdlShowBox;
    return show;
}

int Show(const DesktopNativeUtils::MessageBox& box) {
    if (!dialogWindow) return -1;
    return showBox()(dialogWindow, box);
}

}  // namespace

void DesktopNativeUtils::SetWindow(SDL_Window* window) {
    dialogWindow = window;
}

DesktopNativeUtils::ShowBox DesktopNativeUtils::SetShowBox(ShowBox show) {
    return std::exchange(showBox(), show ? std::move(show) : ShowBox(SdlShowBox));
}

std::string DesktopNativeUtils::GetLanguage() {
    return T::DesktopLanguageCode();
}

std::string DesktopNativeUtils::GetReferrer() {
    return "{}";
}

bool DesktopNativeUtils::YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) {
    const int pressed = Show({T::_("Marlop Zennik"), message, {yes, no}});
    if (pressed < 0) return false;
    // Escape or closing the box counts as "no".
    const std::string answer = pressed == 0 ? "yes" : "no";
    // The timer delivers the answer after this call has returned, so the caller sees "true" before
    // the message. The world or the receiver may be gone by then, hence both checks.
    ThreadsafeTimer::Instance()->Later(0.001f, [answer] {
        if (!World::HasCurrent()) return;
        if (GameObject* receiver = World::Current().Find(kAnswerObject)) receiver->SendMessage(kAnswerMessage, answer);
    });
    return true;
}

// True means that the box was shown; no message follows.
bool DesktopNativeUtils::OkDialog(const std::string& message, const std::string& ok) {
    return Show({T::_("Marlop Zennik"), message, {ok}}) >= 0;
}

}  // namespace mz
