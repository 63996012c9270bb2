#pragma once
// The connection badge: while the sync client is connecting it pops up at its anchor
// with a spinning icon for 20 s, hides, and comes back for 20 s every 300 s until the
// connection is back; then it shows the connected silhouette briefly and hides. Fed by
// the sync client's ConnectionStateEvents (queued), which it asks for on start.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/SafeEventListener.h"
#include "screen/ScreenPosition.h"

namespace mz {

class ConnectionStateScript : public ComponentOf<ConnectionStateScript, SafeEventListener> {
public:
    ScreenPosition position = ScreenPosition::TopLeft;
    Ref<GameObject> cont;                             // scaled 0 (hidden) to 1 (shown)
    Ref<GameObject> iconObj;                          // the connecting icon, scaled 0 to 1
    Ref<GameObject> iconInnerObj;                     // the part of it that spins
    Ref<SpriteBase> stateIcon;                        // "silhouette_connecting" or "silhouette_connected"
    float ANIM_TIME_IN = 0.5f, ANIM_TIME_OUT = 0.5f;  // s
    Vector3 originalPositionShow{0.0f};               // parked
    Vector3 finalPosition{0.0f};                      // shown
    float CONNECTING_HIDE_TIME = 20;                  // s
    float CONNECTING_RETRY_TIME = 300;                // s

    bool IsShown() const { return isShown; }
    bool IsConnected() const { return isConnected; }
    float ConnectingTimeLeft() const { return connectingTimeLeft; }
    float ConnectingRetryTimeLeft() const { return connectingRetryTimeLeft; }

    void Show(bool animate);
    void Hide(bool animate);
    // Tween completion of the animated hide.
    void onHide();

    const MessageTable* GetMessageTable() const override;
    // Parameters: "position" (anchor), "cont", "iconObj", "iconInnerObj", "stateIcon" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleEvent(const IEvent& e) override;

private:
    void showConnecting();
    void showConnected();
    void stopPendingHide();

    bool isShown = true;
    bool isConnected = true;
    float connectingTimeLeft = 0;       // s
    float connectingRetryTimeLeft = 0;  // s
    Ref<GameObject> pendingHide_;       // the queue that hides the connected badge
    std::string contPath_, iconPath_, iconInnerPath_, stateIconPath_;
};

}  // namespace mz
