// The components that drive an animator from scene data, and the opaque material switch.

#include <gtest/gtest.h>

#include "animation/vAnimatorCache.h"
#include "animation/vAnimatorChangeOpaque.h"
#include "animation/vAnimatorPlay.h"
#include "animation/vAnimatorQueue.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/animation/AnimatorTestSupport.h"

namespace mz {
namespace {

using test::Anim;
using test::Counting;
using test::Obj;
using test::RepeatMode;

// The tests drive one animator with two animations through the components under test. Frame counts
// are exact because the world is new for each test and no frames pass before the first step.
class vAnimatorCompanions : public test::AnimatorFixture {
protected:
    vAnimator* animator = nullptr;
    std::vector<std::pair<std::string, int>> starts;  // (animation, frame) as the animator began them

    void SetUp() override {
        auto def = std::make_shared<vAnimationCollectionDefinition>();
        def->doNotBatch = true;
        // At 50 frames a second, 1 s covers frames 0 to 50, which is 51 baked values; 2 s needs
        // 101.
        def->anims = {Anim("A", 1, RepeatMode::Once, {Obj("body", {Counting(51)})}),
                      Anim("B", 2, RepeatMode::Once, {Obj("body", {Counting(101)})})};
        animator = MakeAnimated("piece", def, [](GameObject* root) { test::MakeSprite("body", root); });
    }
    // Records the animator's current animation whenever it changes or restarts.
    void StepWatching(int frames) {
        for (int i = 0; i < frames; ++i) {
            // An eighth of a second is exact in binary, so adding it up brings no rounding and
            // waits run out on predictable frames.
            world.Step(0.125f);
            // The time is zero only in the frame an animation began, so a restart of the same name
            // is recorded too, which comparing names would miss.
            if (animator->IsPlaying() && animator->animTime == 0.0f)
                starts.emplace_back(animator->CurrentAnimation(), world.frameCount());
        }
    }
    vAnimatorQueue* MakeQueue(bool repeat, std::vector<vAnimatorQueue::vAnimatorQueueItem> items) {
        auto* q = world.CreateObject("queue")->AddComponent<vAnimatorQueue>();
        // The queue first acts in the next step, so its fields can still be set after it has been
        // added.
        q->animator = animator;
        q->repeat = repeat;
        q->items = std::move(items);
        return q;
    }
};

TEST_F(vAnimatorCompanions, QueuePlaysEachEntryAfterTheWaitAndRemovesItself) {
    vAnimatorQueue* q = MakeQueue(false, {{"A", 0.5f}, {"B", 0}});
    // The queue destroys itself, after which q would dangle. The Ref turns false instead and can
    // be tested.
    Ref<vAnimatorQueue> ref(q);
    StepWatching(20);
    // A's wait of 0.5 s is four steps, so B begins at 1 + 4 = 5. A wait of 0 means the length of
    // the animation: B's 2 s are 16 steps, ending at frame 21.
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 5}}));
    EXPECT_TRUE(ref);
    StepWatching(1);  // B's length, 2 s, has passed
    EXPECT_FALSE(ref);
}

TEST_F(vAnimatorCompanions, RepeatingQueueStartsOverInTheFrameTheLastWaitRunsOut) {
    MakeQueue(true, {{"A", 0.5f}, {"B", 0}});
    StepWatching(25);
    // The second round begins at 5 + 16 = 21, the frame in which B's wait ends, with no idle frame
    // between rounds.
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 5}, {"A", 21}, {"B", 25}}));
}

TEST_F(vAnimatorCompanions, UnknownEntryIsFollowedOnTheNextFrame) {
    MakeQueue(false, {{"nope", 0}, {"A", 0}});
    StepWatching(2);
    // The unknown name uses up frame 1 without a start and without a wait, so A begins on frame 2.
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{{"A", 2}}));
}

TEST_F(vAnimatorCompanions, RepeatingQueueWithoutEntriesStaysAndDoesNothing) {
    Ref<vAnimatorQueue> ref(MakeQueue(true, {}));
    // With no entries, starting over leads straight back to the end of the list, so the queue must
    // not try to loop within a frame.
    StepWatching(10);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(starts.empty());
}

TEST_F(vAnimatorCompanions, QueueWithoutAnAnimatorWaits) {
    vAnimatorQueue* q = MakeQueue(false, {{"A", 0.25f}});
    q->animator = nullptr;
    Ref<vAnimatorQueue> ref(q);
    // Eight steps are 1 s, well over the entry's 0.25 s. The wait must not run without an
    // animator, or the entry would be lost.
    StepWatching(8);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(animator->IsPlaying());
    q->animator = animator;  // set later: it begins from its first entry
    StepWatching(1);
    EXPECT_EQ(animator->CurrentAnimation(), "A");
}

TEST_F(vAnimatorCompanions, PlayStartsItsAnimationWhenItStarts) {
    auto* play = world.CreateObject("player")->AddComponent<vAnimatorPlay>();
    play->animator = animator;
    play->animationName = "B";
    // Adding the component and setting its fields plays nothing; that happens in the first step.
    EXPECT_FALSE(animator->IsPlaying());
    Step();
    EXPECT_EQ(animator->CurrentAnimation(), "B");
}

TEST_F(vAnimatorCompanions, RepeatQueuesOnlyWhileVisibleAndOneEntryAtATime) {
    auto* play = world.CreateObject("player")->AddComponent<vAnimatorPlay>();
    play->animator = animator;
    play->animationName = "A";
    play->repeat = true;
    Step();
    EXPECT_EQ(animator->QueueSize(), 0);  // not seen: nothing queued
    // The callback is called directly, so the test decides when the component counts as visible.
    play->OnBecameVisible();
    Step();
    EXPECT_EQ(animator->QueueSize(), 1);
    // Further frames must not add entries while one is waiting, or replays would pile up and go on
    // long after the component is hidden.
    Step(3);
    EXPECT_EQ(animator->QueueSize(), 1);
    world.Step(1.0f);  // "A" ends; the waiting entry starts it again from the start
    world.Step(0.125f);
    EXPECT_EQ(animator->CurrentAnimation(), "A");
    play->OnBecameInvisible();
    // An entry already queued may still play once. Two steps of 2 s outlast both runs of the 1 s
    // animation.
    world.Step(2.0f);
    world.Step(2.0f);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(vAnimatorCompanions, PlayingTheCurrentNameAgainLeavesTheFlags) {
    auto* play = world.CreateObject("player")->AddComponent<vAnimatorPlay>();
    play->animator = animator;
    play->animationName = "A";
    // The name equals animationName, so the call returns before touching the flags or the
    // animator, even though nothing is playing.
    play->Play("A", true, true);
    EXPECT_FALSE(play->random);
    EXPECT_FALSE(play->repeat);
    EXPECT_FALSE(animator->IsPlaying());
    // Another name takes over the flags and starts the animation at once, without waiting for a
    // step.
    play->Play("B", false, true);
    EXPECT_TRUE(play->repeat);
    EXPECT_EQ(animator->CurrentAnimation(), "B");
}

TEST_F(vAnimatorCompanions, ChangeOpaqueSharesOneCopyPerMaterial) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), "sprites");
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    for (GameObject* o : {a, b}) {
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        o->AddComponent<vAnimatorChangeOpaque>();
    }
    // The components replace the material once they run in this step; until then both renderers
    // hold the original.
    Step();
    const auto& ma = a->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(ma, b->GetComponent<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(ma->shader(), Shader::Find("Unlit/Texture"));
    // Asking the cache with the original material gives the copy the renderers now use, so later
    // users of that material share it too.
    EXPECT_EQ(ma, vAnimatorCache::Instance()->GetOpaqueMaterial(material));
}

}  // namespace
}  // namespace mz
