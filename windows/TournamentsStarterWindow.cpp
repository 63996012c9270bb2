#include "windows/TournamentsStarterWindow.h"

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Message.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "windows/SceneSlots.h"

namespace mz {

void TournamentsStarterWindow::Load(const ComponentParams& params) {
    slots_.Load(params, {"connectFacebookButton"});
}

const MessageTable* TournamentsStarterWindow::GetMessageTable() const {
    using W = TournamentsStarterWindow;
    static const MessageTable table = MessageTable::Of<W>({
        MessageTable::Entry<W>("Play", &W::Play),
        MessageTable::Entry<W>("ConnectFacebook", &W::ConnectFacebook),
    });
    return &table;
}

void TournamentsStarterWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

void TournamentsStarterWindow::refreshButton() {
    // Hidden once connected, and where there is no social network to connect.
    slots_.Active(gameObject(), "connectFacebookButton",
                  ServiceHooks::Social().IsAvailable() && !ServiceHooks::Social().IsFacebookEnabled());
}

const WindowVerbs* TournamentsStarterWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<TournamentsStarterWindow>({
        {"Show", &TournamentsStarterWindow::answerShow},
        {"Hide", &TournamentsStarterWindow::answerHide},
    });
    return &verbs;
}

void TournamentsStarterWindow::answerShow() {
    isShown = true;
    refreshButton();
}

void TournamentsStarterWindow::HandleOtherEvent(const IEvent& e) {
    const auto* v = e.As<ValueUpdateEvent>();
    if (!v || (v->type != ValueUpdateEvent::FACEBOOK && v->type != ValueUpdateEvent::ALL)) return;
    refreshButton();
    if (IsWindowShown("Tournaments") || IsWindowShown("TournamentsStarter")) {
        GUIUtils::HideTournaments(false);
        GUIUtils::ShowTournaments(false, false);
    }
}

void TournamentsStarterWindow::ConnectFacebook() {
    if (!isShown) return;
    EventManager::Instance()->QueueEvent(FacebookEvent(FacebookEvent::REGISTER));
}

void TournamentsStarterWindow::Play() {
    // Once per showing: hiding clears the flag before a second tap can land.
    if (!isShown) return;
    isShown = false;
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_TUTORIAL;
    auto levels = GameUtils::GetLevelsList();
    if (!levels.empty()) NormalBoardInit::LEVEL = Utils::GetRandomItem(levels)->id;
    GUIUtils::HideTournaments(true);
    EventManager::Instance()->TriggerEvent(WindowEvent("StartGame", "Call"));
}

}  // namespace mz
