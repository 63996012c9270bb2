#pragma once
// A player for headless games: between taps it waits a while, then taps a group of
// three or more that it finds on the board's own state, or now and then a piece that
// makes a wrong tap, or (when asked to) a booster or a group carrying a power-up, through the same input path as the
// mouse (a touch down on the cell's screen position, up the next frame). Its choices come from its own seeded
// generator, so a seeded game plays the same every time.

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace mz {
class GameObject;
}

namespace mz::test {

class BoardSandbox;

class ScriptedPlayer {
public:
    struct Options {
        float wrongTapChance = 0.08f;
        float minPause = 0.2f;  // seconds between taps
        float maxPause = 0.75f;
        // Chance that a tap goes to a booster (in play) or a power-up's group, when one is there.
        float specialTapChance = 0;
        // While a tutorial restricts taps to highlighted cells, tap only those (a group,
        // or the dropped booster), and press the tutorial bubble's Continue button.
        bool followHighlights = true;
    };

    ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed);
    ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed, Options options);

    // Call once per frame, before the frame is stepped.
    void BeforeFrame();

    Options& options() { return options_; }
    int groupTaps() const { return groupTaps_; }
    int specialTaps() const { return specialTaps_; }
    int wrongTaps() const { return wrongTaps_; }
    int continuePresses() const { return continuePresses_; }
    // No touch of its own is down (a tap of someone else's would not cross one).
    bool Idle() const { return !lift_; }
    // The tutorial bubble's Continue button while it is on screen, or null.
    GameObject* ContinueButton() const;

private:
    bool ChooseTap(Vector2& screen);

    BoardSandbox& sandbox_;
    std::mt19937 random_;
    Options options_;
    float wait_ = 0;  // seconds until the next tap
    bool lift_ = false;
    Vector2 down_{0.0f};
    int groupTaps_ = 0;
    int wrongTaps_ = 0;
    int specialTaps_ = 0;
    int continuePresses_ = 0;
};

}  // namespace mz::test
