#include "gui/EnableNotificationsWindow.h"

#include "engine/ComponentRegistry.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/SceneRefs.h"
#include "gui/TextWrap.h"

namespace mz {

void EnableNotificationsWindow::Load(const ComponentParams& params) {
    mainTextPath_ = params.String("mainText");
    mainTextWrap_ = TextWrap::ReadChars(params, "mainText");
}

void EnableNotificationsWindow::Awake() {
    SafeEventListener::Awake();
    SceneRefs::Bind(mainText, gameObject(), mainTextPath_);
    EventManager::Instance()->AddListener(this, WindowEvent::kEventName);
}

const MessageTable* EnableNotificationsWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<EnableNotificationsWindow>({
        MessageTable::Entry<EnableNotificationsWindow>("EnableNotifications",
                                                       &EnableNotificationsWindow::EnableNotifications),
    });
    return &table;
}

void EnableNotificationsWindow::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w || w->name != "EnableNotificationsWindow" || w->action != "Show" || !mainText) return;
    switch (w->param) {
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
