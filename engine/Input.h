#pragma once
// Taps, the mouse (as touch 0) and keys. The platform queues raw events between
// frames; the frame loop's input phase turns them into this frame's state, so every
// component of one frame sees the same touches. Positions are screen pixels with
// the origin at the bottom-left, y up.

#include <deque>
#include <set>
#include <vector>

#include "engine/Math.h"

namespace mz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Alpha1 .. Alpha4: the digit keys of the main row (the developer board's reload keys).
enum class KeyCode { Escape, Backspace, Return, Space, F5, F12, Alpha1, Alpha2, Alpha3, Alpha4, Other };

class InputState {
public:
    // Platform side, between frames.
    void QueuePointerDown(int fingerId, Vector2 position);
    void QueuePointerMove(int fingerId, Vector2 position);
    void QueuePointerUp(int fingerId, Vector2 position, bool canceled = false);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);

    // Frame loop: advance last frame's touches and apply the queue. A touch begins
    // and ends in different frames: an up queued in the frame its down was applied
    // waits for the next frame (with everything queued after it).
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }
    // The back key: Escape or Backspace on the desktop.
    bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Backspace); }
    // Mouse button 0 is touch 0.
    bool GetMouseButtonDown() const;
    bool GetMouseButton() const;
    bool GetMouseButtonUp() const;
    Vector2 mousePosition() const { return mousePosition_; }

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        int finger;
        Vector2 position;
        KeyCode key;
    };
    Touch* FindTouch(int finger);

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::set<KeyCode> down_, held_, up_;
    Vector2 mousePosition_{0.0f};
};

// The current world's input, for game code.
namespace Input {
int touchCount();
Touch GetTouch(int index);
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
bool BackKeyDown();
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
}  // namespace Input

}  // namespace mz
