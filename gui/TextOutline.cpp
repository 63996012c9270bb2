/*
 * Compares texts in LateUpdate and writes to the children only on a difference, so a copy added
 * later waits for the next change.
 */
#include "gui/TextOutline.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/toolkit/SpriteText.h"

namespace mz {

void TextOutline::LateUpdate() {
    const SpriteText* own = gameObject().GetComponent<SpriteText>();
    // copied_ forces the first pass even if the text equals the initial shown_.
    if (!own || (copied_ && own->Text() == shown_)) return;
    shown_ = own->Text();
    copied_ = true;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (auto* copy = self.GetChild(i)->gameObject().GetComponent<SpriteText>()) copy->SetText(shown_);
}

}  // namespace mz
