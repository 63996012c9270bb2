// A game's statistics and its result.

#include <algorithm>
#include <cmath>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/ChallengeData.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"

namespace mz {

// Indexing the map creates a missing entry at zero, so the first call for an id leaves 1 there.
// The total grows in step with the per-id counts.
void GameBoard::GameStats::AddPowerup(int powerupId) {
    ++powerups[powerupId];
    ++numPowerups;
}

// Looks up with find because indexing would insert an entry; an id that was not counted gives 0.
int GameBoard::GameStats::GetPowerup(int powerupId) const {
    auto it = powerups.find(powerupId);
    return it == powerups.end() ? 0 : it->second;
}

void GameBoard::GameStats::AddTile(int tileId) {
    ++tiles[tileId];
}

int GameBoard::GameStats::GetTile(int tileId) const {
    auto it = tiles.find(tileId);
    return it == tiles.end() ? 0 : it->second;
}

GameBoard::GameResult GameBoard::getGameResult() const {
    return ResultFor(score_.Points());
}

GameBoard::GameResult GameBoard::ResultFor(int score) const {
    GameManager& gm = GameManager::Instance();
    const int playerLevel = gm.Level();

    // Percent points, 0 without a valid score-bonus reward. With one, the clamp holds it to 1..99:
    // a parameter of 0 gives 1, and 250 gives 99.
    int team = 0;
    if (const auto& reward = gm.TeamRewards();
        reward && reward->IsValid() && reward->rewardId == Constants::TEAM_BATTLE_REWARD_SCORE_BONUS)
        team = std::clamp(reward->rewardParam, 1, 99);
    const int levelBonus = GameUtils::GetLevelScoreBonus(playerLevel);

    GameResult r;
    r.levelId = level ? level->id : 0;
    r.score = score;
    // The 32-bit product, then a single-precision division; halves go to the even neighbour.
    const int product = static_cast<int>(static_cast<unsigned>(score) * static_cast<unsigned>(team + levelBonus));
    // Score 25 with 10 percent: product 250, 2.5, bonus 2, sum 27. A product of 350 gives 4. Keep
    // the float: above 2^24 it rounds the product, so a double could give another bonus.
    r.scoreBonus = static_cast<int>(std::nearbyint(static_cast<float>(product) / 100.0f));
    r.sumScore = r.score + r.scoreBonus;
    r.gameType = NormalBoardInit::GAME_TYPE;
    // Looked up with the sum, so the bonus also counts towards coins and XP.
    const auto reward = GameUtils::GetGameXpCoins(playerLevel, r.sumScore);
    r.coins = reward ? reward->coins : 1;
    r.xp = reward ? reward->xp : 1;
    r.showXp = r.xp;
    // Counts the boosters still on the board at this moment, not those fired.
    r.boosters = static_cast<int>(grid_.getBoosters().size());
    r.boosterBar = getBoosterBarPercent();
    r.dailyTournamentId = dailyTournamentId;
    r.challengeId = NormalBoardInit::CHALLENGE_ID;
    if (const auto challenge = gm.GetChallengeById(NormalBoardInit::CHALLENGE_ID)) r.challengeScore = challenge->score;
    r.stats = stats;
    return r;
}

}  // namespace mz
