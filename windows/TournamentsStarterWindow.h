#pragma once
// "TournamentsStarter": the simple window the menu opens instead of the hub until the
// fish-frenzy tutorial is done, with a play button (a tutorial-type game on a random
// level) and a social-connect button.

#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class TournamentsStarterWindow : public ComponentOf<TournamentsStarterWindow, WindowListener> {
public:
    bool isShown = false;

    void Play();
    void ConnectFacebook();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "connectFacebookButton" (path).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    void answerShow();
    void answerHide() { isShown = false; }
    void refreshButton();
    SceneSlots slots_;
};

}  // namespace mz
