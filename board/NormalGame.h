#pragma once
// The top object of the board scene: the window event ("NormalGame", "Destroy")
// destroys it (at the end of the frame) and with it the whole game: the board, its
// effects and its HUD. Events for other names or other verbs change nothing.

#include "foundation/WindowListener.h"

namespace mz {

class NormalGame : public WindowListener {
public:
    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;

private:
    void destroySelf();
};

}  // namespace mz
