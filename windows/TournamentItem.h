#pragma once
// A row of the daily ladder ("TournamentItem"): place, icon, level, name, score; on the
// player's own row the place's coin reward, the places gained and a pulsing glow; on
// other rows a button that challenges that player. "TournamentItemMore" stands for the
// players left out between two rows.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "windows/SceneSlots.h"

namespace mz {

class TournamentItem : public ComponentOf<TournamentItem> {
public:
    std::int64_t userId = 0;
    std::string userFbuid;
    std::string userName;
    int userLevel = 0;
    int diffPosition = 0;
    Vector3 originalArrowPosition{0.0f};

    void Init(std::int64_t playerId, const std::string& playerFbuid, const std::string& name, int level, int score,
              int place, int rewardCoins, int diffPos, int maxPlace, int index);
    void InitGlow();
    void DisableGlow();
    void AnimateArrow();
    void DisableArrowAnim();
    // The row's challenge button.
    void Challenge();
    // Plays the row's particle effect, when it has one.
    void PlayEffect();
    GameObject* ArrowCont() { return slots_.Object(gameObject(), "arrowUpCont"); }

    const MessageTable* GetMessageTable() const override;
    // Parameters (paths): "background", "bgHighlight", "placeSprite", "placeText",
    // "playerIcon", "playerLevel", "playerName", "playerScore", "rewardCont",
    // "rewardLabel", "rewardText", "arrowUpCont", "arrowUpText", "challengeText",
    // "challengeButton", "effectParticleSystem".
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
};

class TournamentItemMore : public ComponentOf<TournamentItemMore> {
public:
    void Init(int amount);
    // Parameters: "amountText" (path).
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
};

}  // namespace mz
