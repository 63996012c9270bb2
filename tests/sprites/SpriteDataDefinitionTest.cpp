// Content definitions written as code: the chained declarations, the placeholder
// records, and the mistakes that are refused with their message.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sprites/definition/SpriteDataDefinition.h"

namespace mz {
namespace {

namespace SDL = SpriteDefinitionLanguage;

// The sample content used by most tests here. The order inside Define() matters: the settings come
// before the collection that inherits them, and the trigger before the frame that names it.
class ShopDefinition : public SpriteDataDefinition {
public:
    void Define() override {
        Settings().PixelsPerMeter = 64;
        DefineTrigger("Hit", "hit", 2, 0.5f);
        SpriteCollection()
            .Add("ui")
            .Platforms({"android", "ios"})
            ._AddSprite("art/ui/button.png")
            .Anchor("lowerleft")
            .Add("art/ui/panel.png")
            .Anchor("Custom", 3, 4);
        SpriteCollection().Add("board", 32);
        AnimationCollection().Add("fx");
        // Add on the placeholder clip lists a new clip and makes it current, so after this chain
        // the current clip is "walk".
        AnimationCollection()._clip->Add("pop", "pingpong").Add("walk", "Loop", 12);
        // The frames therefore go into "walk". Range(5, 2) is stored as 2 to 5 with the reverse
        // flag set, and "HIT" finds the trigger "Hit" because case is ignored.
        Clip()._AddFrame("ui:button").Range(5, 2).Trigger("HIT").Add("a:b:c").Add("plain");
    }
};

// The message a declaration throws, or "" when it does not.
std::string Refusal(const std::function<void()>& declare) {
    // Catches DefinitionError alone; any other exception leaves the helper and fails the test.
    try {
        declare();
    } catch (const SDL::DefinitionError& e) {
        return e.what();
    }
    return "";
}

TEST(SpriteDataDefinition, ChainedDeclarationsMakeTheRecords) {
    ShopDefinition def;
    def.Define();
    // Looks for a part of the name, so a type name with namespaces or decoration around it passes
    // as well.
    EXPECT_NE(def._Name().find("ShopDefinition"), std::string::npos);

    ASSERT_EQ(def.allCollections().size(), 2u);
    const auto& ui = *def.allCollections()[0];
    EXPECT_EQ(ui._name, "ui");
    EXPECT_EQ(ui._pixelsPerMeter, 64) << "-1 takes the settings' value";
    EXPECT_EQ(ui._platforms, std::vector<std::string>({"android", "ios"}));
    ASSERT_EQ(ui._sprites.size(), 2u) << "the placeholder sprite is not listed";
    EXPECT_EQ(*ui._sprites[0]->_path, "art/ui/button.png");
    EXPECT_EQ(ui._sprites[0]->_anchor, SDL::SpriteAnchor::LowerLeft);
    EXPECT_EQ(ui._sprites[1]->_anchor, SDL::SpriteAnchor::Custom);
    EXPECT_EQ(ui._sprites[1]->_anchorX, 3);
    EXPECT_EQ(ui._sprites[1]->_anchorY, 4);
    EXPECT_EQ(def.allCollections()[1]->_pixelsPerMeter, 32);
    // Not set in Define(), so this is the collection's default.
    EXPECT_EQ(ui._textureFormat, "TrueColor");

    ASSERT_EQ(def.allAnimations().size(), 1u);
    const auto& fx = *def.allAnimations()[0];
    ASSERT_EQ(fx._clips.size(), 2u) << "the placeholder clip is not listed";
    EXPECT_EQ(fx._clips[0]->_wrapMode, SDL::WrapMode::PingPong);
    EXPECT_EQ(fx._clips[0]->_fps, 30) << "the collection's default";
    EXPECT_EQ(fx._clips[1]->_wrapMode, SDL::WrapMode::Loop);
    EXPECT_EQ(fx._clips[1]->_fps, 12);

    const auto& frames = fx._clips[1]->_frames;
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->_collectionName, "ui");
    EXPECT_EQ(frames[0]->_name, "button");
    EXPECT_EQ(frames[0]->_rangeMin, 2);
    EXPECT_EQ(frames[0]->_rangeMax, 5);
    EXPECT_TRUE(frames[0]->_reverse);
    ASSERT_NE(frames[0]->_triggerDefinition, nullptr);
    // The 2 comes from DefineTrigger, which shows that the frame is tied to the declared trigger
    // and not just to its name.
    EXPECT_EQ(frames[0]->_triggerDefinition->_intValue, 2);
    EXPECT_EQ(frames[1]->_collectionName, "a");
    // The name is split at the first colon; later colons stay in the sprite name. Without a colon
    // there is no collection name at all, as "plain" shows.
    EXPECT_EQ(frames[1]->_name, "b:c");
    EXPECT_FALSE(frames[2]->_collectionName.has_value());
    EXPECT_EQ(frames[2]->_name, "plain");
}

// Range sets the flag from the order of its arguments (5 before 2 gives true, 1 before 9 gives
// false), while Reverse flips whatever is there. Calling them in the other order would lose the
// flip.
TEST(SpriteDataDefinition, ReverseTogglesWhatRangeSet) {
    ShopDefinition def;
    def.Define();
    SDL::Frame& f = def.Frame();
    f.Range(5, 2);
    EXPECT_TRUE(f._reverse);
    f.Reverse();
    EXPECT_FALSE(f._reverse);
    f.Range(1, 9);
    EXPECT_FALSE(f._reverse);
}

// The cases run in order on one definition, so each sees the state left by those before it.
// LoopStart is refused while the current clip does not loop a section; the last case adds one that
// does and passes with an empty message.
TEST(SpriteDataDefinition, MistakesAreRefusedWithTheirMessage) {
    ShopDefinition def;
    def.Define();
    // clang-format off
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { def.DefineTrigger("HIT"); }, "Duplicate trigger definition: hit. Trigger names are not case sensitive."},
        {[&] { def.Frame().Trigger("Miss"); }, "Unable to find trigger named miss. Did you forget to DefineTrigger?"},
        {[&] { def.Clip().Add("x", "Bouncy"); }, "Error parsing WrapMode: 'Bouncy'"},
        {[&] { def.Clip().LoopStart(3); }, "Clip: Only allowed to set LoopStart when wrapmode is LoopSection"},
        {[&] { def.Sprite().Anchor("Custom"); }, "Custom anchor requires coordinates"},
        {[&] { def.Sprite().Anchor("Sideways"); }, "Error parsing Anchor: 'Sideways'"},
        {[&] { def.Clip().Add("loop", "loopsection").LoopStart(3); }, ""},
    };
    // clang-format on
    for (const auto& [declare, message] : cases) EXPECT_EQ(Refusal(declare), message);
    // Reads the clip added by the last case, so that case has to stay the last one to change the
    // current clip.
    EXPECT_EQ(def.Clip()._loopStart, 3);
}

TEST(SpriteDataDefinition, NothingCurrentBeforeTheFirstCollection) {
    struct Empty : SpriteDataDefinition {
        void Define() override {}
    } def;
    // These three refusals are checked first, because asking for a collection further down creates
    // the placeholders that make the same calls succeed.
    EXPECT_NE(Refusal([&] { def.Sprite(); }), "");
    EXPECT_NE(Refusal([&] { def.Clip(); }), "");
    EXPECT_NE(Refusal([&] { def.Frame(); }), "");
    // Asking for the collection makes an unlisted "-" one; its sprite is a placeholder.
    EXPECT_EQ(def.SpriteCollection()._name, "-");
    EXPECT_TRUE(def.allCollections().empty());
    EXPECT_FALSE(def.Sprite()._path.has_value());
    EXPECT_EQ(def.AnimationCollection()._name, "-");
    EXPECT_TRUE(def.allAnimations().empty());
    EXPECT_FALSE(def.Frame()._name.has_value());
}

}  // namespace
}  // namespace mz
