/*
 * Keeps one list of enabled colliders shared by all worlds; each collider remembers its index, so
 * leaving needs no search.
 */
#include "engine/toolkit/Collider.h"

namespace mz {
namespace {

std::vector<Collider*>& List() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

Collider::~Collider() {
    Unlist();
}

const std::vector<Collider*>& Collider::Enabled() {
    return List();
}

void Collider::OnEnable() {
    if (listed_ != kUnlisted) return;
    listed_ = List().size();
    List().push_back(this);
}

void Collider::OnDisable() {
    Unlist();
}

void Collider::Unlist() {
    if (listed_ == kUnlisted) return;
    // The last one takes the freed place.
    std::vector<Collider*>& list = List();
    // If this collider is itself the last, it is written over itself and popped. Its own index is
    // still needed until then, so it is cleared at the end.
    Collider* last = list.back();
    list[listed_] = last;
    last->listed_ = listed_;
    list.pop_back();
    listed_ = kUnlisted;
}

}  // namespace mz
