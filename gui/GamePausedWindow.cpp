/*
 * Answers the pause window's two buttons with queued window events and direct calls into the board
 * and the menus. Load stores the scene paths, Awake resolves them and adds the window to live_,
 * and Start fills in the texts. All instances share live_, which the board's window service reads
 * through Present before it asks for this window.
 */
#include "gui/GamePausedWindow.h"

#include "data/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"

namespace mz {

void GamePausedWindow::Load(const ComponentParams& params) {
    paths_[0] = params.String("title");
    paths_[1] = params.String("resumeText");
    paths_[2] = params.String("quitText");
}

void GamePausedWindow::Awake() {
    SafeEventListener::Awake();
    // counted_ ties an instance to one count, so a repeated Awake adds nothing and OnDestroy
    // without an Awake takes nothing away.
    if (!counted_) ++live_;
    counted_ = true;
    ScenePaths::BindPath(title, gameObject(), paths_[0]);
    ScenePaths::BindPath(resumeText, gameObject(), paths_[1]);
    ScenePaths::BindPath(quitText, gameObject(), paths_[2]);
}

void GamePausedWindow::Start() {
    if (title) title->SetText(T::_("Game Paused"));
    if (resumeText) resumeText->SetText(T::_("Resume"));
    if (quitText) quitText->SetText(T::_("Quit"));
}

void GamePausedWindow::OnDestroy() {
    if (counted_) --live_;
    counted_ = false;
    SafeEventListener::OnDestroy();
}

const MessageTable* GamePausedWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GamePausedWindow>({
        MessageTable::Entry<GamePausedWindow>("Resume", &GamePausedWindow::Resume),
        MessageTable::Entry<GamePausedWindow>("Quit", &GamePausedWindow::Quit),
    });
    return &table;
}

void GamePausedWindow::Resume() {
    EventManager::Instance()->QueueEvent(WindowEvent("GamePaused", "Hide", false));
    // With trigger true the default board service delivers this before returning, while the hide
    // above still waits in the queue.
    GuiHooks::Board().SendBoardEvent("GameResumed", 0, true);
}

void GamePausedWindow::Quit() {
    EventManager* bus = EventManager::Instance();
    bus->QueueEvent(WindowEvent("GamePaused", "Hide", false));
    bus->QueueEvent(WindowEvent("BlurCamera", "Hide"));
    GUIUtils::ReturnToMenu();
    GUIUtils::ShowTournaments(true, false);
    GameManager::Instance().UpdateStats();
    GuiHooks::Ads().ShowVideoAd();
}

}  // namespace mz
