// Pictures of the overlay over the board, checked by their pixels: the step's highlight
// leaves its hole as bright as the board below and darkens the rest of the screen; the
// bubble sits where the step puts the character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"

namespace mz::test {
namespace {

class OverlayPicture : public TutorialSandbox {
protected:
    static constexpr const char* kHighlight = "/GUIContainer/GUITutorialCont/WindowCont/TutorialHighlightCircle";
    static constexpr const char* kBubble =
        "/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Normal/Back";

    // The object's centre on the screen, in pixels from the top left.
    Vector2 ScreenOf(const std::string& path) {
        GameObject* o = Find(path);
        if (!o) return {-1, -1};
        Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
        return {s.x, kH - s.y};
    }
    // The mean of r + g + b over a square of 2 * half pixels round `at`.
    static float Brightness(const std::vector<std::uint8_t>& px, Vector2 at, int half) {
        float sum = 0;
        int n = 0;
        for (int y = static_cast<int>(at.y) - half; y < static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x < static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
                sum += static_cast<float>(px[i] + px[i + 1] + px[i + 2]);
                ++n;
            }
        return n ? sum / static_cast<float>(n) : -1;
    }
};

TEST_F(OverlayPicture, TheFirstStepsHoleIsLitTheRestDarkenedAndTheBubbleBesideTheCharacter) {
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    StepSeconds(1);
    ASSERT_NE(Find(kHighlight), nullptr);
    ASSERT_NE(Find(kBubble), nullptr);
    const Vector2 hole = ScreenOf(kHighlight), bubble = ScreenOf(kBubble);
    const std::vector<std::uint8_t> with = Draw("first_step");
    // The hole is over the highlighted group, in the board's lower half.
    EXPECT_GT(hole.y, kH * 0.55f);
    EXPECT_LT(hole.y, kH * 0.8f);

    GUITutorialCont::Instance()->CloseHighlight();
    StepSeconds(1);
    ASSERT_EQ(Find(kHighlight), nullptr);
    const std::vector<std::uint8_t> without = Draw("no_overlay");

    // The picture is opaque, as the screen shows it: no pixel keeps what the translucent
    // sprites left in the frame's alpha.
    size_t translucent = 0;
    for (size_t i = 3; i < with.size(); i += 4) translucent += with[i] != 255;
    EXPECT_EQ(translucent, 0u);

    // The hole keeps the board's brightness; round it, above the board, over the top bar
    // and over the bottom bar, the screen shows at about a third of it.
    EXPECT_NEAR(Brightness(with, hole, 20), Brightness(without, hole, 20), Brightness(without, hole, 20) * 0.1f);
    struct Place {
        const char* what;
        Vector2 at;
    };
    for (const Place& p :
         {Place{"above the hole", {hole.x, hole.y - 130}}, Place{"below the hole", {hole.x, hole.y + 130}},
          Place{"right of the hole", {hole.x + 250, hole.y}}, Place{"the top bar", {360, 70}},
          Place{"the bottom bar", {360, 1240}}}) {
        const float lit = Brightness(without, p.at, 15), shown = Brightness(with, p.at, 15);
        ASSERT_GT(lit, 60) << p.what;
        EXPECT_LT(shown, lit * 0.5f) << p.what << ": " << shown << " of " << lit;
        EXPECT_GT(shown, lit * 0.2f) << p.what << ": " << shown << " of " << lit;
    }
    // The bubble: light above its text, where the step put it (up and right of the hole,
    // beside the character).
    EXPECT_GT(Brightness(with, {bubble.x, bubble.y - 55}, 10), 3 * 225.0f);
    EXPECT_LT(bubble.y, hole.y - 300);
    EXPECT_GT(bubble.x, hole.x);
}

}  // namespace
}  // namespace mz::test
