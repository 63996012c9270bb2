/*
 * Shows the player's lives, coins, gems, level and XP, and adds the lives that have come back with
 * time. Load stores scene paths, Awake resolves them and subscribes to events, and Start draws the
 * first values and starts a loop that calls CatchUpLives. After that, value events lead to the
 * update methods, which read GameManager again and do not take amounts from the event. The last
 * coin and gem values are kept as starting points for the next counting animation.
 */
#include "gui/LivesCoinsBar.h"

#include <any>
#include <cmath>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {
// Short enough for the countdown, which shows whole seconds, to be refreshed about twice in each.
constexpr float kCatchUpPeriod = 0.5f;  // s
}  // namespace

void LivesCoinsBar::Load(const ComponentParams& params) {
    if (auto paths = params.Strings("lives", "lives must be a list of paths")) livesPaths_ = std::move(*paths);
    livesTextPath_ = params.String("livesText");
    coinsTextPath_ = params.String("coinsText");
    gemsTextPath_ = params.String("gemsText");
    levelTextPath_ = params.String("levelText");
    xpTextPath_ = params.String("xpText");
    xpBarPath_ = params.String("xpBar");
    coinsIconPath_ = params.String("coinsIcon");
    gemsIconPath_ = params.String("gemsIcon");
    xpIconPath_ = params.String("xpIcon");
}

void LivesCoinsBar::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    // A path that finds nothing adds no slot, so later hearts move down one index and the row
    // still fills without a gap.
    for (const auto& path : livesPaths_)
        if (auto* l = ScenePaths::Find<TopBarLife>(self, path)) lives.emplace_back(l);
    ScenePaths::BindPath(livesText, self, livesTextPath_);
    ScenePaths::BindPath(coinsText, self, coinsTextPath_);
    ScenePaths::BindPath(gemsText, self, gemsTextPath_);
    ScenePaths::BindPath(levelText, self, levelTextPath_);
    ScenePaths::BindPath(xpText, self, xpTextPath_);
    ScenePaths::BindPath(xpBar, self, xpBarPath_);
    ScenePaths::BindPath(coinsIcon, self, coinsIconPath_);
    ScenePaths::BindPath(gemsIcon, self, gemsIconPath_);
    ScenePaths::BindPath(xpIcon, self, xpIconPath_);
    EventManager* bus = EventManager::Instance();
    ListenToWindowEvents();
    // ListenToWindowEvents covers the window verbs; value updates need this subscription of their
    // own and arrive in HandleOtherEvent.
    bus->AddListener(this, ValueUpdateEvent::kEventName);
}

void LivesCoinsBar::Start() {
    // Runs before the first drawing so that lives regained while the bar did not exist are already
    // counted in it.
    CatchUpLives();
    updateLives(false);
    updateCoins(false);
    updateXp(false);
    vQueue* q = vQueue::AddQueue(&gameObject(), true);
    // The queue sits on this bar's own game object, and the function it repeats captures this.
    q->AddFunction([this] { CatchUpLives(); }, kCatchUpPeriod);
}

const MessageTable* LivesCoinsBar::GetMessageTable() const {
    // The names are what callers send: updateXp's tween reaches updateXpProgress by that string,
    // so renaming one means renaming both.
    static const MessageTable table = MessageTable::Of<LivesCoinsBar>({
        MessageTable::Entry<LivesCoinsBar>("updateXpProgress", &LivesCoinsBar::updateXpProgress),
        MessageTable::Entry<LivesCoinsBar>("AddLives", &LivesCoinsBar::AddLives),
        MessageTable::Entry<LivesCoinsBar>("BuyCoins", &LivesCoinsBar::BuyCoins),
        MessageTable::Entry<LivesCoinsBar>("BuyGems", &LivesCoinsBar::BuyGems),
    });
    return &table;
}

const WindowVerbs* LivesCoinsBar::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<LivesCoinsBar>({
        {"CoinIconPosition", &LivesCoinsBar::coinIconPosition},
        {"GemIconPosition", &LivesCoinsBar::gemIconPosition},
        {"XpIconPosition", &LivesCoinsBar::xpIconPosition},
    });
    return &verbs;
}

namespace {
Vector3 WorldPosition(const Ref<GameObject>& icon) {
    // A missing icon gives the world origin, so callers get a usable position but cannot tell that
    // the icon is absent.
    return icon ? icon->transform().position() : Vector3(0.0f);
}
}  // namespace

Vector3 LivesCoinsBar::coinIconPosition() const {
    return WorldPosition(coinsIcon);
}

Vector3 LivesCoinsBar::gemIconPosition() const {
    return WorldPosition(gemsIcon);
}

Vector3 LivesCoinsBar::xpIconPosition() const {
    return WorldPosition(xpIcon);
}

void LivesCoinsBar::HandleOtherEvent(const IEvent& e) {
    const auto* v = e.As<ValueUpdateEvent>();
    if (!v) return;
    const int t = v->type;
    // ALL matches each of the four tests, so they are separate ifs and not a chain.
    if (t == ValueUpdateEvent::LIVES || t == ValueUpdateEvent::ALL) updateLives(v->animate);
    if (t == ValueUpdateEvent::COINS || t == ValueUpdateEvent::ALL) updateCoins(v->animate);
    if (t == ValueUpdateEvent::GEMS || t == ValueUpdateEvent::ALL) updateGems(v->animate);
    if (t == ValueUpdateEvent::XP || t == ValueUpdateEvent::ALL) updateXp(v->animate);
}

void LivesCoinsBar::AddLives() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("LivesWindow", "Show"));
}

void LivesCoinsBar::BuyCoins() {
    GuiHooks::Store().OpenStore(Constants::CURRENCY_COINS, nullptr);
}

void LivesCoinsBar::BuyGems() {
    GuiHooks::Store().OpenStore(Constants::CURRENCY_GEMS, nullptr);
}

int LivesCoinsBar::heartsToShow() const {
    GameManager& gm = GameManager::Instance();
    int hearts = gm.Lives();
    // During a game one heart more than the stored lives is shown, up to the maximum: with 3 of 5
    // lives the bar shows 4 hearts, with 5 of 5 it stays at 5.
    if (GameUtils::GameActive() && gm.Lives() < gm.MaxLives()) ++hearts;
    return hearts;
}

void LivesCoinsBar::CatchUpLives() {
    GameManager& gm = GameManager::Instance();
    const GameUtils::Lives was{gm.Lives(), gm.LastLifeTime()};
    // Strictly more than a whole period: exactly 480 s adds nothing yet.
    const GameUtils::Lives now = GameUtils::CatchUpLives(was, gm.MaxLives(), Utils::GetUnixTimestamp());
    // Lives and timestamp are stored together, and only when a life was gained, so the running
    // period keeps its start. The other branch just moves the countdown on, without touching the
    // hearts.
    if (now.lives != was.lives) {
        gm.SetLives(now.lives);
        gm.SetLastLifeTime(now.lastLifeTime);
        updateLives(true);
    } else {
        updateTimerText();
    }
}

void LivesCoinsBar::updateLives(bool animate) {
    const int hearts = heartsToShow();
    const int max = GameManager::Instance().MaxLives();
    // Only the slots the scene has: a server maximum above them fills what there is.
    const int slots = std::min(max, static_cast<int>(lives.size()));
    for (int i = 0; i < slots; ++i) {
        TopBarLife* life = lives[static_cast<size_t>(i)].Get();
        // Skips a heart that no longer exists but keeps the index, so the remaining ones still
        // match their number.
        if (!life) continue;
        if (i < hearts)
            life->Show(animate);
        else
            life->Hide(animate);
    }
    updateTimerText();
}

void LivesCoinsBar::updateTimerText() {
    SpriteText* text = livesText.Get();
    if (!text) return;
    GameManager& gm = GameManager::Instance();
    const int hearts = heartsToShow(), max = gm.MaxLives(), livesNow = gm.Lives();
    // Tests the hearts shown, not the stored lives: with 3 of 5 lives during a game, 4 is below 5
    // and the countdown runs.
    if (hearts < max) {
        // Widened to 64 bits before adding, so the sum of timestamp and period cannot overflow an
        // int.
        const std::int64_t left =
            static_cast<std::int64_t>(gm.LastLifeTime()) + Constants::LIVES_UPDATE_TIME - Utils::GetUnixTimestamp();
        // With a period of 480 s and 100 s gone, left is 380, m is 6 and the rest is 380 - 360 =
        // 20, shown as +06:20.
        const std::int64_t m = static_cast<std::int64_t>(std::floor(static_cast<double>(left) / 60.0));
        text->SetText(Sprintf::s("+%02d:%02d", m, left - 60 * m));
    } else if (livesNow == max) {
        text->SetText(T::_("Full!"));
    } else if (livesNow > max) {
        text->SetText(Sprintf::s(T::_("+%d Lives"), livesNow - max));
    }
    // Otherwise (a game with one life missing) the text stays as it is.
}

void LivesCoinsBar::updateCoins(bool animate, int value) {
    // A negative value stands for the wallet's current amount; zero is a real amount and is shown.
    if (value < 0) value = GameManager::Instance().Coins();
    if (SpriteText* text = coinsText.Get()) {
        if (animate)
            GUIUtils::AnimateIntTextShort(text, lastCoinsValue, value, 0.5f);
        else
            text->SetText(T::FormatNumberShort(value));
    }
    // Stored even without a text or an animation, so the next animation counts from the value last
    // set here. With 100 stored and 250 new, it runs from 100 to 250.
    lastCoinsValue = value;
}

void LivesCoinsBar::updateGems(bool animate, int value) {
    // Same rules as updateCoins, with a last value of its own so the two counters do not disturb
    // each other.
    if (value < 0) value = GameManager::Instance().Gems();
    if (SpriteText* text = gemsText.Get()) {
        if (animate)
            GUIUtils::AnimateIntTextShort(text, lastGemsValue, value, 0.5f);
        else
            text->SetText(T::FormatNumberShort(value));
    }
    lastGemsValue = value;
}

void LivesCoinsBar::updateXp(bool animate) {
    GameManager& gm = GameManager::Instance();
    if (SpriteText* text = levelText.Get()) text->SetText(Sprintf::s("%d", gm.Level()));
    // A table row of 0 XP for a level must not divide by zero: the bar shows empty.
    const int need = GameUtils::GetLevelXp(gm.Level());
    const float ratio = need > 0 ? static_cast<float>(gm.Xp()) / static_cast<float>(need) : 0.0f;
    // Rounded down, so 100 appears only when the level's XP is reached: 150 of 400 XP gives a
    // ratio of 0.375 and shows 37.
    const int percent = static_cast<int>(std::floor(ratio * 100));
    if (animate) {
        // Starts from the number now on screen, so an update during a running animation continues
        // from there and does not jump back.
        if (SpriteText* text = xpText.Get())
            vTween::AddTween(&text->gameObject(), vTweenParams::BuildI(Utils::ParseInt(text->Text()), percent, 1,
                                                                       Ease::linear, "vtuTextMeshTextPercent"));
        // The bar likewise starts from its current value. This tween runs on the bar's own object
        // and the one for the text on the text's, both for 1 s, so they finish together.
        const float from = xpBar ? xpBar->Value() : 0.0f;
        vTween::AddTween(&gameObject(), vTweenParams::BuildF(from, ratio, 1, Ease::linear, "updateXpProgress"));
    } else {
        // Sets the bar through the same method the tween calls, so both ways share its check for a
        // missing bar.
        updateXpProgress(ratio);
        if (SpriteText* text = xpText.Get()) text->SetText(Sprintf::s("%d %%", percent));
    }
}

void LivesCoinsBar::updateXpProgress(float amount) {
    if (xpBar) xpBar->SetValue(amount);
}

}  // namespace mz
