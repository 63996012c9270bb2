#pragma once
// An outline for a text that its owner rewrites: the SpriteText copies on the direct
// children (dark, a little offset each way, behind the text) take up the text of this
// object's SpriteText whenever it changes, so that a light text reads over a light fill.

#include <string>

#include "engine/Component.h"

namespace mz {

class TextOutline : public ComponentOf<TextOutline> {
protected:
    void LateUpdate() override;

private:
    std::string shown_;
    bool copied_ = false;
};

}  // namespace mz
