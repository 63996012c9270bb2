// Utils: random draws, weighted choice and scene-object helpers.

#include <cmath>
#include <deque>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "foundation/Utils.h"

namespace mz {

// ---------------------------------------------------------------- random draws

int Utils::GetRandomInt(int min, int max) {
    return Random::Range(min, max);
}

float Utils::GetRandomFloat(float min, float max) {
    return Random::Range(min, max);
}

std::int64_t Utils::GetRandomLong(std::int64_t min, std::int64_t max) {
    const float drawn = Random::Range(static_cast<float>(min), static_cast<float>(max));
    // A bound near the 64-bit limits rounds up to 2^63, which does not convert; keep
    // inside the range instead of overflowing.
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    // Not every float up to 2^63 needs clamping: the largest one below it still fits, so only a
    // draw of 2^63 itself ends here.
    if (drawn >= kLimit) return std::numeric_limits<std::int64_t>::max();
    // Strict, because -2^63 is exactly the smallest 64-bit value and converts without loss.
    if (drawn < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(drawn);  // truncates toward zero
}

bool Utils::GetRandomBool() {
    // Integer arguments select the overload that excludes its upper bound, so the draw is 0 or 1.
    return Random::Range(0, 2) == 0;
}

int Utils::GetRandomSign() {
    return Random::Range(0, 2) == 0 ? -1 : 1;
}

bool Utils::GetProbabilityOutcome(float probability) {
    // The float literals matter: integer arguments 0 and 1 would draw 0 every time. A probability
    // of 0 or less is never met, since the draw is never negative.
    return Random::Range(0.0f, 1.0f) < probability;
}

bool Utils::IsEveryN(int n) {
    // The test for n comes first so that no draw is made from an empty range. For n = 1 the only
    // possible draw is 0, so the result is true.
    return n > 0 && Random::Range(0, n) == 0;
}

Vector3 Utils::GetVectorFromAngle(float angle, float size) {
    return Vector3(std::cos(angle), std::sin(angle), 0.0f) * size;
}

Vector3 Utils::GetVectorFromRandom(float size) {
    return GetVectorFromAngle(Random::Range(0.0f, 6.2831855f), size);
}

// ---------------------------------------------------------------- weighted choice

namespace {

// Lays the weights end to end: (5, 1), (7, 2), (9, 3) become 0 to 1 for key 5, 1 to 3 for key 7
// and 3 to 6 for key 9, with total = 6.
std::vector<Utils::WeightedInfo> Slots(const std::vector<Pair<int, float>>& weights, float& total) {
    std::vector<Utils::WeightedInfo> slots;
    slots.reserve(weights.size());
    total = 0;
    for (const auto& w : weights) {
        slots.emplace_back(total, total + w.Value(), w.Key());
        total += w.Value();
    }
    return slots;
}

}  // namespace

int Utils::GetWeightedKey(const std::vector<Pair<int, float>>& weights) {
    if (weights.empty()) return 0;
    float total = 0;
    // Float sums depend on order; adding in the same order makes the total equal the last slot's
    // upper end, so a draw of exactly the total still finds a slot.
    for (const auto& w : weights) total += w.Value();  // summed in list order, as the slots are
    return GetWeightedKeyForDraw(weights, Random::Range(0.0f, total));
}

int Utils::GetWeightedKeyForDraw(const std::vector<Pair<int, float>>& weights, float r) {
    if (weights.empty()) return 0;
    float total = 0;
    const std::vector<WeightedInfo> slots = Slots(weights, total);
    // With weights 1, 2, 3 for keys 5, 7, 9, r = 2.5 passes the end at 1 and stops at 3, giving 7.
    // A draw on a boundary goes to the earlier slot: r = 1 gives 5. A zero weight after a positive
    // one shares its predecessor's end and is never reached.
    for (const auto& slot : slots)
        if (slot.to >= r) return slot.value;
    return slots.front().value;
}

// ---------------------------------------------------------------- scene objects

void Utils::ObjectActive(GameObject* go, bool active) {
    if (!go) return;
    go->SetActive(active);
    // Handles: callbacks of the change may add or destroy children.
    std::vector<Ref<GameObject>> children;
    children.reserve(go->children().size());
    // Read after the object's own flag has changed, so children added by that change are included;
    // those added during the loop below are not.
    for (const auto& child : go->children()) children.emplace_back(child.get());
    for (const auto& child : children)
        if (child) ObjectActive(child.Get(), active);
}

void Utils::DestroyChildren(GameObject* go, bool immediate) {
    if (!go) return;
    // Collected first: destroying at once takes children out of the list.
    std::vector<Ref<GameObject>> children;
    for (const auto& child : go->children()) children.emplace_back(child.get());
    // Fetched before the loop, which then no longer touches `go` while callbacks may run.
    World& world = go->world();
    for (const auto& child : children) {
        // Destroying an earlier child may already have destroyed this one.
        if (!child) continue;
        if (immediate)
            world.DestroyImmediate(child.Get());
        else
            world.Destroy(child.Get());
    }
}

GameObject* Utils::GetObjectByName(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    std::deque<GameObject*> queue{root};
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        for (const auto& child : o->children()) {
            // Compared when found, not when dequeued, so a match among the children returns before
            // any grandchild is looked at.
            if (child->name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<GameObject*> Utils::GetAllChildren(GameObject* root) {
    std::vector<GameObject*> out;
    if (!root) return out;
    // `out` doubles as the queue: everything below is appended in breadth-first order.
    for (const auto& child : root->children()) out.push_back(child.get());
    // Index and size are re-read each round because appending can reallocate `out`, which would
    // invalidate iterators. A root with children A and B, where A holds C, gives A, B, C.
    for (size_t i = 0; i < out.size(); ++i)
        for (const auto& child : out[i]->children()) out.push_back(child.get());
    return out;
}

std::vector<GameObject*> Utils::GetDirectChildren(GameObject* root) {
    std::vector<GameObject*> out;
    if (!root) return out;
    for (const auto& child : root->children()) out.push_back(child.get());
    return out;
}

void Utils::ObjectOnscreen(GameObject* go, bool on) {
    if (!go) return;
    Vector3 p = go->transform().localPosition();
    // The previous y is not remembered: showing an object again puts it at 0, wherever it was
    // before.
    p.y = on ? 0.0f : -30000.0f;
    go->transform().SetLocalPosition(p);
}

void Utils::SetObjectLocalX(GameObject* go, float x) {
    if (!go) return;
    Vector3 p = go->transform().localPosition();
    p.x = x;
    go->transform().SetLocalPosition(p);
}

}  // namespace mz
