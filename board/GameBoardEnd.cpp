// The end of a game: the final splash (the boosters left fire one chain after the
// other, then the booster bar drains into random removals), and the hand-over to the
// game end.

#include <algorithm>

#include "board/GameBoard.h"
#include "board/NormalBoardUI.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectPool.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

namespace {

constexpr float kAfterLastRemoval = 0.4f;  // s after the drain's last removal
constexpr float kEndDelay = 0.3f;          // s from the last refill to the game end
constexpr float kSplashTextTime = 1.2f;    // s the splash text plays before the first step

}  // namespace

// --- the final splash -------------------------------------------------------------------

void GameBoard::startFinalSplash() {
    // hasEnded is set before anything fires, so it already reads true during every removal of the
    // splash. Highlights, hints and power-ups are cleared here, before the first booster goes off.
    hasEnded = true;
    removeAllBoardEffects();
    removeAllPowerups();
    // With no booster left and a bar below the threshold the text is skipped. finalSplash still
    // drains whatever little the bar holds.
    if (grid_.getBoosters().empty() && getBoosterBarPercent() < Constants::FINAL_SPLASH_FROM_BOOSTER_BAR) {
        finalSplash();
        return;
    }
    ShowMatchText("zennik");
    LaterOnBoard(kSplashTextTime, [this] { finalSplash(); });
}

// Each call does one step and stores itself as the settled callback, so the splash is a loop
// spread over many frames. Boosters are read afresh on every call, so one that appears during a
// chain fires before the bar starts to drain.
void GameBoard::finalSplash() {
    if (const std::vector<std::shared_ptr<MainTile>> boosters = grid_.getBoosters(); !boosters.empty()) {
        refill_.SetOnSettled([this] { finalSplash(); });
        removeBooster(Utils::GetRandomItem(boosters));
        return;
    }
    // The drain comes before removeRandomTile, which reads the remaining bar to choose its delay.
    if (specials_.Bar() > 0) {
        currentState = GameState::Done;  // no refill while the random removals go on
        refill_.SetOnSettled([this] { finalSplash(); });
        specials_.DrainBar(kBoardTuning.POWERUP_BAR_MAX * Constants::FINAL_SPLASH_BOOSTER_BAR_PER_TILE);
        updateUI();
        removeRandomTile();
        return;
    }
    // Nothing is left to fire. Going to Shuffle lets the refill close the holes the random
    // removals left, and only then does FinalSplashEnd run.
    refill_.SetOnSettled([this] { FinalSplashEnd(); });
    currentState = GameState::Shuffle;
}

void GameBoard::FinalSplashEnd() {
    currentState = GameState::Done;
    LaterOnBoard(kEndDelay, [this] { gameEnded(); });
}

void GameBoard::removeRandomTile() {
    std::vector<std::shared_ptr<MainTile>> candidates;
    for (const HexTile* cell : grid_.Cells().GetAllTilesFromBottom())
        if (auto record = GetMainTile(cell->X(), cell->Y());
            record && record->Object() && record->Object()->Id() == Constants::MAIN_TILE_OBJECT_MATCHABLE)
            candidates.push_back(std::move(record));
    if (candidates.empty()) {
        // With no piece left to take, the bar is emptied so that the finalSplash called next goes
        // on to the closing refill instead of coming back here.
        specials_.EmptyBar();
        if (std::function<void()> next = refill_.OnSettled()) next();
        return;
    }
    const std::shared_ptr<MainTile> record = Utils::GetRandomItem(candidates);
    MainObject& piece = *record->Object();
    Vector3 at(0.0f);
    // The position is read before Destroy, because the match effect is placed there afterwards.
    if (GameObject* container = piece.BoardObj()) at = container->transform().localPosition();
    piece.FadeOut();
    piece.Destroy();
    if (ObjectPool* pool = ObjectPool::Instance())
        if (GameObject* effect = pool->GetObject("MatchEffectSeries")) {
            effect->SetParent(selectCont.Get(), false);
            effect->transform().SetLocalPosition({at.x, at.y, 0.0f});
        }

    const float now = Time::realtimeSinceStartup();
    // The index rises only when a sound plays, so removals that come too quickly stay silent and
    // the played sounds run hit1, hit2, hit3 without gaps.
    if (now - lastFinalSplashSoundTime > kBoardTuning.FINAL_SPLASH_SOUND_DELAY) {
        lastFinalSplashSoundTime = now;
        ++lastFinalSplashSoundIndex;
        if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("hit" + std::to_string(lastFinalSplashSoundIndex));
    }

    // The null record marks the cell as empty for initShuffle. The local pointer keeps the record
    // alive for the Param read below.
    SetMainTile(record->X(), record->Y(), nullptr);
    stats->AddTile(record->Param());
    addScore(kBoardTuning.FINAL_SPLASH_SCORE);

    const float delay = specials_.Bar() <= 0 ? kAfterLastRemoval : kBoardTuning.FINAL_SPLASH_TILE_REMOVE_TIME;
    LaterGlobal(delay, [this] {
        // The local copy keeps the callback alive while it runs, since finalSplash stores a new
        // one during the call.
        if (std::function<void()> next = refill_.OnSettled()) next();
    });
    highlightedTiles.reset();
}

void GameBoard::removeAllBoardEffects() {
    for (const HexTile* cell : grid_.Cells().GetAllTilesFromBottom())
        if (auto record = GetMainTile(cell->X(), cell->Y()); record && record->Object()) {
            record->Object()->RemoveHighlight();
            record->Object()->RemoveHint();
        }
}

}  // namespace mz
