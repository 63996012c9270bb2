#pragma once
// Building animation collections in code for the animator tests, and a world with a
// camera and a render system (no back end) so that renderers get their visibility.

#include <memory>
#include <string>
#include <vector>

#include "animation/vAnimationCollection.h"
#include "animation/vAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/animation/AnimationTestSupport.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

using TimelineType = vAnimationTimeline::TimelineType;
using RepeatMode = vAnimationData::RepeatMode;

// A timeline with the given baked values.
vAnimationTimeline Line(TimelineType type, std::vector<Vector3> frames);
vAnimationTimeline SpriteLine(std::vector<std::string> names);
// Position frames (i, 0, 0) for i = 0..count-1: the shown position tells the frame index.
vAnimationTimeline Counting(int count);
vAnimationGameObject Obj(std::string name, std::vector<vAnimationTimeline> timelines);
std::shared_ptr<vAnimationData> Anim(std::string name, float length, RepeatMode mode,
                                     std::vector<vAnimationGameObject> objects);
vAnimationInitialFrame Rest(std::string object, TimelineType type, Vector3 v, std::string str = {});

class AnimatorFixture : public WorldFixture {
protected:
    RenderSystem render;  // visibility only
    GameObject* camera = nullptr;

    AnimatorFixture();
    // An object named `name` holding the collection and an animator; the children are
    // made by `children` before the animator wakes.
    template <class Children>
    vAnimator* MakeAnimated(const std::string& name, std::shared_ptr<const vAnimationCollectionDefinition> def,
                            Children children) {
        GameObject* root = world.CreateObject(name);
        children(root);
        root->AddComponent<vAnimationCollection>()->data = std::move(def);
        return root->AddComponent<vAnimator>();
    }
};

}  // namespace mz::test
