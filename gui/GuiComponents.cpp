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
    MZ_REGISTER_COMPONENT(registry, GUIContainer);
    MZ_REGISTER_COMPONENT(registry, AnimateTextNumber);
    MZ_REGISTER_COMPONENT(registry, BlurCameraScript);
    MZ_REGISTER_COMPONENT(registry, BottomRateBar);
    MZ_REGISTER_COMPONENT(registry, ConnectionStateScript);
    MZ_REGISTER_COMPONENT(registry, DesktopSocialLogin);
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
    MZ_REGISTER_COMPONENT(registry, TopBarLife);
}

void InstallGuiServices() {
    ServiceHooks::SetWindows(std::make_shared<WindowCount>());
}

}  // namespace mz
