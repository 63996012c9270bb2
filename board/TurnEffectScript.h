#pragma once
// A flash that fades out while it grows, then hides again; reused by showing it anew.

#include "engine/Component.h"

namespace mz {

class TurnEffectScript : public Component {
public:
    void Show();
    void fadeOutDone();
    const MessageTable* GetMessageTable() const override;

protected:
    void Awake() override;
};

}  // namespace mz
