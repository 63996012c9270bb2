#pragma once

namespace mz {
class ComponentRegistry;
// "MeshFilter", "MeshRenderer", "Camera".
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace mz
