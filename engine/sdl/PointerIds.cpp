/*
 * Mouse and fingers draw on one pool of ids: a press takes an id, motion looks it up, and the
 * release returns it and frees it.
 */
#include "engine/sdl/PointerIds.h"

namespace mz {

bool PointerIds::InUse(int id) const {
    if (mouseHeld_ && id == kMouse) return true;
    for (const auto& [key, held] : fingers_)
        if (held == id) return true;
    return false;
}

std::optional<int> PointerIds::MouseDown() {
    if (mouseHeld_) return kMouse;
    // A refused press leaves mouseHeld_ false, so its release yields nothing even if the finger
    // has lifted by then.
    if (InUse(kMouse)) return std::nullopt;
    mouseHeld_ = true;
    return kMouse;
}

std::optional<int> PointerIds::MouseUp() {
    if (!mouseHeld_) return std::nullopt;
    mouseHeld_ = false;
    return kMouse;
}

bool PointerIds::MouseMayMove() const {
    // The mouse's own press also makes InUse(kMouse) true, so mouseHeld_ has to be asked first.
    return mouseHeld_ || !InUse(kMouse);
}

int PointerIds::FingerDown(std::int64_t touchId, std::int64_t fingerId) {
    const auto key = std::make_pair(touchId, fingerId);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    // With ids 0 and 2 held, the next finger gets 1.
    int id = 0;
    while (InUse(id)) ++id;
    fingers_.emplace(key, id);
    return id;
}

std::optional<int> PointerIds::Finger(std::int64_t touchId, std::int64_t fingerId) const {
    auto it = fingers_.find(std::make_pair(touchId, fingerId));
    if (it == fingers_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> PointerIds::FingerUp(std::int64_t touchId, std::int64_t fingerId) {
    auto it = fingers_.find(std::make_pair(touchId, fingerId));
    if (it == fingers_.end()) return std::nullopt;
    const int id = it->second;
    fingers_.erase(it);
    return id;
}

}  // namespace mz
