#pragma once
// Gives the mouse and the fingers of touch screens the small finger ids the world's
// input uses. The mouse is finger 0, like the first finger on a phone, so code that
// reads "the mouse button" works with touch too: a finger takes the lowest free id,
// and while a finger holds 0 the mouse button is ignored (and the other way round).

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace mz {

class PointerIds {
public:
    static constexpr int kMouse = 0;

    // The mouse's id for a button press, or none while a finger holds it.
    std::optional<int> MouseDown();
    // The mouse's id when its press was accepted; the press is over afterwards.
    std::optional<int> MouseUp();
    // Whether plain mouse motion may move pointer 0 (no finger holds it).
    bool MouseMayMove() const;

    // SDL names a finger by its touch device and a per-device finger number.
    // A finger already down keeps its id (its lost up is then repaired by the input).
    int FingerDown(std::int64_t touchId, std::int64_t fingerId);
    std::optional<int> Finger(std::int64_t touchId, std::int64_t fingerId) const;
    // The finger's id, freed for the next finger.
    std::optional<int> FingerUp(std::int64_t touchId, std::int64_t fingerId);

private:
    bool InUse(int id) const;

    bool mouseHeld_ = false;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

}  // namespace mz
