/*
 * Builds animation data from the bottom up: frames go into timelines, timelines into objects,
 * objects into an animation. The builders return what they make, so calls can be nested. The
 * fixture prepares the world in which an animator plays the result.
 */
#include "tests/animation/AnimatorTestSupport.h"

namespace mz::test {

vAnimationTimeline Line(TimelineType type, std::vector<Vector3> frames) {
    vAnimationTimeline t;
    t.type = type;
    // A baked frame holds a vector and a text; here the text stays empty.
    for (const Vector3& v : frames) t.bakedFrames->push_back({v, {}});
    return t;
}

vAnimationTimeline SpriteLine(std::vector<std::string> names) {
    vAnimationTimeline t;
    t.type = TimelineType::SpriteName;
    // The mirror case: the name counts and the vector is zero.
    for (auto& n : names) t.bakedFrames->push_back({Vector3(0.0f), std::move(n)});
    return t;
}

vAnimationTimeline Counting(int count) {
    std::vector<Vector3> frames;
    // Counting(3) gives x = 0, 1, 2; a count of 0 gives no frames.
    for (int i = 0; i < count; ++i) frames.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    return Line(TimelineType::Position, std::move(frames));
}

vAnimationGameObject Obj(std::string name, std::vector<vAnimationTimeline> timelines) {
    vAnimationGameObject o;
    o.name = std::move(name);
    o.timelines = std::move(timelines);
    return o;
}

std::shared_ptr<vAnimationData> Anim(std::string name, float length, RepeatMode mode,
                                     std::vector<vAnimationGameObject> objects) {
    auto a = std::make_shared<vAnimationData>();
    a->name = std::move(name);
    a->length = length;
    a->repeatMode = mode;
    a->gameObjects = std::move(objects);
    return a;
}

vAnimationInitialFrame Rest(std::string object, TimelineType type, Vector3 v, std::string str) {
    vAnimationInitialFrame f;
    f.gameObjectName = std::move(object);
    f.type = type;
    f.vec3 = v;
    f.str = std::move(str);
    return f;
}

AnimatorFixture::AnimatorFixture() {
    // Attached first, so the camera is created in a world that already has its render system.
    render.Attach(world);
    camera = world.CreateObject("camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 200;
}

}  // namespace mz::test
