/*
 * Drives a badge from connection events and two countdowns. Awake binds the scene objects and
 * parks the badge, and Start asks for the current state, whose answer comes in through
 * HandleEvent. There isConnected filters out repeats before showConnecting or showConnected
 * restyles the icons and calls Show. While disconnected, Update alternates between a shown and a
 * hidden phase; once connected, a queue on the badge's own object does the final hide. isShown
 * tells whether the badge is meant to be visible, not whether its animation has finished.
 */
#include "gui/ConnectionStateScript.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "screen/GUIPosition.h"

namespace mz {

using Ease = vEasing::EaseType;

// Only the paths are kept here; Awake turns them into references to objects under this one.
void ConnectionStateScript::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
    contPath_ = params.String("cont");
    iconPath_ = params.String("iconObj");
    iconInnerPath_ = params.String("iconInnerObj");
    stateIconPath_ = params.String("stateIcon");
}

void ConnectionStateScript::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    ScenePaths::BindPath(cont, self, contPath_);
    ScenePaths::BindPath(iconObj, self, iconPath_);
    ScenePaths::BindPath(iconInnerObj, self, iconInnerPath_);
    ScenePaths::BindPath(stateIcon, self, stateIconPath_);
    const float z = transform().localPosition().z;
    // The anchor position is worked out before the badge is parked, and the parking spot reuses
    // the placed z, so moving in and out never changes the depth.
    finalPosition = GUIPosition::GetPosition(transform(), position);
    originalPositionShow = {10000, 10000, z};
    transform().SetLocalPosition(originalPositionShow);
    EventManager::Instance()->AddListener(this, ConnectionStateEvent::kEventName);
    // isShown starts as true, so this call brings the flag, the content scale and the position
    // into one hidden state. originalPositionShow must be set by then, since Hide parks the badge
    // there.
    Hide(false);
}

void ConnectionStateScript::Start() {
    // Makes sure the sync client exists before asking it for its state.
    ServiceHooks::Connection();
    // Asked only after Awake has registered the listener, so that the answer finds it.
    EventManager::Instance()->QueueEvent(ConnectionStateEvent(ConnectionStateEvent::GET_STATE));
}

const MessageTable* ConnectionStateScript::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<ConnectionStateScript>({
        MessageTable::Entry<ConnectionStateScript>("onHide", &ConnectionStateScript::onHide),
    });
    return &table;
}

// The badge is moved to its anchor at once; only the content's scale is animated. Stopping the
// content's tween first keeps a hide that is still shrinking it from working against the show. The
// new tween starts at the current scale, so content caught at 0.4 grows from 0.4 to 1.
void ConnectionStateScript::Show(bool animate) {
    vTween::Stop(&gameObject());
    GameObject* c = cont.Get();
    if (c) vTween::Stop(c);
    transform().SetLocalPosition(finalPosition);
    if (c) {
        if (!animate)
            c->transform().SetLocalScale(Vector3(1.0f));
        else if (!isShown)
            vTween::AddTween(c, vTweenParams::BuildF(c->transform().localScale().x, 1, ANIM_TIME_IN,
                                                     Ease::easeOutBounce5, "vtuLocalScale"));
    }
    isShown = true;
}

// An animated hide has to leave the badge at its anchor until the content has shrunk to 0, so
// parking is left to onHide. Without animation both happen here.
void ConnectionStateScript::Hide(bool animate) {
    vTween::Stop(&gameObject());
    GameObject* c = cont.Get();
    if (c) vTween::Stop(c);
    if (!animate) {
        transform().SetLocalPosition(originalPositionShow);
        if (c) c->transform().SetLocalScale(Vector3(0.0f));
    } else if (isShown && c) {
        // The completion arrives on the content's object; it forwards to us by name.
        vTween::AddTween(c, vTweenParams::BuildF(c->transform().localScale().x, 0, ANIM_TIME_OUT, Ease::easeOutSine,
                                                 "vtuLocalScale", {}, false, [self = Ref<ConnectionStateScript>(this)] {
                                                     // The badge may be gone by the time the tween ends,
                                                     // so the callback holds a Ref and checks it instead
                                                     // of using a bare pointer.
                                                     if (self) self->onHide();
                                                 }));
    } else if (isShown) {
        // With no content object there is nothing to shrink and no completion to wait for, so the
        // badge is parked right away.
        onHide();
    }
    isShown = false;
}

void ConnectionStateScript::onHide() {
    transform().SetLocalPosition(originalPositionShow);
}

// Acts only on a change of state. Since isConnected starts as true, a first answer of "connected"
// shows nothing, and a repeated "connecting" does not restart the 20 s countdown.
void ConnectionStateScript::HandleEvent(const IEvent& e) {
    const auto* s = e.As<ConnectionStateEvent>();
    if (!s) return;
    if (s->type == ConnectionStateEvent::STATE_CONNECTING && isConnected)
        showConnecting();
    else if (s->type == ConnectionStateEvent::STATE_CONNECTED && !isConnected)
        showConnected();
}

void ConnectionStateScript::stopPendingHide() {
    if (GameObject* q = pendingHide_.Get()) vQueue::Stop(q);
}

void ConnectionStateScript::showConnecting() {
    Utils::DebugLog("ShowConnecting");
    // A connected badge still waiting to hide would hide the connecting one early.
    stopPendingHide();
    if (GameObject* icon = iconObj.Get()) {
        vQueue::Stop(icon);
        vTween::Stop(icon);
        vTween::AddTween(icon, vTweenParams::BuildF(icon->transform().localScale().x, 1, 0.5f, Ease::easeOutBounce5,
                                                    "vtuLocalScale"));
    }
    if (GameObject* inner = iconInnerObj.Get()) {
        vQueue::Stop(inner);
        vTween::Stop(inner);
        vQueue* spin = vQueue::AddQueue(inner, true);
        // A full turn of -360 degrees ends in the orientation it began with, so the repeating
        // queue shows no jump between rounds.
        spin->AddTween(inner, vTweenParams::BuildF(0, -360, 2, Ease::linear, "vtuLocalRotationZ"), 2);
    }
    if (stateIcon) stateIcon->SetSprite("silhouette_connecting");
    Show(true);
    isConnected = false;
    // Only this countdown needs setting. Update looks at it first, so a value left in
    // connectingRetryTimeLeft by an earlier outage is ignored and then overwritten when the badge
    // hides.
    connectingTimeLeft = CONNECTING_HIDE_TIME;
}

void ConnectionStateScript::showConnected() {
    if (GameObject* icon = iconObj.Get()) {
        vQueue::Stop(icon);
        vTween::Stop(icon);
        vTween::AddTween(icon, vTweenParams::BuildF(icon->transform().localScale().x, 0, 0.5f, Ease::easeOutBounce5,
                                                    "vtuLocalScale"));
    }
    if (GameObject* inner = iconInnerObj.Get()) {
        vQueue::Stop(inner);
        vTween::Stop(inner);
    }
    if (stateIcon) stateIcon->SetSprite("silhouette_connected");
    float wait = 1.5f;
    // The outage may end while the badge is in its hidden phase. It is then popped up just for the
    // good news and stays 2.5 s instead of 1.5 s, as part of that time goes into the animation.
    if (!isShown) {
        Show(true);
        wait = 2.5f;
    }
    // Leaves at most one hide waiting; pendingHide_ names the object whose queue showConnecting
    // must stop if the connection drops again before the wait is over.
    stopPendingHide();
    vQueue* q = vQueue::AddQueue(&gameObject());
    q->AddDelay(wait);
    q->AddFunction([this] { Hide(true); });
    pendingHide_ = &gameObject();
    // From here on Update returns early, so what is left of the connecting countdown can no longer
    // hide the badge.
    isConnected = true;
}

// At most one countdown runs in a frame, and each one starts the other when it reaches zero: 20 s
// shown, 300 s hidden, then shown again, a cycle of 320 s with the default values.
void ConnectionStateScript::Update() {
    if (isConnected) return;
    const float dt = Time::deltaTime();
    if (connectingTimeLeft > 0) {
        connectingTimeLeft -= dt;
        if (connectingTimeLeft <= 0) {
            Hide(true);
            connectingRetryTimeLeft = CONNECTING_RETRY_TIME;
        }
    } else if (connectingRetryTimeLeft > 0) {
        connectingRetryTimeLeft -= dt;
        if (connectingRetryTimeLeft <= 0) {
            Show(true);
            connectingTimeLeft = CONNECTING_HIDE_TIME;
        }
    }
}

}  // namespace mz
