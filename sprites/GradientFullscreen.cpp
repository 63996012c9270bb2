/*
 * Replaces the builder's size, including a width that fitToWidth set in Awake, and rebuilds; the
 * anchor and segment height stay, and an object without a builder only gets a warning.
 */
#include "sprites/GradientFullscreen.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "screen/GUIManager.h"
#include "sprites/GradientBuilder.h"

namespace mz {

void GradientFullscreen::Start() {
    auto* builder = gameObject().GetComponent<GradientBuilder>();
    if (!builder) {
        Log::Warning("GradientFullscreen on '" + gameObject().HierarchyPath() + "': no GradientBuilder to stretch");
        return;
    }
    GUIManager& screen = *GUIManager::Instance();
    builder->size = {1.05f * screen.VirtualWidth(), 1.05f * screen.VirtualHeight()};
    builder->Build();
}

}  // namespace mz
