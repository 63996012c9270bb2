/*
 * Turns raw pointer and key events into a steady per-frame state. The Queue methods only append;
 * BeginFrame ages the touches of the last frame, then replays the queue in order until it is empty
 * or an event has to wait for the next frame. The getters read the result, and the functions in
 * the Input namespace forward to the input of the current world.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace mz {

void InputState::QueuePointerDown(int fingerId, Vector2 position) {
    queue_.push_back({Kind::Down, fingerId, position, KeyCode::Other});
}
void InputState::QueuePointerMove(int fingerId, Vector2 position) {
    queue_.push_back({Kind::Move, fingerId, position, KeyCode::Other});
}
void InputState::QueuePointerUp(int fingerId, Vector2 position, bool canceled) {
    queue_.push_back({canceled ? Kind::Cancel : Kind::Up, fingerId, position, KeyCode::Other});
}
void InputState::QueueKeyDown(KeyCode key) {
    queue_.push_back({Kind::KeyDown, 0, {}, key});
}
void InputState::QueueKeyUp(KeyCode key) {
    queue_.push_back({Kind::KeyUp, 0, {}, key});
}

Touch* InputState::FindTouch(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // Last frame's ends are gone; what began or moved is now standing still.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    down_.clear();
    up_.clear();

    // These two sets limit a frame to one change per key and keep a touch from beginning and
    // ending in the same frame.
    std::set<int> begunThisFrame;
    std::set<KeyCode> keysChanged;
    // A break leaves the front event in the queue, so it and everything behind it wait and the
    // order is kept. With Down, Up, Down queued for one finger, the first frame shows Began, the
    // second Ended and the third Began again.
    while (!queue_.empty()) {
        const Event e = queue_.front();
        if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
            // A key pressed and released between two frames is seen down in one frame, up in the next.
            if (keysChanged.count(e.key)) break;
            keysChanged.insert(e.key);
            if (e.kind == Kind::KeyDown) {
                // A repeated down for a held key does not report a new press, but it still counts
                // as this key's change for the frame, so an up right behind it waits.
                if (!held_.count(e.key)) down_.insert(e.key);
                held_.insert(e.key);
            } else if (held_.erase(e.key)) {
                up_.insert(e.key);
            }
            queue_.pop_front();
            continue;
        }
        Touch* t = FindTouch(e.finger);
        if (e.kind == Kind::Down) {
            // Each finger has at most one entry in touches_, so a new down must wait until the
            // erase at the start of a later frame has removed the old one.
            if (t) {
                // The old touch ends first (cancelled when its up was lost); the new one
                // begins next frame.
                if (!begunThisFrame.count(e.finger) && t->phase != TouchPhase::Ended &&
                    t->phase != TouchPhase::Canceled)
                    t->phase = TouchPhase::Canceled;
                break;
            }
            touches_.push_back({e.finger, e.position, Vector2(0.0f), TouchPhase::Began});
            begunThisFrame.insert(e.finger);
            if (e.finger == 0) mousePosition_ = e.position;
        } else if (e.kind == Kind::Move) {
            if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                // Several moves in one frame add up: from x 10 to 13 to 18 gives a delta of 3 + 5
                // = 8.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that began this frame stays Began even if it has moved already, so its
                // start is not missed; the delta still shows the movement.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            if (e.finger == 0) mousePosition_ = e.position;
        } else {
            if (t) {
                if (begunThisFrame.count(e.finger)) break;  // ends next frame
                // The way to the release point counts as movement too. An up without a matching
                // touch changes no touch, yet for finger 0 it still updates the mouse position.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = e.kind == Kind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            }
            if (e.finger == 0) mousePosition_ = e.position;
        }
        queue_.pop_front();
    }
}

bool InputState::GetMouseButtonDown() const {
    for (const auto& t : touches_)
        if (t.fingerId == 0) return t.phase == TouchPhase::Began;
    return false;
}

bool InputState::GetMouseButton() const {
    for (const auto& t : touches_)
        if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    return false;
}

bool InputState::GetMouseButtonUp() const {
    // A cancelled touch also counts as released, so code waiting for the button to come up is not
    // left hanging.
    for (const auto& t : touches_)
        if (t.fingerId == 0) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    return false;
}

namespace Input {
int touchCount() {
    return static_cast<int>(World::Current().input().touches().size());
}
Touch GetTouch(int index) {
    const auto& t = World::Current().input().touches();
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so keep
    // the index below touchCount().
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
bool GetKeyDown(KeyCode key) {
    return World::Current().input().GetKeyDown(key);
}
bool GetKey(KeyCode key) {
    return World::Current().input().GetKey(key);
}
bool GetKeyUp(KeyCode key) {
    return World::Current().input().GetKeyUp(key);
}
bool BackKeyDown() {
    return World::Current().input().BackKeyDown();
}
bool GetMouseButtonDown(int button) {
    // Only touch 0 stands for the mouse, so other buttons report false.
    return button == 0 && World::Current().input().GetMouseButtonDown();
}
bool GetMouseButton(int button) {
    return button == 0 && World::Current().input().GetMouseButton();
}
bool GetMouseButtonUp(int button) {
    return button == 0 && World::Current().input().GetMouseButtonUp();
}
Vector2 mousePosition() {
    return World::Current().input().mousePosition();
}
}  // namespace Input

}  // namespace mz
