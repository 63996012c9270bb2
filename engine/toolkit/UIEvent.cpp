/*
 * Stores hooks in the order added and calls them in that order, finding each again by id just
 * before its call.
 */
#include "engine/toolkit/UIEvent.h"

#include <algorithm>

namespace mz {

int UIEvent::Add(Handler handler) {
    // Ids count upwards and are not reused after Remove, so an old id cannot remove a newer hook.
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

bool UIEvent::Remove(int id) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

void UIEvent::Invoke(UIItem& item) const {
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (const auto& h : handlers_) ids.push_back(h.first);
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
        if (it == handlers_.end()) continue;
        Handler copy = it->second;  // the hook may remove itself
        copy(item);
    }
}

}  // namespace mz
