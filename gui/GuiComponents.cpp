/*
 * Connects the window framework to the rest of the game at start-up. RegisterGuiComponents enters
 * the component types in the registry, and InstallGuiServices puts four small adapters into the
 * hooks of the data layer, the menus and the board. The adapters forward to GUIWindow, GUIUtils,
 * the event bus, the sync client and the HTTP manager. The thresholds are looked up on each call,
 * so their adapter may be installed before the sync client runs.
 */
#include "gui/GuiComponents.h"

#include <memory>

#include "board/BoardHooks.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/AnimateTextNumber.h"
#include "gui/BlurCameraScript.h"
#include "gui/BottomRateBar.h"
#include "gui/ConnectionStateScript.h"
#include "gui/EnableNotificationsWindow.h"
#include "gui/GUIArrowScript.h"
#include "gui/GUIContainer.h"
#include "gui/GUIUnclickableOverlay.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowAlpha.h"
#include "gui/GUIWindowBg.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/GamePausedWindow.h"
#include "gui/GuiHooks.h"
#include "gui/LivesCoinsBar.h"
#include "gui/MainBottomBarScript.h"
#include "gui/MainUI.h"
#include "gui/MessageTicker.h"
#include "gui/ModalRateDialog.h"
#include "gui/OutOfSyncWindow.h"
#include "gui/PlaceBadgeScript.h"
#include "gui/PlayerIconScript.h"
#include "gui/RateNoDialog.h"
#include "gui/RateYesDialog.h"
#include "gui/SettingsAndroid.h"
#include "gui/SettingsIos.h"
#include "gui/SettingsWindow.h"
#include "gui/SideBubbles.h"
#include "gui/SidePanelScript.h"
#include "gui/TextOutline.h"
#include "gui/TopBarLife.h"
#include "gui/VictoryConditionsWindowScript.h"
#include "net/ConnectionManager.h"
#include "net/HttpManager.h"

namespace mz {
namespace {

// Holds no count of its own: the reset goes to GUIWindow's static function, which lets the data
// layer ask for it without knowing the window classes.
class WindowCount : public IWindowsService {
public:
    void ClearWindowsOpen() override { GUIWindow::ClearWindowsOpen(); }
};

// The board's calls into the windows. The results and out-of-time windows come with the
// game windows; until they exist those two calls keep the board's own stand-in, so a
// game still ends and returns to the menu.
class MenuWindows : public IGameWindows {
public:
    explicit MenuWindows(IGameWindows& standIn) : standIn_(standIn) {}
    void ShowGameEndWindow(const GameBoard::GameResult& result) override { standIn_.ShowGameEndWindow(result); }
    void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) override {
        standIn_.ShowOutOfTurns(std::move(result));
    }
    void ShowGamePaused() override {
        // Without a pause window (the developer board) nothing would ever resume the game.
        if (!GamePausedWindow::Present()) return standIn_.ShowGamePaused();
        // Queued, so the window appears when the bus is next drained and not inside the board's
        // call. The name must stay the one that GamePausedWindow's Resume and Quit use to hide it.
        if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("GamePaused", "Show", false));
    }
    void HideMenuUI(bool animate) override { GUIUtils::HideMenuUI(animate); }
    void HideTournaments(bool animate) override { GUIUtils::HideTournaments(animate); }

private:
    IGameWindows& standIn_;
};

// The sync client's server-tunable thresholds; the built-in ones while it does not run.
class SyncClientParams : public IServerParamsService {
public:
    MenuServerParams Params() override {
        // Checked on each call, so the answer changes from the built-in values to the server's as
        // soon as the client exists. The caller gets a copy and must ask again to see later
        // changes.
        if (!ConnectionManager::Exists()) return MenuServerParams::From(SyncServerParameters{});
        return MenuServerParams::From(ConnectionManager::Instance()->ServerParams());
    }
};

// Pictures through the HTTP manager's image queue. The transfer itself has no size
// limit, so a picture larger than asked is refused when it arrives.
class HttpPictures : public IPictureService {
public:
    std::int64_t RequestTexture(const std::string& url, float timeoutSeconds, std::size_t maxBytes,
                                Callback callback) override {
        // The id handed back is the queue's own, which is why Remove can pass it on unchanged.
        return HttpManager::Instance()->QueueRequestTexture(
            url,
            [callback = std::move(callback), maxBytes](const HttpManager::HttpRequestResult& result) {
                // A copy of the pointer: clearing it below hides the picture from this callback
                // and leaves the request's result as it was.
                std::shared_ptr<Texture> texture = result.texture;
                // The limit itself is still allowed: with maxBytes 1000, a download of 1000 bytes
                // passes and one of 1001 is refused.
                if (texture && result.rawData && result.rawData->size() > maxBytes) {
                    Log::Warning("picture download refused: larger than the limit");
                    texture = nullptr;
                }
                // A refused picture reaches the caller as null, just like a failed download, so
                // one failure path covers both.
                if (callback) callback(std::move(texture));
            },
            timeoutSeconds);
    }
    void Remove(std::int64_t requestId) override {
        // Without a manager there is no queue, hence nothing to drop.
        if (HttpManager::Exists()) HttpManager::Instance()->RemoveQueueItem(requestId);
    }
};

}  // namespace

// Scene data can name a component once its type is registered, so a new GUI component needs its
// include above and a line here.
void RegisterGuiComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, GUIContainer);
    MZ_REGISTER_COMPONENT(registry, AnimateTextNumber);
    MZ_REGISTER_COMPONENT(registry, BlurCameraScript);
    MZ_REGISTER_COMPONENT(registry, BottomRateBar);
    MZ_REGISTER_COMPONENT(registry, ConnectionStateScript);
    MZ_REGISTER_COMPONENT(registry, EnableNotificationsWindow);
    MZ_REGISTER_COMPONENT(registry, GamePausedWindow);
    MZ_REGISTER_COMPONENT(registry, GUIArrowScript);
    MZ_REGISTER_COMPONENT(registry, MainUI);
    MZ_REGISTER_COMPONENT(registry, ModalRateDialog);
    MZ_REGISTER_COMPONENT(registry, OutOfSyncWindow);
    MZ_REGISTER_COMPONENT(registry, PlaceBadgeScript);
    MZ_REGISTER_COMPONENT(registry, PlayerIconScript);
    MZ_REGISTER_COMPONENT(registry, RateNoDialog);
    MZ_REGISTER_COMPONENT(registry, RateYesDialog);
    MZ_REGISTER_COMPONENT(registry, SettingsAndroid);
    MZ_REGISTER_COMPONENT(registry, SettingsIos);
    MZ_REGISTER_COMPONENT(registry, SettingsWindow);
    MZ_REGISTER_COMPONENT(registry, SideBubbles);
    MZ_REGISTER_COMPONENT(registry, VictoryConditionsWindowScript);
    MZ_REGISTER_COMPONENT(registry, GUIUnclickableOverlay);
    MZ_REGISTER_COMPONENT(registry, GUIWindowAlpha);
    MZ_REGISTER_COMPONENT(registry, GUIWindowBg);
    MZ_REGISTER_COMPONENT(registry, GUIWindowHorizontal);
    MZ_REGISTER_COMPONENT(registry, GUIWindowVertical);
    MZ_REGISTER_COMPONENT(registry, LivesCoinsBar);
    MZ_REGISTER_COMPONENT(registry, MainBottomBarScript);
    MZ_REGISTER_COMPONENT(registry, MessageTicker);
    MZ_REGISTER_COMPONENT(registry, SidePanelScript);
    MZ_REGISTER_COMPONENT(registry, TextOutline);
    MZ_REGISTER_COMPONENT(registry, TopBarLife);
}

// The hooks share ownership of the services, so nothing here has to keep them. Installing again
// replaces the earlier set.
void InstallGuiServices() {
    ServiceHooks::SetWindows(std::make_shared<WindowCount>());
    GuiHooks::SetParams(std::make_shared<SyncClientParams>());
    GuiHooks::SetPictures(std::make_shared<HttpPictures>());
    // The stand-in is the hook's default while nothing is installed.
    BoardHooks::SetWindows(nullptr);
    // Windows() is evaluated before the new service goes in, and the reset above makes it return
    // the default. Without that reset a second call would wrap the earlier MenuWindows, which this
    // same SetWindows replaces, and standIn_ could be left referring to a destroyed object.
    BoardHooks::SetWindows(std::make_shared<MenuWindows>(BoardHooks::Windows()));
}

}  // namespace mz
