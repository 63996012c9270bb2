/*
 * Fills a prompt with the question that fits the reason it was opened for. Load keeps the text's
 * path and line width, Awake binds the text object and then starts listening, and the "Show" verb
 * picks the wording from the event's param. The "EnableNotifications" message queues a "Hide" for
 * the window.
 */
#include "gui/EnableNotificationsWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/TextWrap.h"

namespace mz {

void EnableNotificationsWindow::Load(const ComponentParams& params) {
    mainTextPath_ = params.String("mainText");
    // The same key, "mainText", selects both the object's path and its entry in the wrap settings.
    mainTextWrap_ = TextWrap::ReadChars(params, "mainText");
}

void EnableNotificationsWindow::Awake() {
    SafeEventListener::Awake();
    // Bound before the window starts to listen, so the text object is in place when a "Show" is
    // handled.
    ScenePaths::BindPath(mainText, gameObject(), mainTextPath_);
    ListenToWindowEvents();
}

const MessageTable* EnableNotificationsWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<EnableNotificationsWindow>({
        MessageTable::Entry<EnableNotificationsWindow>("EnableNotifications",
                                                       &EnableNotificationsWindow::EnableNotifications),
    });
    return &table;
}

const WindowVerbs* EnableNotificationsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<EnableNotificationsWindow>({
        {"Show", &EnableNotificationsWindow::answerShow},
    });
    return &verbs;
}

// Does nothing if the text object was not found, and an unknown kind leaves the previous wording
// in place. Each sentence is translated first and wrapped afterwards, because the line breaks
// depend on the length of the translated text.
void EnableNotificationsWindow::answerShow(const WindowEvent& e) {
    if (!mainText) return;
    switch (e.param) {
        case TYPE_LIVES:
            mainText->SetText(
                TextWrap::Wrap(T::_("Should we let you know when your lives have recharged?"), mainTextWrap_));
            break;
        case TYPE_TOURNAMENT:
            mainText->SetText(TextWrap::Wrap(
                T::_("Should we let you know how much you've won when the tournament ends?"), mainTextWrap_));
            break;
        case TYPE_CHALLENGE:
            mainText->SetText(TextWrap::Wrap(
                T::_("Should we let you know when players respond to your challenges or challenge you back?"),
                mainTextWrap_));
            break;
        default:
            break;
    }
}

void EnableNotificationsWindow::EnableNotifications() {
    EventManager::Instance()->QueueEvent(WindowEvent("EnableNotificationsWindow", "Hide"));
}

}  // namespace mz
