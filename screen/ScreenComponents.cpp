/*
 * Ties each placement component type to the string that scene data uses for it. The strings equal
 * the class names, but nothing links the two, so renaming a class must leave its string as it is
 * or existing scenes lose the component.
 */
#include "screen/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screen/AspectRatio.h"
#include "screen/GUIPosition.h"
#include "screen/GUIWindowContainer.h"
#include "screen/MenuBackgroundsScript.h"
#include "screen/ObjectPositionScript.h"
#include "screen/SidePositionScript.h"
#include "screen/StretchToWidth.h"

namespace mz {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Register<GUIPosition>("GUIPosition");
    registry.Register<SidePositionScript>("SidePositionScript");
    registry.Register<GUIWindowContainer>("GUIWindowContainer");
    registry.Register<AspectRatio>("AspectRatio");
    registry.Register<StretchToWidth>("StretchToWidth");
    registry.Register<MenuBackgroundsScript>("MenuBackgroundsScript");
    registry.Register<ObjectPositionScript>("ObjectPositionScript");
}

}  // namespace mz
