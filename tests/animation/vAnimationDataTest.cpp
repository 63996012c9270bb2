// The animation records, the keyframe baker and the collection files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "animation/vAnimationBaker.h"
#include "animation/vAnimationCollection.h"
#include "animation/vAnimationCollectionFile.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using TimelineType = vAnimationTimeline::TimelineType;
using E = vEasing::EaseType;

TEST(vAnimationRecords, NewRecordsHaveTheirDefaults) {
    vAnimationCollectionDefinition def;
    EXPECT_EQ(def.fps, 50);
    EXPECT_EQ(def.scale, 1.0f);
    EXPECT_TRUE(def.anims.empty());
    EXPECT_TRUE(def.initialState.empty());
    EXPECT_TRUE(def.animateAlways.empty());
    EXPECT_FALSE(def.doNotBatch);
    EXPECT_EQ(vAnimationKeyframe().easing, E::easeInOutSine);
    EXPECT_EQ(vAnimationData().repeatMode, vAnimationData::RepeatMode::Once);
    // The list is dereferenced without a null check, so a new timeline must already own an empty
    // frame list.
    EXPECT_TRUE(vAnimationTimeline().bakedFrames->empty());
}

// CopyFrom has to allocate new lists for the copy. If it copied the pointers, adding a frame to
// the copy would also change the source.
TEST(vAnimationRecords, TimelineCopyHasEqualButDistinctFramesAndNoBindings) {
    World world;
    GameObject* o = world.CreateObject("o");
    vAnimationTimeline src;
    src.type = TimelineType::Scale;
    src.bakedFrames->push_back({{1, 2, 3}, "x"});
    src.keyframes->push_back({});
    src.gameObjectObj = o;
    vAnimationTimeline copy;
    copy.CopyFrom(src);
    EXPECT_EQ(copy.type, TimelineType::Scale);
    // This line compares the lists through the pointers, the next two compare the pointers
    // themselves: equal contents in separate storage.
    EXPECT_EQ(*copy.bakedFrames, *src.bakedFrames);
    EXPECT_NE(copy.bakedFrames, src.bakedFrames);
    EXPECT_NE(copy.keyframes, src.keyframes);
    // The source was bound to a live object, so a copy that took over every field would fail here.
    // A copied timeline has to be bound anew before it can move anything.
    EXPECT_FALSE(copy.gameObjectObj);
    EXPECT_EQ(copy.gameObjectVirtual, nullptr);
}

TEST(vAnimationRecords, CollectionCopyIsDeep) {
    vAnimationCollectionDefinition src;
    auto a = std::make_shared<vAnimationData>();
    a->name = "Idle";
    a->gameObjects.resize(1);
    a->gameObjects[0].timelines.resize(1);
    // The nested resize calls are enough to push a frame here, because each default timeline
    // brings its own list.
    a->gameObjects[0].timelines[0].bakedFrames->push_back({{4, 0, 0}, {}});
    src.anims = {a};
    src.animateAlways = {"shine"};
    src.initialState.resize(1);
    src.initialState[0].gameObjectName = "body";
    vAnimationCollectionDefinition copy;
    copy.CopyFrom(src);
    ASSERT_EQ(copy.anims.size(), 1u);
    // anims holds shared pointers, so copying the vector alone would pass the size and name checks
    // and still share every record. The pointer comparisons here and on the nested frame list rule
    // that out at both levels.
    EXPECT_NE(copy.anims[0], a);
    EXPECT_EQ(copy.anims[0]->name, "Idle");
    EXPECT_NE(copy.anims[0]->gameObjects[0].timelines[0].bakedFrames, a->gameObjects[0].timelines[0].bakedFrames);
    EXPECT_EQ(copy.animateAlways, src.animateAlways);
    EXPECT_EQ(copy.initialState[0].gameObjectName, "body");
}

// With three frames the valid indices are 0 to 2, so 7 reads frame 2 and -2 reads frame 0. A
// caller may therefore pass an animation frame number that runs past a shorter timeline.
TEST(vAnimationRecords, FrameIndexIsClampedIntoTheBakedFrames) {
    vAnimationTimeline t;
    for (float x : {1.0f, 2.0f, 3.0f}) t.bakedFrames->push_back({{x, 0, 0}, {}});
    EXPECT_EQ(t.Frame(7).vec3.x, 3.0f);
    EXPECT_EQ(t.Frame(-2).vec3.x, 1.0f);
    EXPECT_EQ(t.Frame(1).vec3.x, 2.0f);
    // An empty timeline has no frame to clamp to and answers with a zero vector instead of reading
    // out of bounds.
    EXPECT_EQ(vAnimationTimeline().Frame(0).vec3, Vector3(0.0f));
}

TEST(vAnimationRecords, TypeNamesMakeTheObjectKeys) {
    EXPECT_EQ(vAnimationTimeline::TypeName(TimelineType::Position), "Position");
    EXPECT_EQ(vAnimationTimeline::TypeName(TimelineType::SpriteName), "SpriteName");
    // A number that names no type gives an empty string, so callers must not take the result as a
    // usable key without checking it.
    EXPECT_EQ(vAnimationTimeline::TypeName(static_cast<TimelineType>(9)), "");
}

// --- baking ---------------------------------------------------------------------------

vAnimationKeyframe Key(int time, Vector3 v, E ease = E::linear, std::string str = {}) {
    // A bare keyframe eases with easeInOutSine. The linear default of this helper makes the values
    // between keys plain fractions that can be checked by hand.
    vAnimationKeyframe k;
    k.time = time;
    k.vec3 = v;
    k.easing = ease;
    k.str = std::move(str);
    return k;
}

TEST(vAnimationBaker, EasesFromEachKeyToTheNextWithTheEarlierKeysEase) {
    const auto frames = vAnimationBaker::Bake(
        TimelineType::Position, {Key(0, {0, 0, 0}, E::linear), Key(4, {8, 4, 0}, E::easeInQuad), Key(6, {0, 0, 0})}, 7);
    // The last argument of Bake is the last frame index, not a count: 7 gives frames 0 to 7, which
    // is eight.
    ASSERT_EQ(frames.size(), 8u);
    std::vector<float> xs;
    for (const auto& f : frames) xs.push_back(f.vec3.x);
    // Frames 0 to 4 climb linearly by 8 / 4 = 2. Frame 5 lies between the keys at 4 and 6 and
    // takes the ease of the key at 4; with the linear ease of the key at 6 it would be 4, not 6.
    // Frame 7 is past the last key and holds its value.
    EXPECT_EQ(xs, (std::vector<float>{0, 2, 4, 6, 8, 6, 0, 0}));  // 8 - 8 * 0.25 at frame 5
    EXPECT_EQ(frames[2].vec3.y, 2.0f);
}

TEST(vAnimationBaker, HoldsTheFirstValueBeforeTheFirstKey) {
    const auto frames = vAnimationBaker::Bake(TimelineType::Scale, {Key(2, {2, 2, 2}), Key(3, {3, 3, 3})}, 3);
    ASSERT_EQ(frames.size(), 4u);
    // The first key sits on frame 2, so frames 0 and 1 have nothing to ease from. They repeat that
    // key's value and do not start at zero.
    EXPECT_EQ(frames[0].vec3, Vector3(2, 2, 2));
    EXPECT_EQ(frames[1].vec3, Vector3(2, 2, 2));
    EXPECT_EQ(frames[3].vec3, Vector3(3, 3, 3));
}

TEST(vAnimationBaker, SortsKeysAndTheLaterOfTwoOnOneFrameCounts) {
    const auto frames =
        vAnimationBaker::Bake(TimelineType::Position, {Key(2, {2, 0, 0}), Key(0, {0, 0, 0}), Key(2, {9, 0, 0})}, 2);
    // Halfway from 0 to 9 is 4.5. If the first key given for frame 2 had won, this would be 1, so
    // the check also shows that the dropped key leaves no trace between keys. Sorting must keep
    // the given order of keys on the same frame for this to hold.
    EXPECT_EQ(frames[1].vec3.x, 4.5f);
    EXPECT_EQ(frames[2].vec3.x, 9.0f);
}

TEST(vAnimationBaker, SpriteNamesSwitchAtTheirKey) {
    const auto frames = vAnimationBaker::Bake(TimelineType::SpriteName,
                                              {Key(0, {}, E::linear, "open"), Key(3, {}, E::linear, "shut")}, 4);
    std::vector<std::string> names;
    for (const auto& f : frames) names.push_back(f.str);
    // Names cannot be blended, so each frame takes the string of the latest key at or before it:
    // frames 1 and 2 still show "open", and frame 4 holds "shut".
    EXPECT_EQ(names, (std::vector<std::string>{"open", "open", "open", "shut", "shut"}));
}

TEST(vAnimationBaker, NoKeysGiveNoFrames) {
    // Without a key there is no value to hold, so the result is empty even though a last frame of
    // 10 was asked for.
    EXPECT_TRUE(vAnimationBaker::Bake(TimelineType::Position, {}, 10).empty());
}

// --- files ------------------------------------------------------------------------------

class vAnimationCollectionFileTest : public ::testing::Test {
protected:
    test::LogCapture log;
    // Loaded collections stay cached beyond a single test, and two tests below write the same
    // animations/blob.json. Without clearing, the later one could get records read from the
    // earlier one's file.
    void SetUp() override { vAnimationCollectionFile::ClearCache(); }
    void TearDown() override { vAnimationCollectionFile::ClearCache(); }
    std::vector<std::string> Problems() const { return log.Problems(); }
};

TEST_F(vAnimationCollectionFileTest, ReadsTheRecordsAndBakesTimelinesWithoutFrames) {
    const auto def = vAnimationCollectionFile::Parse(R"({
      "fps": 10, "scale": 2, "doNotBatch": true, "animateAlways": ["shine"],
      "initialState": [{"gameObjectName": "body", "type": "Scale", "vec3": [1, 1, 1]},
                       {"gameObjectName": "body", "type": 3, "str": "gem"}],
      "anims": [{"name": "Pulse", "length": 0.5, "repeatMode": "PingPong", "crossfadeDisabled": true,
                 "gameObjects": [{"name": "body", "timelines": [
                   {"type": "Scale", "keyframes": [{"time": 0, "vec3": [1, 1, 1], "easing": 21},
                                                   {"time": 2, "vec3": [2, 2, 1]}]},
                   {"type": "Position", "bakedFrames": [{"vec3": [0, 1, 0]}, {"vec3": [0, 2, 0]}]}]}]}]})",
                                                     "test.json");
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(Problems().empty());
    EXPECT_EQ(def->fps, 10);
    EXPECT_EQ(def->scale, 2.0f);
    EXPECT_TRUE(def->doNotBatch);
    EXPECT_EQ(def->animateAlways, std::vector<std::string>{"shine"});
    ASSERT_EQ(def->initialState.size(), 2u);
    // A type may be given by name or by number; 3 selects SpriteName.
    EXPECT_EQ(def->initialState[1].type, TimelineType::SpriteName);
    EXPECT_EQ(def->initialState[1].str, "gem");
    ASSERT_EQ(def->anims.size(), 1u);
    const vAnimationData& a = *def->anims[0];
    EXPECT_EQ(a.name, "Pulse");
    EXPECT_EQ(a.repeatMode, vAnimationData::RepeatMode::PingPong);
    EXPECT_TRUE(a.crossfadeDisabled);
    // The file gives only a length in seconds; the frame count is derived from it as 0.5 * 10.
    EXPECT_EQ(a.lengthFrames, 5);
    const auto& scale = a.gameObjects[0].timelines[0];
    ASSERT_EQ(scale.bakedFrames->size(), 6u);  // frames 0..5 (0.5 s at 10 fps)
    // Frame 1 is halfway between the keys at 0 and 2, so x and y are 1 + 0.5 * (2 - 1). z is 1 in
    // both keys and stays there.
    EXPECT_EQ((*scale.bakedFrames)[1].vec3, Vector3(1.5f, 1.5f, 1));
    // The last key is on frame 2; its value is held up to the end of the animation.
    EXPECT_EQ((*scale.bakedFrames)[5].vec3, Vector3(2, 2, 1));
    // Baking adds frames beside the keyframes and does not use the keyframes up.
    EXPECT_EQ(scale.keyframes->size(), 2u);
    EXPECT_EQ(a.gameObjects[0].timelines[1].bakedFrames->size(), 2u);  // stored frames are taken as they are
}

TEST_F(vAnimationCollectionFileTest, BadValuesKeepTheirDefaultsAndAreLogged) {
    const auto def = vAnimationCollectionFile::Parse(R"({
      "fps": 0, "doNotBatch": "yes",
      "anims": [{"name": 5, "length": "long", "repeatMode": "Sometimes",
                 "gameObjects": [{"name": "body", "timelines": [{"type": "Colour", "keyframes": [{"time": 0}]}]}]}]})",
                                                     "bad.json");
    ASSERT_NE(def, nullptr);
    // Zero has the right type but is no usable rate, since frame counts are lengths multiplied by
    // it. It falls back to 50 just as a value of the wrong type does.
    EXPECT_EQ(def->fps, 50);
    EXPECT_FALSE(def->doNotBatch);
    ASSERT_EQ(def->anims.size(), 1u);
    EXPECT_EQ(def->anims[0]->name, "");
    EXPECT_EQ(def->anims[0]->length, 0.0f);
    EXPECT_EQ(def->anims[0]->repeatMode, vAnimationData::RepeatMode::Once);
    // An unknown type name does not drop the timeline. It stays in the list as a Position
    // timeline, so a misspelt type ends up driving the position.
    EXPECT_EQ(def->anims[0]->gameObjects[0].timelines[0].type, TimelineType::Position);
    EXPECT_FALSE(Problems().empty());
    // The second argument of Parse serves to name the source in messages.
    EXPECT_NE(Problems()[0].find("bad.json"), std::string::npos);
}

// Frame numbers and lengths far beyond any animation (a slip in a file) are capped and
// logged instead of baking, or caching, billions of frames.
struct HugeFrames {
    // Both members point to string literals, which live for the whole run, so the parameter
    // objects can be copied freely.
    const char* why;
    const char* json;
};

// Deriving from the file fixture gives each parameter its own cleared cache and log capture.
class vAnimationCollectionFileLimits : public vAnimationCollectionFileTest,
                                       public ::testing::WithParamInterface<HugeFrames> {};

TEST_P(vAnimationCollectionFileLimits, AreCappedAndLogged) {
    const auto def = vAnimationCollectionFile::Parse(GetParam().json, "huge.json");
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->anims.size(), 1u);
    const vAnimationData& a = *def->anims[0];
    const int cap = vAnimationCollectionFile::kMaxFrames;
    // The length in seconds has to shrink as well, not just the frame count. Length times fps may
    // be turned into an int, and 1e30 * 50 does not fit one; such a conversion is undefined in
    // C++, so the limit must be applied while the value is still a float.
    EXPECT_LE(a.length * static_cast<float>(def->fps), static_cast<float>(cap));
    EXPECT_LE(a.lengthFrames, cap);
    for (const auto& go : a.gameObjects)
        for (const auto& t : go.timelines) {
            // Capping must keep the timeline usable: a key beyond the limit may not leave it
            // without frames.
            EXPECT_FALSE(t.bakedFrames->empty());
            // Frames run from 0 up to and including the last one, hence one more than the cap.
            EXPECT_LE(t.bakedFrames->size(), static_cast<size_t>(cap) + 1);
        }
    ASSERT_FALSE(Problems().empty());
    EXPECT_NE(Problems()[0].find("huge.json"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, vAnimationCollectionFileLimits,
    ::testing::Values(
        HugeFrames{"key at the last int frame",
                   R"({"anims": [{"name": "a", "length": 1, "gameObjects": [{"name": "body", "timelines": [
                        {"type": "Position", "keyframes": [{"time": 0}, {"time": 2147483647}]}]}]}]})"},
        // clang-format on
        HugeFrames{"keys at both ends of the int range",
                   R"({"anims": [{"name": "a", "length": 1, "gameObjects": [{"name": "body", "timelines": [
                        {"type": "Position", "keyframes": [{"time": -2147483648}, {"time": 2147483647}]}]}]}]})"},
        HugeFrames{"length far beyond the int range of frames",
                   R"({"anims": [{"name": "a", "length": 1e30, "gameObjects": [{"name": "body", "timelines": [
                        {"type": "Position", "keyframes": [{"time": 0}]}]}]}]})"},
        HugeFrames{"frame rate far too high",
                   R"({"fps": 2000000000, "anims": [{"name": "a", "length": 10, "gameObjects": [{"name": "body",
                        "timelines": [{"type": "Position", "keyframes": [{"time": 0}]}]}]}]})"},
        HugeFrames{"frame count far too high",
                   R"({"anims": [{"name": "a", "lengthFrames": 2000000000, "gameObjects": [{"name": "body",
                        "timelines": [{"type": "Position", "keyframes": [{"time": 0}]}]}]}]})"}));

TEST_F(vAnimationCollectionFileTest, MalformedTextGivesNull) {
    // The text stops where the value should begin. Unlike a bad value, which costs only its own
    // field, text that cannot be parsed gives no definition at all, so callers have to check for
    // null.
    EXPECT_EQ(vAnimationCollectionFile::Parse("{\"fps\": ", "broken.json"), nullptr);
    EXPECT_FALSE(Problems().empty());
}

TEST_F(vAnimationCollectionFileTest, LoadSharesOneRecordSetPerNameAndVariant) {
    test::TempAssets assets;
    assets.Write("animations/blob.json", R"({"anims": [{"name": "Idle", "length": 1}]})");
    const auto a = vAnimationCollectionFile::Load("blob");
    ASSERT_NE(a, nullptr);
    // The pointers are compared, so the second call must return the cached object, not an equal
    // one parsed again.
    EXPECT_EQ(vAnimationCollectionFile::Load("blob"), a);
    const auto red = vAnimationCollectionFile::Load("blob", "red");
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red, a);
    EXPECT_NE(red->anims[0], a->anims[0]);  // merged frames of red are cached apart
    // Only blob.json was written. The variant gets its records from that same file, but in a set
    // of its own.
    EXPECT_EQ(red->anims[0]->name, "Idle");
    EXPECT_EQ(vAnimationCollectionFile::Load("blob", "red"), red);
    EXPECT_EQ(vAnimationCollectionFile::Load("nothing"), nullptr);
    // A name that steps out of the animations folder gives null, just as a name without a file
    // does.
    EXPECT_EQ(vAnimationCollectionFile::Load("../outside"), nullptr);
}

TEST_F(vAnimationCollectionFileTest, ComponentReadsItsFileFromSceneData) {
    test::TempAssets assets;
    assets.Write("animations/blob.json", R"({"anims": [{"name": "Idle", "length": 1}]})");
    vAnimationCollection c;
    const nlohmann::json params = {{"file", "blob"}, {"variant", "blue"}};
    c.Load(ComponentParams(params, "scene.json", "piece"));
    ASSERT_NE(c.data, nullptr);
    // Getting the same pointer shows that the component passes on both file and variant and goes
    // through the shared cache.
    EXPECT_EQ(c.data, vAnimationCollectionFile::Load("blob", "blue"));
    const nlohmann::json none = nlohmann::json::object();
    // The file key is required: without it Load throws and does not leave the component without
    // data.
    EXPECT_THROW(c.Load(ComponentParams(none, "scene.json", "piece")), AssetError);
}

}  // namespace
}  // namespace mz
