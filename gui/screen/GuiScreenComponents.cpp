/*
 * Enters the screen layout components in the registry the caller passes in, each under a string
 * equal to its class name.
 */
#include "gui/screen/GuiScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "gui/screen/AspectRatio.h"
#include "gui/screen/GUIPosition.h"
#include "gui/screen/GUIWindowContainer.h"
#include "gui/screen/MenuBackgroundsScript.h"
#include "gui/screen/ObjectPositionScript.h"
#include "gui/screen/SidePositionScript.h"
#include "gui/screen/StretchToWidth.h"

namespace mz {

void RegisterGuiScreenComponents(ComponentRegistry& registry) {
    // The strings are keys separate from the C++ names: renaming a class does not change its key,
    // and changing a key breaks whatever still asks for the old one.
    registry.Register<GUIPosition>("GUIPosition");
    registry.Register<SidePositionScript>("SidePositionScript");
    registry.Register<GUIWindowContainer>("GUIWindowContainer");
    registry.Register<AspectRatio>("AspectRatio");
    registry.Register<StretchToWidth>("StretchToWidth");
    registry.Register<MenuBackgroundsScript>("MenuBackgroundsScript");
    registry.Register<ObjectPositionScript>("ObjectPositionScript");
}

}  // namespace mz
