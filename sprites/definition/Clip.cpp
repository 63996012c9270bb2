/*
 * Builds a clip with its frames, starting from an unnamed placeholder so that _frame is set at
 * once.
 */
#include "sprites/definition/Clip.h"

#include "sprites/definition/AnimationCollection.h"

namespace mz::SpriteDefinitionLanguage {

Clip::Clip(std::optional<std::string> name, SpriteDataDefinition* def, AnimationCollection* owner)
    : _name(std::move(name)), _dataDefinition(def), _animationCollection(owner) {
    _AddFrame(std::nullopt);
}

// Returns the new clip, not this one. The wrap mode is parsed first, so if that throws, no clip
// has been added.
Clip& Clip::Add(std::string name, std::string_view wrapMode, float fps) {
    const WrapMode mode = Helper::ParseEnum<WrapMode>(wrapMode);
    Clip& c = _animationCollection->_AddClip(std::move(name));
    c._wrapMode = mode;
    if (fps != -1) c._fps = fps;
    return c;
}

// Set the wrap mode first, because the check reads it at the time of the call.
void Clip::LoopStart(int start) {
    if (_wrapMode != WrapMode::LoopSection)
        throw DefinitionError("Clip: Only allowed to set LoopStart when wrapmode is LoopSection");
    _loopStart = start;
}

Frame& Clip::_AddFrame(std::optional<std::string> name) {
    auto f = std::make_unique<Frame>();
    f->SetName(std::move(name));
    f->_dataDefinition = _dataDefinition;
    f->_clip = this;
    // Taken before the move; the frame stays at its address while _frames grows, because the
    // vector holds pointers.
    _frame = f.get();
    if (f->_name) {
        _frames.push_back(std::move(f));
    } else {
        placeholder_ = std::move(f);
    }
    return *_frame;
}

}  // namespace mz::SpriteDefinitionLanguage
