// Pictures of the overlay over the board, the top bar and the windows, checked by their
// pixels: the step's highlight leaves its hole as bright as what is below and darkens the
// rest of the screen; the character and its bubble sit where the step puts the character.
// Every step of a run is drawn once its pieces have come in, with and without the
// overlay, and the places come from the step as the script asked for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/TutorialCreature.h"
#include "windows/TournamentItem.h"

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
          Place{"right of the hole", {hole.x + 250, hole.y}},
          Place{"the top bar", ScreenOf("/NormalGame/HUD/BoardTopBar/ScorePlate")},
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

// Looks at every step of a run, once its character and highlight have faded in.
class StepPictures : public OverlayPicture {
protected:
    std::vector<std::string> looked;  // the steps' texts, in the order they came
    // Called at each step with the hole's middle and half size on the screen (pixels) and
    // the frame drawn with and without the overlay, for what one test looks at more.
    std::function<void(const std::string& text, Vector2 hole, Vector2 half, const std::vector<std::uint8_t>& with,
                       const std::vector<std::uint8_t>& without)>
        alsoAtStep;

    // From a first start through the first game, the frenzy and the hub's tutorial.
    void PlayTheFirstGamesAndTheHub();

    // From now on (the step shown now first).
    void LookAtEveryStep() {
        Frame();
        everyFrame = [this] { Frame(); };
    }

private:
    std::set<std::string> done_;

    static std::string OneLine(std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    void Frame() {
        GUITutorialCont* overlay = GUITutorialCont::Instance();
        const GUITutorialCont::StepRequest* step = overlay ? overlay->ShownStep() : nullptr;
        if (!step || overlay->StepWaitsForWindow()) return;
        const std::string text = OneLine(step->text);
        if (done_.count(text)) return;
        done_.insert(text);
        looked.push_back(text);
        SCOPED_TRACE(text);
        // The player waits while the character comes and fades in with the highlight (0.3 s
        // each, the bubble's bounce as long).
        StepSeconds(std::max(0.6f, step->delay + 0.4f));
        step = overlay->ShownStep();
        const TutorialCreature* c = overlay->tutorialCreature();
        ASSERT_TRUE(step && OneLine(step->text) == text && c && !c->IsRemoving()) << "the step went before it showed";
        Look(*step, "step" + std::to_string(looked.size()));
    }

    // A point of the step (world mode, or the layer's canvas units, y down) on the screen,
    // in pixels from the top left.
    Vector2 Screen(Vector2 at, bool isGlobal, const char* layer, Vector2 offset = {0, 0}) {
        Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        GameObject* l = world().Find(layer);
        const float z = l->transform().position().z;
        const Vector3 w = isGlobal ? Vector3(at.x + offset.x, at.y + offset.y, z)
                                   : l->transform().TransformPoint(Vector3(at.x + offset.x, -at.y + offset.y, 0));
        const Vector3 s = cam->WorldToScreenPoint(w);
        return {s.x, kH - s.y};
    }
    static bool Inside(Vector2 p, Vector2 low, Vector2 high) {
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
    }
    static bool OnFrame(Vector2 p) { return p.x >= 20 && p.y >= 20 && p.x < kW - 20 && p.y < kH - 20; }

    void Look(const GUITutorialCont::StepRequest& step, const std::string& tag) {
        const std::vector<std::uint8_t> with = Draw(tag);
        GameObject* layers[2] = {world().Find("GUITutorialCont/WindowCont"),
                                 world().Find("GUITutorialCont/TopBarCont")};
        for (GameObject* l : layers) l->SetActive(false);
        const std::vector<std::uint8_t> without = Draw(tag + "_bare");
        for (GameObject* l : layers) l->SetActive(true);

        const char* windowLayer = "GUITutorialCont/WindowCont";
        const char* holeLayer = step.topBar ? "GUITutorialCont/TopBarCont" : windowLayer;
        const Vector2 c = step.creature.position;
        const Vector2 me = Screen(c, step.isGlobal, windowLayer);
        const float k = (Screen(c, step.isGlobal, windowLayer, {100, 0}).x - me.x) / 100;  // px per unit
        ASSERT_GT(k, 0.1f);
        // The bubble beside the character, up and right of it, as the template lays it out.
        const bool button = step.creature.continueButton;
        const Vector2 bubble = {me.x + 480 * k, me.y - 120 * k};
        const Vector2 bubbleHalf = {430 * k, (button ? 230 : 170) * k};
        const Vector2 clearLow = {std::min(me.x - 150 * k, bubble.x - bubbleHalf.x), bubble.y - bubbleHalf.y};
        const Vector2 clearHigh = {bubble.x + bubbleHalf.x, std::max(me.y + 150 * k, bubble.y + bubbleHalf.y)};
        const Vector2 margin = {bubble.x, bubble.y - (button ? 180 : 120) * k};
        if (OnFrame(margin)) {
            EXPECT_GT(Brightness(with, margin, 6), 3 * 215.0f)
                << "the bubble's back at " << margin.x << "," << margin.y;
        }
        if (OnFrame(me)) {
            const std::size_t i = (static_cast<size_t>(me.y) * kW + static_cast<size_t>(me.x)) * 4;
            const int r = with[i], b = with[i + 2];
            EXPECT_GT(r, 150) << "the character at " << me.x << "," << me.y;
            EXPECT_GT(r, b + 60) << "the character at " << me.x << "," << me.y;
        }

        const TutorialHighlightData& h = step.highlight;
        const Vector2 hole = Screen(h.position, step.isGlobal, holeLayer);
        // The hole's half size in units: the circle's 256 a unit of scale, the rectangle's
        // frame with its ring.
        const bool circle = h.shape == TutorialHighlightData::Shape::Circle;
        const Vector2 half =
            circle ? Vector2(256 * h.scale.x, 256 * h.scale.y) : Vector2(h.scale.x / 2 + 40, h.scale.y / 2 + 40);
        if (alsoAtStep) alsoAtStep(OneLine(step.text), hole, {half.x * k, half.y * k}, with, without);
        if (h.shape == TutorialHighlightData::Shape::None) {
            // Nothing darkens: the screen beside the character is as it was.
            for (Vector2 p : {Vector2{60, kH * 0.5f}, Vector2{kW - 60.0f, kH * 0.85f}}) {
                if (Inside(p, clearLow, clearHigh)) continue;
                EXPECT_NEAR(Brightness(with, p, 8), Brightness(without, p, 8), 40) << p.x << "," << p.y;
            }
            return;
        }
        // Lit: the hole's middle (or, under the bubble, a point of the hole beside it).
        bool lit = false;
        for (Vector2 f : {Vector2{0, 0}, Vector2{-0.4f, 0}, Vector2{0.4f, 0}, Vector2{0, -0.4f}, Vector2{0, 0.4f}}) {
            const Vector2 p = {hole.x + f.x * half.x * k, hole.y + f.y * half.y * k};
            if (!OnFrame(p) || Inside(p, clearLow, clearHigh)) continue;
            const float before = Brightness(without, p, 5), shown = Brightness(with, p, 5);
            EXPECT_NEAR(shown, before, before * 0.12f + 15) << "the hole at " << p.x << "," << p.y;
            lit = true;
            break;
        }
        EXPECT_TRUE(lit) << "no point of the hole to look at";
        // Dark: beyond the hole on each side the screen is blended with the shade at the
        // highlight's alpha (0.65): about a third of itself plus the shade's own (r + g + b
        // of 42). Looked at a little way out, then further, where the screen is light
        // enough to tell.
        int dark = 0;
        for (Vector2 d : {Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}, Vector2{0, 1}}) {
            for (float beyond : {70.0f, 300.0f, 700.0f}) {
                const Vector2 p = {hole.x + d.x * (half.x + beyond) * k, hole.y + d.y * (half.y + beyond) * k};
                if (!OnFrame(p) || Inside(p, clearLow, clearHigh)) continue;
                const float before = Brightness(without, p, 8), shown = Brightness(with, p, 8);
                if (before < 80) continue;
                EXPECT_NEAR(shown, before * 0.35f + 27, before * 0.08f + 10)
                    << "beyond the hole at " << p.x << "," << p.y << ": " << shown << " of " << before;
                ++dark;
                break;
            }
        }
        EXPECT_GT(dark, 0) << "no point beyond the hole to look at";

        // Even: the shade's pieces meet without a light gap or a doubled, darker line. Along
        // lines across the screen just beyond the hole's four sides, what the shade adds to
        // each pixel (the picture less the screen's own share) is the same from one pixel to
        // the next; each line crosses the edges where the pieces round the hole meet.
        auto added = [&](int x, int y) {
            const std::size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
            const int shown = with[i] + with[i + 1] + with[i + 2];
            return static_cast<float>(shown) - 0.35f * static_cast<float>(without[i] + without[i + 1] + without[i + 2]);
        };
        const float pad = 12;  // pixels kept clear round the bubble and the character
        const Vector2 low = {clearLow.x - pad, clearLow.y - pad}, high = {clearHigh.x + pad, clearHigh.y + pad};
        int looked = 0;
        for (Vector2 d : {Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}, Vector2{0, 1}}) {
            const Vector2 at = {hole.x + d.x * (half.x * k + 12), hole.y + d.y * (half.y * k + 12)};
            const bool across = d.y != 0;  // a row above or below the hole, else a column beside it
            const int fixed = static_cast<int>(across ? at.y : at.x);
            if (fixed < 2 || fixed >= (across ? kH : kW) - 2) continue;
            float last = 0;
            bool had = false;
            int along = 0, worstAt = -1;
            float jump = 0;
            for (int t = 2; t < (across ? kW : kH) - 2; ++t) {
                const int x = across ? t : fixed, y = across ? fixed : t;
                if (Inside({static_cast<float>(x), static_cast<float>(y)}, low, high)) {
                    had = false;
                    continue;
                }
                const float a = added(x, y);
                if (had && std::fabs(a - last) > jump) jump = std::fabs(a - last), worstAt = t;
                last = a;
                had = true;
                ++along;
            }
            if (along < 40) continue;
            ++looked;
            EXPECT_LE(jump, 6.0f) << (across ? "the row " : "the column ") << fixed << " at " << worstAt
                                  << ": the shade steps by " << jump;
        }
        EXPECT_GT(looked, 0) << "no line across the shade to look along";
    }
};

// The same pictures on a smaller screen, where the pieces of the shade meet at other
// fractions of a pixel.
template <class Suite>
class OnASmallScreen : public Suite {
protected:
    static void SetUpTestSuite() { WindowsSandbox::kW = 450, WindowsSandbox::kH = 800; }
    static void TearDownTestSuite() { WindowsSandbox::kW = 720, WindowsSandbox::kH = 1280; }
};

void StepPictures::PlayTheFirstGamesAndTheHub() {
    // The hub's third step frames the player's own ladder row with its reward: the whole
    // row lies in the hole and shows as bright as without the overlay, while the play bar
    // below it is darkened.
    bool ownRowLooked = false;
    alsoAtStep = [&](const std::string& text, Vector2 hole, Vector2 half, const std::vector<std::uint8_t>& with,
                     const std::vector<std::uint8_t>& without) {
        if (text.find("500 coins for participating") == std::string::npos) return;
        ownRowLooked = true;
        GameObject* ladder = Find("/GUIContainer/GUIWindowContainer/Tournaments/Cont/Daily/Ready/Ladder/Content");
        ASSERT_NE(ladder, nullptr);
        GameObject* own = nullptr;
        for (const auto& row : ladder->children()) {
            const TournamentItem* item = row->GetComponent<TournamentItem>();
            if (item && item->userId == Gm().UserId()) own = row.get();
        }
        ASSERT_NE(own, nullptr) << "no row of the player's own";
        Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        auto screen = [&](GameObject* o, Vector3 local) {
            const Vector3 s = cam->WorldToScreenPoint(o->transform().TransformPoint(local));
            return Vector2{s.x, kH - s.y};
        };
        // The row's corners, a little inside its 1060 x 140 back.
        for (Vector3 corner :
             {Vector3{-510, 60, 0}, Vector3{510, 60, 0}, Vector3{-510, -60, 0}, Vector3{510, -60, 0}}) {
            const Vector2 p = screen(own, corner);
            EXPECT_LT(std::abs(p.x - hole.x), half.x) << "the own row's corner at " << p.x << "," << p.y;
            EXPECT_LT(std::abs(p.y - hole.y), half.y) << "the own row's corner at " << p.x << "," << p.y;
        }
        Transform* rewardAt = own->transform().Find("Reward");
        ASSERT_NE(rewardAt, nullptr);
        GameObject* reward = &rewardAt->gameObject();
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(reward->activeInHierarchy()) << "the own row shows no reward";
        for (GameObject* o : {own, reward}) {
            const Vector2 p = screen(o, {0, 0, 0});
            const float before = Brightness(without, p, 12);
            EXPECT_NEAR(Brightness(with, p, 12), before, before * 0.12f + 15)
                << o->name() << " at " << p.x << "," << p.y;
        }
        const Vector2 play = ScreenOf("/GUIContainer/GUIWindowContainer/Tournaments/Cont/Play");
        const float playLit = Brightness(without, play, 12);
        ASSERT_GT(playLit, 80);
        EXPECT_LT(Brightness(with, play, 12), playLit * 0.6f) << "the play bar lies in the hole";
    };
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    LookAtEveryStep();
    ASSERT_TRUE(PlayUntil([&] { return CountVerb("Tournaments/HighlightStartGame") == 1; }, 240));
    const std::vector<std::string> expected = {
        "Tap to remove a group of same colored gems.",
        "Well done! The group needs to have 3 or more gems.",
        "Awesome! Let's try it one more time.",
        "Amazing! Now do this as fast as you can for 15 seconds!",
        "Remove gems quickly to activate a Marlop Frenzy!",
        "Pay attention to the sound...",
        "Can you hear it?",
        "Almost there...",
        "The Marlop Frenzy is active! Check out how all the gems around are removed as well!",
        "Compete with friends and other players in 4-hour tournaments!",
        "Win the tournament to claim the grand prize...",
        "...or collect up to 500 coins for participating!",
    };
    EXPECT_EQ(looked, expected);
    EXPECT_TRUE(ownRowLooked);
}

// A player at the potion's unlock level with the hub's tutorials done: the start window's
// three steps (the top bar's coins, the slot, the play button) and the game's two.
class PotionPictures : public StepPictures {
protected:
    PotionPictures() {
        firstStart = false;
        wayOn.insert(wayOn.end(), {{"StartGame", "StartGame/Cont/Play"}, {"Tournaments", "Tournaments/Cont/Play"}});
    }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY,
                                 Constants::TUTORIAL_TOURNAMENTS_WINDOW, Constants::TUTORIAL_OUT_OF_LIVES};
        profile.level = GameUtils::GetPowerup(Constants::POWERUP_POTION)->unlockLevel;
        profile.coins = 40;
    }
    void PlayThePotionsTutorial();
};

void PotionPictures::PlayThePotionsTutorial() {
    Queue(WindowEvent("StartGame", "Call"));
    Step(2);
    LookAtEveryStep();
    ASSERT_TRUE(PlayUntil([&] { return Gm().IsTutorialDone(Constants::TUTORIAL_POWERUP_POTION); }, 120));
    ASSERT_EQ(looked.size(), 5u);
    EXPECT_NE(looked[0].find("Buy power-ups with coins"), std::string::npos);
    EXPECT_EQ(std::vector<std::string>(looked.begin() + 1, looked.end()),
              (std::vector<std::string>{"Let's buy a Potion Power-up right now!", "Well done! Let's try it out!",
                                        "Tap a group with the Potion Power-up to recolor all gems around!",
                                        "More potions will appear as you play. Good luck!"}));
}

TEST_F(StepPictures, EveryStepOfTheFirstGameTheFrenzyAndTheHubsTutorial) {
    PlayTheFirstGamesAndTheHub();
}
TEST_F(PotionPictures, EveryStepOfThePotionsTutorial) {
    PlayThePotionsTutorial();
}

using SmallStepPictures = OnASmallScreen<StepPictures>;
using SmallPotionPictures = OnASmallScreen<PotionPictures>;
TEST_F(SmallStepPictures, EveryStepOfTheFirstGameTheFrenzyAndTheHubsTutorial) {
    PlayTheFirstGamesAndTheHub();
}
TEST_F(SmallPotionPictures, EveryStepOfThePotionsTutorial) {
    PlayThePotionsTutorial();
}

// A player at the lightning's unlock level with the tutorials before it done: the start
// window's two steps (the slot, the play button) and the game's one.
class LightningPictures : public PotionPictures {
protected:
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = {Constants::TUTORIAL_FIRST_GAME,         Constants::TUTORIAL_FISH_FRENZY,
                                 Constants::TUTORIAL_TOURNAMENTS_WINDOW, Constants::TUTORIAL_OUT_OF_LIVES,
                                 Constants::TUTORIAL_POWERUP_POTION,     Constants::TUTORIAL_BOOSTERS,
                                 Constants::TUTORIAL_CHALLENGES};
        profile.level = GameUtils::GetPowerup(Constants::POWERUP_LIGHTNING)->unlockLevel;
        profile.coins = 40;
    }
};

TEST_F(LightningPictures, EveryStepOfTheLightningsTutorial) {
    Queue(WindowEvent("StartGame", "Call"));
    Step(2);
    LookAtEveryStep();
    ASSERT_TRUE(PlayUntil([&] { return Gm().IsTutorialDone(Constants::TUTORIAL_POWERUP_LIGHTNING); }, 120));
    EXPECT_EQ(looked,
              (std::vector<std::string>{"Enjoy these 5 FREE Lightning Power-ups!", "Let's see what they can do!",
                                        "Tap to remove all of the same colored gems on the board!"}));
}

// The later tutorials, each from the menu with what comes before it done at its level:
// the booster ones (their game's steps), the power-ups' (the start window's and the
// game's) and the challenges' and the team battle's (the menu's windows). Every step is
// drawn and looked at as above.
struct LaterCase {
    const char* name;
    int tutorial;
    int level;  // the player's level, or (a power-up id over 100) that power-up's unlock level
    std::vector<int> done;
    std::vector<std::string> steps;  // its steps' texts (the first's start), in order
};

void PrintTo(const LaterCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<LaterCase> laterCases() {
    using C = Constants;
    auto with = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    const std::vector<int> potion = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW,
                                     C::TUTORIAL_OUT_OF_LIVES};
    const std::vector<int> lightning = with(potion, {C::TUTORIAL_POWERUP_POTION, C::TUTORIAL_BOOSTERS});
    const std::vector<int> puzzle =
        with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2});
    const std::vector<int> mine = with(puzzle, {C::TUTORIAL_TEAM_BATTLE, C::TUTORIAL_POWERUP_PUZZLE});
    return {
        {"Bomb",
         C::TUTORIAL_BOOSTERS,
         100 + C::POWERUP_POTION,
         with(potion, {C::TUTORIAL_POWERUP_POTION}),
         {"Remove gems to fill up the Booster Bar!", "Remove this group...", "And once more...",
          "Now tap on the Bomb Booster to activate it!"}},
        {"Rockets",
         C::TUTORIAL_BOOSTERS2,
         100 + C::POWERUP_LIGHTNING,
         with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING}),
         {"From now on you can also get Rocket Boosters!", "Remove this group...",
          "Now tap on the Rocket Booster to activate it!"}},
        {"TripleRockets",
         C::TUTORIAL_BOOSTERS3,
         100 + C::POWERUP_PUZZLE,
         mine,
         {"Let's give the Triple Rocket Booster a try!", "Remove this group...",
          "Now tap on the Triple Rocket Booster to activate it!"}},
        {"Puzzle",
         C::TUTORIAL_POWERUP_PUZZLE,
         100 + C::POWERUP_PUZZLE,
         with(puzzle, {C::TUTORIAL_TEAM_BATTLE}),
         {"Here you go: 5 FREE Puzzle Power-ups!", "Let's try it out!", "Tap to reorder all the gems by color!"}},
        {"Mine",
         C::TUTORIAL_POWERUP_BOMB,
         100 + C::POWERUP_BOMB,
         with(mine, {C::TUTORIAL_BOOSTERS3}),
         {"I'm giving you 5 FREE Mine Power-ups!", "Let's give it a try!", "Tap to blow up all the gems around!"}},
        {"Hourglass",
         C::TUTORIAL_POWERUP_HOURGLASS,
         100 + C::POWERUP_HOURGLASS,
         with(mine, {C::TUTORIAL_BOOSTERS3, C::TUTORIAL_POWERUP_BOMB}),
         {"Here you go: 5 FREE Hourglass Power-ups!", "Now let's try it out!",
          "Tapping the hourglass gives you 5 seconds of extra time!"}},
        {"Challenges",
         C::TUTORIAL_CHALLENGES,
         C::CHALLENGES_FROM_LEVEL,
         with(lightning, {C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2}),
         {"Now you can challenge your friends", "Let's respond to my challenge!"}},
        {"TeamBattle",
         C::TUTORIAL_TEAM_BATTLE,
         C::TEAM_BATTLE_FROM_LEVEL,
         with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2,
                          C::TUTORIAL_POWERUP_PUZZLE, C::TUTORIAL_BOOSTERS3}),
         {"Play Tournament or Challenge games to further your team's goal"}},
    };
}

class LaterPictures : public StepPictures, public ::testing::WithParamInterface<LaterCase> {
protected:
    LaterPictures() {
        firstStart = false;
        wayOn.insert(wayOn.end(), {{"LivesWindowTutorial", "LivesWindowTutorial/Cont/Refill"},
                                   {"TutorialSelectTeam", "TutorialSelectTeam/Cont/Red/Join"},
                                   {"StartGame", "StartGame/Cont/Play"},
                                   {"Tournaments", "Tournaments/Cont/Play"}});
    }
    void Prepare(GameData& profile) override {
        const LaterCase& c = GetParam();
        profile.level = c.level > 100 ? GameUtils::GetPowerup(c.level - 100)->unlockLevel : c.level;
        profile.tutorialsDone = c.done;
        profile.lives = 3;
        profile.coins = 40;
    }
};

TEST_P(LaterPictures, EveryStepOfTheTutorial) {
    const LaterCase& c = GetParam();
    ASSERT_TRUE(GUITutorials::Instance().IsTutorialActive(c.tutorial));
    LookAtEveryStep();
    ASSERT_TRUE(PlayUntil([&] { return Gm().IsTutorialDone(c.tutorial); }, 240));
    ASSERT_EQ(looked.size(), c.steps.size());
    for (size_t i = 0; i < looked.size(); ++i) EXPECT_EQ(looked[i].rfind(c.steps[i], 0), 0u) << looked[i];
}

INSTANTIATE_TEST_SUITE_P(Tutorials, LaterPictures, ::testing::ValuesIn(laterCases()),
                         [](const ::testing::TestParamInfo<LaterCase>& info) { return std::string(info.param.name); });

// The first step of the potion's and of the booster tutorials points at one thing in a top
// bar: the menu's coins, the game's booster bar. Drawn once the step has come in, every
// piece of that thing lies inside the hole, as bright as without the overlay, and the
// things beside it (the lives, the score) lie outside it, darkened.
struct TopBarCase {
    const char* name;
    int tutorial;
    int powerup;  // the player is at this power-up's unlock level
    std::vector<int> done;
    const char* text;                 // the start of the step's text
    std::vector<std::string> framed;  // every piece of what the step points at
    std::vector<std::string> beside;  // what stands beside it in the same bar
};

void PrintTo(const TopBarCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<TopBarCase> topBarCases() {
    using C = Constants;
    const std::vector<int> hub = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW,
                                  C::TUTORIAL_OUT_OF_LIVES};
    std::vector<int> potionDone = hub, lightningDone = hub;
    potionDone.push_back(C::TUTORIAL_POWERUP_POTION);
    lightningDone.insert(lightningDone.end(), {C::TUTORIAL_POWERUP_POTION, C::TUTORIAL_BOOSTERS, C::TUTORIAL_CHALLENGES,
                                               C::TUTORIAL_POWERUP_LIGHTNING});
    const std::string menu = "/GUIContainer/LivesCoinsBar/Bar/", game = "/NormalGame/HUD/BoardTopBar/";
    return {
        {"Coins",
         C::TUTORIAL_POWERUP_POTION,
         C::POWERUP_POTION,
         hub,
         "Buy power-ups with coins",
         {menu + "Coins/Back", menu + "Coins/Icon", menu + "Coins/Text", menu + "Coins/Plus"},
         {menu + "LivesBack", menu + "Life0/Heart", menu + "Life2/Heart", menu + "AddLives", menu + "Gems/Back"}},
        {"BoosterBar",
         C::TUTORIAL_BOOSTERS,
         C::POWERUP_POTION,
         potionDone,
         "Remove gems to fill up the Booster Bar!",
         {game + "Boosters/BarFrame", game + "Boosters/Bomb", game + "Boosters/BarLeft/Bar"},
         {game + "ScorePlate", game + "Score", game + "Pause"}},
        {"RocketsBoosterBar",
         C::TUTORIAL_BOOSTERS2,
         C::POWERUP_LIGHTNING,
         lightningDone,
         "From now on you can also get Rocket Boosters!",
         {game + "Boosters/BarFrame", game + "Boosters/Rocket", game + "Boosters/BarLeft/Bar"},
         {game + "ScorePlate", game + "Score", game + "Pause"}},
    };
}

class TopBarStep : public OverlayPicture, public ::testing::WithParamInterface<TopBarCase> {
protected:
    TopBarStep() {
        firstStart = false;
        wayOn.insert(wayOn.end(), {{"StartGame", "StartGame/Cont/Play"}, {"Tournaments", "Tournaments/Cont/Play"}});
    }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = GetParam().done;
        profile.level = GameUtils::GetPowerup(GetParam().powerup)->unlockLevel;
        profile.coins = 40;
        profile.lives = 3;
    }
    // The mean brightness over the middle of a box, a little inside its edges.
    static float BoxBrightness(const std::vector<std::uint8_t>& px, const ScreenBox& b) {
        const Vector2 centre = {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
        const int half = std::max(2, static_cast<int>(std::min(b.x1 - b.x0, b.y1 - b.y0) / 4));
        return Brightness(px, centre, half);
    }
};

TEST_P(TopBarStep, TheHoleFramesWhatTheStepPointsAt) {
    const TopBarCase& c = GetParam();
    ASSERT_TRUE(GUITutorials::Instance().IsTutorialActive(c.tutorial));
    GUITutorialCont* overlay = nullptr;
    auto shown = [&] {
        overlay = GUITutorialCont::Instance();
        const GUITutorialCont::StepRequest* step = overlay ? overlay->ShownStep() : nullptr;
        return step && step->topBar && !overlay->CreaturePending();
    };
    ASSERT_TRUE(PlayUntil(shown, 30));
    ASSERT_EQ(overlay->ShownStep()->text.rfind(c.text, 0), 0u) << overlay->ShownStep()->text;
    StepSeconds(1);  // the highlight and the character fade in
    Vector2 low, high;
    ASSERT_TRUE(HoleOnScreen(low, high));
    const ScreenBox hole = {low.x, kH - high.y, high.x, kH - low.y};

    const std::vector<std::uint8_t> with = Draw("step");
    GameObject* layers[2] = {world().Find("GUITutorialCont/WindowCont"), world().Find("GUITutorialCont/TopBarCont")};
    for (GameObject* l : layers) l->SetActive(false);
    const std::vector<std::uint8_t> without = Draw("bare");
    for (GameObject* l : layers) l->SetActive(true);

    for (const std::string& path : c.framed) {
        SCOPED_TRACE(path);
        const ScreenBox b = BoxOf(path);
        ASSERT_FALSE(b.Empty());
        EXPECT_TRUE(b.Inside(hole, 4)) << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1
                                       << ") in the hole (" << hole.x0 << "," << hole.y0 << ")-(" << hole.x1 << ","
                                       << hole.y1 << ")";
        const float before = BoxBrightness(without, b), shownNow = BoxBrightness(with, b);
        EXPECT_NEAR(shownNow, before, before * 0.12f + 15);
    }
    for (const std::string& path : c.beside) {
        SCOPED_TRACE(path);
        const ScreenBox b = BoxOf(path);
        ASSERT_FALSE(b.Empty());
        const bool apart = b.x0 > hole.x1 || b.x1 < hole.x0 || b.y0 > hole.y1 || b.y1 < hole.y0;
        EXPECT_TRUE(apart) << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ") overlaps the hole";
        const float before = BoxBrightness(without, b), shownNow = BoxBrightness(with, b);
        // Blended with the shade at the highlight's alpha, as beyond every hole.
        ASSERT_GT(before, 60);
        EXPECT_NEAR(shownNow, before * 0.35f + 27, before * 0.08f + 10) << shownNow << " of " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TopBarStep, ::testing::ValuesIn(topBarCases()),
                         [](const ::testing::TestParamInfo<TopBarCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mz::test
