// The packaged animation collections hold every animation the game plays by name, baked
// to the frame the animator can show last, and their loops close on their first frame.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "animation/vAnimationCollectionFile.h"

namespace mz {
namespace {

// One packaged file and what the game expects of it; the checks run once per file.
struct Collection {
    const char* file;
    std::vector<std::string> animations;  // played by name somewhere in the game
    std::set<std::string> objects;        // the children the templates provide
};

// Lets gtest print the file name for a failing parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const Collection& c) {
    return os << c.file;
}

class PackagedAnimations : public ::testing::TestWithParam<Collection> {
protected:
    // Empties the cache so that a test does not reuse what an earlier one loaded.
    void SetUp() override { vAnimationCollectionFile::ClearCache(); }
};

TEST_P(PackagedAnimations, HoldTheNamedAnimationsFullyBaked) {
    const Collection& c = GetParam();
    const auto def = vAnimationCollectionFile::Load(c.file);
    ASSERT_NE(def, nullptr);
    std::set<std::string> names;
    for (const auto& a : def->anims) {
        SCOPED_TRACE(a->name);
        EXPECT_TRUE(names.insert(a->name).second) << "twice";
        EXPECT_GT(a->length, 0.0f);
        // Frames sit at both ends, hence the + 1: 0.5 s at 30 fps needs 15 + 1 = 16. Rounding
        // keeps a product such as 14.9999 from being cut to 14.
        const size_t frames = static_cast<size_t>(std::nearbyint(a->length * static_cast<float>(def->fps))) + 1;
        for (const auto& go : a->gameObjects) {
            // A one-way check: an animated object must be among the template's children, but a
            // child without a timeline passes.
            EXPECT_TRUE(c.objects.count(go.name)) << go.name;
            for (const auto& t : go.timelines) {
                // ASSERT leaves the test on a mismatch, so an empty list does not reach front()
                // and back() below.
                ASSERT_EQ(t.bakedFrames->size(), frames) << go.name;
                if (a->repeatMode == vAnimationData::RepeatMode::Forever) {
                    // The end of one round is the start of the next, so a difference would show as
                    // a jump.
                    EXPECT_EQ(t.bakedFrames->front(), t.bakedFrames->back()) << go.name << " does not loop";
                }
            }
        }
    }
    // Extra animations in the file pass; a missing one fails.
    for (const std::string& n : c.animations) EXPECT_TRUE(names.count(n)) << "missing " << n;
    for (const auto& s : def->initialState) EXPECT_TRUE(c.objects.count(s.gameObjectName)) << s.gameObjectName;
}

INSTANTIATE_TEST_SUITE_P(Files, PackagedAnimations,
                         ::testing::Values(Collection{"gem",
                                                      {"Default", "Idle1", "Idle2", "Idle3", "Idle4", "Fall", "Drop",
                                                       "Selected", "Captured", "Matched", "OilDefault", "OilFall",
                                                       "OilDrop", "OilSelected", "OilCaptured", "OilMatched"},
                                                      {"body", "shine", "oil"}},
                                           Collection{"object",
                                                      {"Default", "Idle1", "Idle2", "Idle3", "Idle4", "Drop", "Move",
                                                       "Matched", "Hit"},
                                                      {"body", "glow"}},
                                           Collection{"fish", {"Move"}, {"body", "tail"}}));

}  // namespace
}  // namespace mz
