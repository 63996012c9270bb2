/*
 * Finds the item that a derived component listens to.
 */
#include "engine/toolkit/UIItemControl.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/toolkit/UIBinding.h"
#include "engine/toolkit/UIItem.h"

namespace mz {

void UIItemControl::Awake() {
    // An item set by code before waking wins over the path.
    if (uiItem) return;
    GameObject* at = UIBinding::ResolvePath(gameObject(), uiItemPath_);
    if (at) uiItem = at->GetComponent<UIItem>();
    // Warns only for a path that was given; an own object without an item stays silent.
    if (!uiItem && !uiItemPath_.empty())
        Log::Warning("'" + gameObject().HierarchyPath() + "': no UI item at '" + uiItemPath_ + "'");
}

void UIItemControl::Load(const ComponentParams& params) {
    uiItemPath_ = params.String("uiItem", uiItemPath_);
}

void UIItemControl::RemapReferences(const CloneMap& map) {
    uiItem = map.Map(uiItem);
}

}  // namespace mz
