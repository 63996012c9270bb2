#pragma once
// One declared animation clip: its wrap mode, frame rate, loop start and frames.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/definition/Frame.h"
#include "sprites/definition/Helper.h"

namespace mz::SpriteDefinitionLanguage {

class AnimationCollection;

enum class WrapMode { Loop = 0, LoopSection, Once, PingPong, RandomFrame, RandomLoop, Single };

template <>
struct EnumNames<WrapMode> {
    static constexpr const char* friendlyName = "WrapMode";
    static constexpr const char* names[] = {"Loop",        "LoopSection", "Once",  "PingPong",
                                            "RandomFrame", "RandomLoop",  "Single"};
};

class Clip {
public:
    std::optional<std::string> _name;  // none: a placeholder
    WrapMode _wrapMode = WrapMode::Once;
    float _fps = -1;  // -1 until the collection sets its default
    int _loopStart = 0;
    std::vector<std::unique_ptr<Frame>> _frames;
    Frame* _frame = nullptr;  // the current frame (a placeholder at first)
    SpriteDataDefinition* _dataDefinition = nullptr;
    AnimationCollection* _animationCollection = nullptr;

    Clip(std::optional<std::string> name, SpriteDataDefinition* def, AnimationCollection* owner);

    // A new current clip of the same collection; the wrap mode by name (any case); an
    // fps other than -1 replaces the collection's default.
    Clip& Add(std::string name, std::string_view wrapMode, float fps = -1);
    // Only for LoopSection clips.
    void LoopStart(int start);
    // A new current frame, listed only when it has a name.
    Frame& _AddFrame(std::optional<std::string> name);

private:
    std::unique_ptr<Frame> placeholder_;
};

}  // namespace mz::SpriteDefinitionLanguage
