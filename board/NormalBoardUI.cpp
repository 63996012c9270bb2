/*
 * Shows the board's state on the HUD: time left, power-up charge, current booster and score. The
 * board pushes values through the Update methods, which write to widgets bound on waking and skip
 * those that are absent. Layout fits the time bar and side decorations to the virtual screen width
 * once, and UpdateTimeLeft relies on the widths it computes. Both bars share EndFactor, which
 * fades glow and sparks near the ends. In the other direction, the "PauseGame" message becomes a
 * query and then an event on the bus.
 */
#include "board/NormalBoardUI.h"

#include <cmath>

#include "board/BoardEvent.h"
#include "data/Constants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIProgressBar.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "screen/GUIManager.h"

namespace mz {

namespace {

// A quarter turn, over which a sine rises from 0 to 1.
constexpr float kHalfPi = 1.5707963f;
constexpr float kEndBand = 0.05f;  // the bar's share at each end over which glow and sparks shrink

// Moves an object along x only, keeping y and z; null is accepted, so callers can pass an unbound
// reference's result.
void SetLocalX(GameObject* o, float x) {
    if (!o) return;
    Vector3 p = o->transform().localPosition();
    p.x = x;
    o->transform().SetLocalPosition(p);
}

}  // namespace

void NormalBoardUI::Load(const ComponentParams& params) {
    // The names here and in Awake must agree. The last two are lists of particle systems, bound
    // with BindAll.
    paths_.Read(params, {"progressBarLeft",
                         "progressBarMid",
                         "progressBarRight",
                         "progressText",
                         "powerupBar",
                         "powerupBarHighlight",
                         "powerupBarHighlightMask",
                         "scoreText",
                         "boosterCont",
                         "bottomProgressBarHighlight",
                         "bottomProgressBarHighlightMask",
                         "boosterBomb",
                         "boosterRocket",
                         "boosterVRocket",
                         "bottomBarLeft",
                         "bottomBarRight",
                         "particleSystemProgress",
                         "progressPSCont",
                         "decorLeft",
                         "decorRight",
                         "particleSystemsTop",
                         "particleSystems"});
}

void NormalBoardUI::Awake() {
    GameObject& o = gameObject();
    paths_.Bind(o, "progressBarLeft", progressBarLeft);
    paths_.Bind(o, "progressBarMid", progressBarMid);
    paths_.Bind(o, "progressBarRight", progressBarRight);
    paths_.Bind(o, "progressText", progressText);
    paths_.Bind(o, "powerupBar", powerupBar);
    paths_.Bind(o, "powerupBarHighlight", powerupBarHighlight);
    paths_.Bind(o, "powerupBarHighlightMask", powerupBarHighlightMask);
    paths_.Bind(o, "scoreText", scoreText);
    paths_.Bind(o, "boosterCont", boosterCont);
    paths_.Bind(o, "bottomProgressBarHighlight", bottomProgressBarHighlight);
    paths_.Bind(o, "bottomProgressBarHighlightMask", bottomProgressBarHighlightMask);
    paths_.Bind(o, "boosterBomb", boosterBomb);
    paths_.Bind(o, "boosterRocket", boosterRocket);
    paths_.Bind(o, "boosterVRocket", boosterVRocket);
    paths_.Bind(o, "bottomBarLeft", bottomBarLeft);
    paths_.Bind(o, "bottomBarRight", bottomBarRight);
    paths_.Bind(o, "particleSystemProgress", particleSystemProgress);
    paths_.Bind(o, "progressPSCont", progressPSCont);
    paths_.Bind(o, "decorLeft", decorLeft);
    paths_.Bind(o, "decorRight", decorRight);
    paths_.BindAll(o, "particleSystemsTop", particleSystemsTop);
    paths_.BindAll(o, "particleSystems", particleSystems);
    // Needs the bindings above, because Layout moves the bound objects and runs only once.
    Layout();
}

void NormalBoardUI::Layout() {
    // Later calls return here, so a change of screen width after the first layout has no effect on
    // the bar.
    if (laidOut_) return;
    laidOut_ = true;
    GUIManager* screen = GUIManager::Instance();
    const float w = screen->VirtualWidth();
    // The bar takes the screen width less a margin on both sides; its middle part is what remains
    // after the two end pieces.
    PROGRESS_BAR_WIDTH_LOCAL = w - 2 * PROGRESS_BAR_SIDE_WIDTH_GARGOYLE;
    PROGRESS_BAR_MID_WIDTH_LOCAL = PROGRESS_BAR_WIDTH_LOCAL - 2 * PROGRESS_BAR_SIDE_WIDTH;
    // The value at which the middle piece counts as full: its stretched width, plus 4 units,
    // relative to its nominal width. UpdateTimeLeft scales the middle's fill by it.
    PROGRESS_BAR_MID_COEF = (PROGRESS_BAR_MID_WIDTH_LOCAL + 4) / PROGRESS_BAR_MID_WIDTH;

    SetLocalX(progressPSCont.Get(), -PROGRESS_BAR_WIDTH_LOCAL / 2);
    // The spark strip is stretched by the ratio of the actual bar width to the width at design
    // size: 1 on a screen of design width, more on a wider one.
    if (ParticleSystem* ps = particleSystemProgress.Get())
        ps->transform().SetLocalScale(
            {PROGRESS_BAR_WIDTH_LOCAL / (screen->DesignWidth() - 2 * PROGRESS_BAR_SIDE_WIDTH_GARGOYLE), 1, 1});
    // Both bottom pieces go to the screen's edges, measured from a centre at x 0. Unlike
    // SetLocalX, this also sets z to 0.
    for (auto [o, x] : {std::pair{bottomBarLeft.Get(), -w / 2}, std::pair{bottomBarRight.Get(), w / 2}}) {
        if (!o) continue;
        const Vector3 p = o->transform().localPosition();
        o->transform().SetLocalPosition({x, p.y, 0.0f});
    }
    SetLocalX(decorLeft.Get(), -w / 2);
    SetLocalX(decorRight.Get(), w / 2);
}

void NormalBoardUI::Init(bool isBoosterEnabled) {
    // This can only hide the container; passing true does not show it again.
    if (!isBoosterEnabled)
        if (GameObject* c = boosterCont.Get()) c->SetActive(false);
}

// Gives 1 over the middle of the bar and falls along a sine to 0 at both ends. With the band of
// 0.05, a fill of 0.025 gives sin(45 degrees), about 0.71, and so does 0.975. The input is
// expected within 0 to 1.
float NormalBoardUI::EndFactor(float f) {
    if (f < kEndBand) return std::sin(f * kHalfPi / kEndBand);
    if (f > 1 - kEndBand) return std::sin(std::fabs(f - 1) * kHalfPi / kEndBand);
    return 1;
}

void NormalBoardUI::UpdateTimeLeft(float timeLeft, float totalTime) {
    // The board may send a time before this object has woken; without the layout the widths used
    // below would not be computed.
    Layout();
    // A clock set to no length shows an empty bar rather than dividing by zero.
    const float f = totalTime > 0 ? timeLeft / totalTime : 0.0f;
    const float w = f * PROGRESS_BAR_WIDTH_LOCAL;
    const float s = PROGRESS_BAR_SIDE_WIDTH;
    float left = 1, mid = 0, right = 0;
    // The fill passes through three pieces in turn: left end, middle, right end. For a bar of 600
    // with ends of 50, half the time gives w = 300: left is full, the middle gets (300 - 50) / 500
    // = half its coefficient, right is empty. At w = 575 the middle is full and right gets (575 -
    // 550) / 50 = 0.5.
    if (w <= s) {
        left = w / s;
    } else if (w <= PROGRESS_BAR_WIDTH_LOCAL - s) {
        mid = PROGRESS_BAR_MID_COEF * (w - s) / PROGRESS_BAR_MID_WIDTH_LOCAL;
    } else {
        mid = PROGRESS_BAR_MID_COEF;
        right = (w - (PROGRESS_BAR_WIDTH_LOCAL - s)) / s;
    }
    if (UIProgressBar* b = progressBarLeft.Get()) b->SetValue(left);
    if (UIProgressBar* b = progressBarMid.Get()) b->SetValue(mid);
    if (UIProgressBar* b = progressBarRight.Get()) b->SetValue(right);

    // Glow and mask move together to the edge of the fill.
    if (SpriteBase* glow = bottomProgressBarHighlight.Get()) SetLocalX(&glow->gameObject(), w);
    SetLocalX(bottomProgressBarHighlightMask.Get(), w);
    const float e = EndFactor(f);
    if (SpriteBase* glow = bottomProgressBarHighlight.Get()) glow->transform().SetLocalScale({1, e, 1});
    // The sparks thin out with the same factor that flattens the glow, so both vanish when the bar
    // is empty or full.
    for (const auto& ps : particleSystems)
        if (ps) ps->emissionRate = e * PS_EMISSION_RATE;

    if (SpriteText* text = progressText.Get()) {
        // Rounded up, so 0.2 s left still reads 1 and 0 appears only when the time is up.
        const std::string seconds = Sprintf::s("%d", static_cast<int>(std::ceil(timeLeft)));
        // The time changes every frame but the shown second rarely does; comparing first avoids
        // setting the same text again.
        if (text->Text() != seconds) text->SetText(seconds);
    }
}

// The value is the filled share, 0 to 1. It places glow and mask at that share of the bar's width,
// without the three-piece split of the time bar.
void NormalBoardUI::UpdatePowerupBar(float val) {
    if (UIProgressBar* b = powerupBar.Get()) b->SetValue(val);
    if (SpriteBase* glow = powerupBarHighlight.Get()) SetLocalX(&glow->gameObject(), POWERUP_BAR_WIDTH * val);
    SetLocalX(powerupBarHighlightMask.Get(), POWERUP_BAR_WIDTH * val);
    const float e = EndFactor(val);
    if (SpriteBase* glow = powerupBarHighlight.Get()) glow->transform().SetLocalScale({1, e, 1});
    for (const auto& ps : particleSystemsTop)
        if (ps) ps->emissionRate = e * PS_EMISSION_RATE;
}

void NormalBoardUI::UpdateBooster(int boosterId) {
    // An id outside the booster range leaves the current icon as it is. The check relies on the
    // booster ids lying between these two constants.
    if (boosterId < Constants::BOOSTER_BOMB || boosterId > Constants::BOOSTER_VROCKETS) return;
    // Each icon is switched by its own comparison, so showing one booster hides the other two.
    if (GameObject* o = boosterBomb.Get()) o->SetActive(boosterId == Constants::BOOSTER_BOMB);
    if (GameObject* o = boosterRocket.Get()) o->SetActive(boosterId == Constants::BOOSTER_ROCKETS);
    if (GameObject* o = boosterVRocket.Get()) o->SetActive(boosterId == Constants::BOOSTER_VROCKETS);
}

void NormalBoardUI::UpdateScore(int score) {
    if (SpriteText* text = scoreText.Get()) {
        // Compared in formatted form, so an unchanged score does not set the text again.
        const std::string shown = T::FormatNumber(score);
        if (text->Text() != shown) text->SetText(shown);
    }
}

GameObject* NormalBoardUI::GetBoosterObject(int boosterId) const {
    if (boosterId == Constants::BOOSTER_BOMB) return boosterBomb.Get();
    if (boosterId == Constants::BOOSTER_ROCKETS) return boosterRocket.Get();
    // Any id other than bomb or rockets ends here, unknown ids included. The result may be null if
    // the object was not bound.
    return boosterVRocket.Get();
}

Vector3 NormalBoardUI::GetTimePosition() const {
    const SpriteText* text = progressText.Get();
    // Without a time text the origin is returned, which a caller cannot tell from a real position
    // there.
    return text ? text->transform().position() : Vector3(0.0f);
}

void NormalBoardUI::PauseGame() {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    // Asks over the bus whether a game is in play and triggers "GamePaused" only if the answer is
    // yes. If no listener calls back, nothing is paused.
    bus->TriggerEvent(BoardEvent("IsPlay", 0, [](bool playing) {
        if (!playing) return;
        // The callback captures nothing and fetches the bus again, so it depends neither on this
        // object nor on the pointer checked above.
        if (EventManager* b = EventManager::Instance()) b->TriggerEvent(BoardEvent("GamePaused"));
    }));
}

const MessageTable* NormalBoardUI::GetMessageTable() const {
    using E = MessageTable::Entry<NormalBoardUI>;
    // Built once and shared by all instances. Senders reach the method by this string, so it must
    // stay the same even if the method is renamed.
    static const MessageTable table = MessageTable::Of<NormalBoardUI>({E("PauseGame", &NormalBoardUI::PauseGame)});
    return &table;
}

}  // namespace mz
