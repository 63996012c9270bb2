#pragma once
// The menu background's layers: on screens squarer than 3:4 the middle layer is scaled
// up so that it still fills the height. Answers "ChangeBackground" addressed to its
// object's name (the menu has one background, so nothing changes).

#include <string>

#include "engine/Ref.h"
#include "foundation/WindowListener.h"

namespace mz {

class GameObject;

class MenuBackgroundsScript : public ComponentOf<MenuBackgroundsScript, WindowListener> {
public:
    // The middle layer; set in code, or found by "midCont" (a path from this object).
    Ref<GameObject> midCont;

    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Start() override;

private:
    // There is only one background to show.
    void changeBackground() {}
    std::string midContPath_;
};

}  // namespace mz
