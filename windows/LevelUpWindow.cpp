/*
 * Raises the player's level when a finished game's XP reaches the next one, shows the reward and
 * any power-up unlocked, then leads on to the results window. A "Show" event brings the game
 * result to answerShow, and show() grants and draws. Close queues this window's hide and the
 * results' show, passing on the result with the XP left over. The result copy, the shown flag and
 * the remembered surplus tie these steps together, so repeated showings and clicks do no harm to
 * the stock.
 */
#include "windows/LevelUpWindow.h"

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "windows/ResultLedger.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

using Ease = vEasing::EaseType;

// Keys that Awake binds as lists, spelled the same in both places. A new list field needs an entry
// here for Load to read its paths, as well as its own BindAll.
constexpr const char* kLists[] = {"levelText",
                                  "scoreBonus",
                                  "rewardText",
                                  "levelUpLabel",
                                  "okButton",
                                  "rewardCont",
                                  "raysObj",
                                  "nextPowerups",
                                  "rewardIcon",
                                  "powerupLevelTextBomb",
                                  "powerupLevelTextHourglass",
                                  "powerupLevelTextPotion",
                                  "powerupLevelTextLightning",
                                  "powerupLevelTextPuzzle"};

}  // namespace

void LevelUpWindow::Load(const ComponentParams& params) {
    paths_.Read(params,
                {"powerupUnlockedCont", "noPowerupCont", "powerupUnlockedText", "nextLevelsText", "powerupIcon"});
    for (const char* key : kLists) paths_.Read(params, {key});
}

void LevelUpWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    paths_.Bind(self, "powerupUnlockedCont", powerupUnlockedCont);
    paths_.Bind(self, "noPowerupCont", noPowerupCont);
    paths_.Bind(self, "powerupUnlockedText", powerupUnlockedText);
    paths_.Bind(self, "nextLevelsText", nextLevelsText);
    paths_.Bind(self, "powerupIcon", powerupIcon);
    // The lists are emptied before they are filled, so nothing put in them earlier remains.
    levelText.clear();
    paths_.BindAll(self, "levelText", levelText);
    scoreBonus.clear();
    paths_.BindAll(self, "scoreBonus", scoreBonus);
    rewardText.clear();
    paths_.BindAll(self, "rewardText", rewardText);
    levelUpLabel.clear();
    paths_.BindAll(self, "levelUpLabel", levelUpLabel);
    okButton.clear();
    paths_.BindAll(self, "okButton", okButton);
    rewardCont.clear();
    paths_.BindAll(self, "rewardCont", rewardCont);
    raysObj.clear();
    paths_.BindAll(self, "raysObj", raysObj);
    nextPowerups.clear();
    paths_.BindAll(self, "nextPowerups", nextPowerups);
    rewardIcon.clear();
    paths_.BindAll(self, "rewardIcon", rewardIcon);
    powerupLevelTextBomb.clear();
    paths_.BindAll(self, "powerupLevelTextBomb", powerupLevelTextBomb);
    powerupLevelTextHourglass.clear();
    paths_.BindAll(self, "powerupLevelTextHourglass", powerupLevelTextHourglass);
    powerupLevelTextPotion.clear();
    paths_.BindAll(self, "powerupLevelTextPotion", powerupLevelTextPotion);
    powerupLevelTextLightning.clear();
    paths_.BindAll(self, "powerupLevelTextLightning", powerupLevelTextLightning);
    powerupLevelTextPuzzle.clear();
    paths_.BindAll(self, "powerupLevelTextPuzzle", powerupLevelTextPuzzle);
}

void LevelUpWindow::Start() {
    WindowKit::SetTexts(okButton, T::_("Yay!"));
    WindowKit::SetTexts(levelUpLabel, T::_("Level Up!"));
    WindowKit::SetText(nextLevelsText, T::_("Next Levels:"));
    ListenToWindowEvents();
}

const MessageTable* LevelUpWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<LevelUpWindow>({
        MessageTable::Entry<LevelUpWindow>("Close", &LevelUpWindow::Close),
    });
    return &table;
}

// These names are the verbs carried by window events; the "Hide" that Close queues is answered by
// answerHide.
const WindowVerbs* LevelUpWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<LevelUpWindow>({
        {"Show", &LevelUpWindow::answerShow},
        {"Hide", &LevelUpWindow::answerHide},
    });
    return &verbs;
}

void LevelUpWindow::answerShow(const WindowEvent& e) {
    const GameBoard::GameResult* result = WindowKit::ResultOf(e);
    // An event without a result is ignored before anything changes, so the menu and the board UI
    // stay as they are.
    if (!result) return;
    GUIUtils::HideMenuUI(true);
    GUIUtils::HideBoardUI();
    show(*result);
    WindowKit::PlaySound("level_up");
}

// The rays turn in a repeating queue that would not end by itself. Clearing the flag also makes a
// later Close do nothing.
void LevelUpWindow::answerHide() {
    shown_ = false;
    for (const auto& rays : raysObj) {
        vQueue::Stop(rays.Get());
        vTween::Stop(rays.Get());
    }
}

// Returns 0 when nothing unlocks at this level, and show() picks its container by that. If several
// power-ups share the level, the last one in the list wins.
int LevelUpWindow::UnlockedPowerup(int level) {
    int unlocked = 0;
    for (const auto& item : Constants::getPOWERUPSList())
        if (item && item->unlockLevel == level) unlocked = item->id;
    return unlocked;
}

void LevelUpWindow::show(const GameBoard::GameResult& result) {
    // A copy, because the XP is reduced below and Close still needs the result after the event is
    // gone.
    res = result;
    shown_ = true;
    for (const auto& rays : raysObj) {
        // A second showing without a hide in between would otherwise leave two queues turning the
        // same rays.
        vQueue::Stop(rays.Get());
        vTween::Stop(rays.Get());
        vQueue* q = vQueue::AddQueue(rays.Get(), true);
        // One linear turn in 15 s, 24 degrees per second; 0 and 360 look the same, so the repeat
        // has no visible jump.
        q->AddTween(rays.Get(), vTweenParams::BuildF(0, 360, 15, Ease::linear, "raysRotationZ"), 15);
    }
    GameManager& gm = GameManager::Instance();
    // Taken before the level and XP change below. If a level takes 100 XP and the player has 80,
    // 20 are needed; a game worth 50 raises the level and leaves 30 in `res`.
    const int need = GameUtils::GetLevelXp(gm.Level()) - gm.Xp();
    // The level and its reward go with this game's XP reaching it, once per game: a
    // second showing of the same result shows the level it raised and pays nothing.
    if (res.xp >= need && ResultLedger::Claim(res, "level")) {
        // The new level starts from 0 because the surplus stays in the result. One showing raises
        // one level at most, however large the surplus is.
        gm.SetXp(0);
        gm.SetLevel(gm.Level() + 1);
        WindowKit::QueueValueUpdate(ValueUpdateEvent::XP, false);
        WindowKit::QueueValueUpdate(ValueUpdateEvent::LEVEL, false);
        res.xp -= need;
        // Remembers which game was paid by its stats object, which copies of the result can share.
        // The reference is weak, so this window does not keep the stats alive.
        raisedFor_ = res.stats;
        raisedSurplus_ = res.xp;
        const int level = gm.Level();
        for (const auto& row : Constants::getLEVEL_REWARDS()) {
            // Both ends of the range count, and the level compared is the new one. With a row from
            // 5 to 9, reaching level 9 still pays from it.
            if (!row || row->levelFrom > level || level > row->levelTo) continue;
            if (row->currency == Constants::CURRENCY_COINS) {
                gm.SetCoins(gm.Coins() + row->amount);
                WindowKit::QueueValueUpdate(ValueUpdateEvent::COINS, true);
            } else {
                gm.SetGems(gm.Gems() + row->amount);
                WindowKit::QueueValueUpdate(ValueUpdateEvent::GEMS, true);
            }
            // The first matching row pays, so overlapping ranges can't pay twice.
            break;
        }
        ServiceHooks::Analytics().LevelUp(level);
        if (level == 2 || level == 5 || level == 10 || level == 50 || level == 100)
            ServiceHooks::Games().SetAchievementProgress("level_" + std::to_string(level), 1, 1);
    } else if (res.stats && raisedFor_.lock() == res.stats) {
        // Shown again: the results get the same surplus as the first time.
        res.xp = raisedSurplus_;
    }
    // Read again, since the branch above may have raised it; without a raise the window shows the
    // current level.
    const int level = gm.Level();
    const int unlocked = UnlockedPowerup(level);
    WindowKit::SetActive(powerupUnlockedCont, unlocked != 0);
    WindowKit::SetActive(noPowerupCont, unlocked == 0);
    WindowKit::SetTexts(levelText, Sprintf::s("%d", level));
    WindowKit::SetTexts(scoreBonus, Sprintf::s(T::_("%d%% Score Bonus"), GameUtils::GetLevelScoreBonus(level)));
    // Looked up for display alone, as the grant was made above. Without a reward the amount is 0,
    // which hides the reward containers below.
    const auto reward = GameUtils::GetLevelReward(level);
    const int amount = reward ? reward->amount : 0;
    const bool coins = !reward || reward->currency == Constants::CURRENCY_COINS;
    for (const auto& icon : rewardIcon)
        if (icon) icon->SetSprite(coins ? "currency_coins" : "currency_gems");
    WindowKit::SetTexts(rewardText, Sprintf::s("+%d", amount));
    WindowKit::SetActiveAll(rewardCont, amount > 0);
    if (unlocked != 0) {
        if (powerupIcon) powerupIcon->SetSprite("powerup" + std::to_string(unlocked));
        WindowKit::SetText(powerupUnlockedText,
                           Sprintf::s(T::_("%s Power-up Unlocked!"), GameUtils::GetPowerupName(unlocked)));
        auto levelOf = [](int id) {
            const auto item = GameUtils::GetPowerup(id);
            return Sprintf::s("%d", item ? item->unlockLevel : 0);
        };
        WindowKit::SetTexts(powerupLevelTextHourglass, levelOf(Constants::POWERUP_HOURGLASS));
        WindowKit::SetTexts(powerupLevelTextBomb, levelOf(Constants::POWERUP_BOMB));
        WindowKit::SetTexts(powerupLevelTextPotion, levelOf(Constants::POWERUP_POTION));
        WindowKit::SetTexts(powerupLevelTextLightning, levelOf(Constants::POWERUP_LIGHTNING));
        WindowKit::SetTexts(powerupLevelTextPuzzle, levelOf(Constants::POWERUP_PUZZLE));
        // An earlier showing may have hidden this label at the end of this block, so it is
        // switched on again each time.
        if (nextLevelsText) nextLevelsText->gameObject().SetActive(true);
        WindowKit::SetActiveAll(nextPowerups, false);
        int panel = -1;
        // The numbers are positions in the bound nextPowerups list, so the scene's path order must
        // be potion, lightning, puzzle, bomb.
        switch (unlocked) {
            case Constants::POWERUP_POTION:
                panel = 0;
                break;
            case Constants::POWERUP_LIGHTNING:
                panel = 1;
                break;
            case Constants::POWERUP_PUZZLE:
                panel = 2;
                break;
            case Constants::POWERUP_BOMB:
                panel = 3;
                break;
            default:
                break;
        }
        // A scene that binds fewer panels than the index needs simply shows none.
        if (panel >= 0 && panel < static_cast<int>(nextPowerups.size()))
            WindowKit::SetActive(nextPowerups[static_cast<size_t>(panel)], true);
        // A power-up without a panel, such as the hourglass, has no next levels to show, so the
        // heading goes too.
        if (panel < 0 && nextLevelsText) nextLevelsText->gameObject().SetActive(false);
    }
}

void LevelUpWindow::Close() {
    // Once per showing: a second "Yay!" would open the results twice.
    if (!shown_) return;
    shown_ = false;
    // The hide is queued ahead of the next window's show, and the flag is already cleared by then.
    WindowKit::Queue(WindowEvent("LevelUp", "Hide"));
    // The level decides between the tutorial form of the results window and the usual one.
    WindowEvent show(GUIUtils::ShouldShowGameEndWindowTutorial(res.levelId) ? "GameEndedTutorial" : "GameEnded",
                     "Show");
    // This copy holds the XP after the level's share was taken, 30 in the example above, so the
    // same XP isn't passed on twice.
    show.obj = res;
    WindowKit::Queue(std::move(show));
}

}  // namespace mz
