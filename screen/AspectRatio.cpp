/*
 * Gives the camera half the virtual height, since an orthographic size counts from the view's
 * centre to its edge: 2272 becomes 1136.
 */
#include "screen/AspectRatio.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "screen/GUIManager.h"

namespace mz {

void AspectRatio::Awake() {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) {
        Log::Warning("AspectRatio on '" + gameObject().HierarchyPath() + "': no camera to size");
        return;
    }
    camera->orthographicSize = GUIManager::Instance()->VirtualHeight() / 2;
}

}  // namespace mz
