#pragma once
// The lost-connection window: its texts are set, nothing opens it.

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class OutOfSyncWindow : public ComponentOf<OutOfSyncWindow, SafeEventListener> {
public:
    Ref<SpriteText> titleText, descriptionText, buttonText;

    void Refresh() {}

    // Parameters: "titleText", "descriptionText", "buttonText" (paths), "wrap"
    // ({"descriptionText": characters per line}).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::string paths_[3];
    int descriptionWrap_ = 0;
};

}  // namespace mz
