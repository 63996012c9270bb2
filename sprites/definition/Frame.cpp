/*
 * Fills in a frame through chained calls, with Add handing over to the owning clip and Trigger to
 * the definition's table, so both back pointers must be set first.
 */
#include "sprites/definition/Frame.h"

#include <algorithm>

#include "sprites/definition/Clip.h"
#include "sprites/definition/SpriteDataDefinition.h"

namespace mz::SpriteDefinitionLanguage {

void Frame::SetName(std::optional<std::string> name) {
    _collectionName.reset();
    _name.reset();
    if (!name) return;
    if (const size_t colon = name->find(':'); colon != std::string::npos) {
        _collectionName = name->substr(0, colon);
        _name = name->substr(colon + 1);
    } else {
        _name = std::move(name);
    }
}

Frame& Frame::Add(std::string name) {
    return _clip->_AddFrame(std::move(name));
}

Frame& Frame::Reverse() {
    _reverse = !_reverse;
    return *this;
}

Frame& Frame::Range(int min, int max) {
    _rangeMin = std::min(min, max);
    _rangeMax = std::max(min, max);
    // Replaces any earlier Reverse(): Range(5, 2) stores 2 to 5 reversed, Range(2, 5) clears the
    // flag.
    _reverse = max < min;
    return *this;
}

Frame& Frame::Trigger(std::string_view name) {
    // Points into a std::map, whose entries stay put as more are added.
    _triggerDefinition = &_dataDefinition->_FindTrigger(name);
    return *this;
}

}  // namespace mz::SpriteDefinitionLanguage
