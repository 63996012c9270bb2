#include "gui/GuiComponents.h"

#include <memory>

#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "gui/GUIContainer.h"
#include "gui/GUIUnclickableOverlay.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowAlpha.h"
#include "gui/GUIWindowBg.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/LivesCoinsBar.h"
#include "gui/MainBottomBarScript.h"
#include "gui/MessageTicker.h"
#include "gui/SidePanelScript.h"
#include "gui/TopBarLife.h"

namespace mz {
namespace {

class WindowCount : public IWindowsService {
public:
    void ClearWindowsOpen() override { GUIWindow::ClearWindowsOpen(); }
};

}  // namespace

void RegisterGuiComponents(ComponentRegistry& registry) {
    registry.Register<GUIContainer>("GUIContainer");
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
