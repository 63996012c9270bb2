#include "gui/GuiComponents.h"

#include <memory>

#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "gui/AnimateTextNumber.h"
#include "gui/BlurCameraScript.h"
#include "gui/BottomRateBar.h"
#include "gui/ConnectionStateScript.h"
#include "gui/DesktopSocialLogin.h"
#include "gui/EnableNotificationsWindow.h"
#include "gui/GUIArrowScript.h"
#include "gui/GUIContainer.h"
#include "gui/GUIUnclickableOverlay.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowAlpha.h"
#include "gui/GUIWindowBg.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/GamePausedWindow.h"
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
#include "gui/TopBarLife.h"
#include "gui/VictoryConditionsWindowScript.h"

namespace mz {
namespace {

class WindowCount : public IWindowsService {
public:
    void ClearWindowsOpen() override { GUIWindow::ClearWindowsOpen(); }
};

}  // namespace

void RegisterGuiComponents(ComponentRegistry& registry) {
    registry.Register<GUIContainer>("GUIContainer");
    registry.Register<AnimateTextNumber>("AnimateTextNumber");
    registry.Register<BlurCameraScript>("BlurCameraScript");
    registry.Register<BottomRateBar>("BottomRateBar");
    registry.Register<ConnectionStateScript>("ConnectionStateScript");
    registry.Register<DesktopSocialLogin>("DesktopSocialLogin");
    registry.Register<EnableNotificationsWindow>("EnableNotificationsWindow");
    registry.Register<GamePausedWindow>("GamePausedWindow");
    registry.Register<GUIArrowScript>("GUIArrowScript");
    registry.Register<MainUI>("MainUI");
    registry.Register<ModalRateDialog>("ModalRateDialog");
    registry.Register<OutOfSyncWindow>("OutOfSyncWindow");
    registry.Register<PlaceBadgeScript>("PlaceBadgeScript");
    registry.Register<PlayerIconScript>("PlayerIconScript");
    registry.Register<RateNoDialog>("RateNoDialog");
    registry.Register<RateYesDialog>("RateYesDialog");
    registry.Register<SettingsAndroid>("SettingsAndroid");
    registry.Register<SettingsIos>("SettingsIos");
    registry.Register<SettingsWindow>("SettingsWindow");
    registry.Register<SideBubbles>("SideBubbles");
    registry.Register<VictoryConditionsWindowScript>("VictoryConditionsWindowScript");
    registry.Register<GUIUnclickableOverlay>("GUIUnclickableOverlay");
    registry.Register<GUIWindowAlpha>("GUIWindowAlpha");
    registry.Register<GUIWindowBg>("GUIWindowBg");
    registry.Register<GUIWindowHorizontal>("GUIWindowHorizontal");
    registry.Register<GUIWindowVertical>("GUIWindowVertical");
    registry.Register<LivesCoinsBar>("LivesCoinsBar");
    registry.Register<MainBottomBarScript>("MainBottomBarScript");
    registry.Register<MessageTicker>("MessageTicker");
    registry.Register<SidePanelScript>("SidePanelScript");
    registry.Register<TopBarLife>("TopBarLife");
}

void InstallGuiServices() {
    ServiceHooks::SetWindows(std::make_shared<WindowCount>());
}

}  // namespace mz
