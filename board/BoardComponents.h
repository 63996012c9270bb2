#pragma once
// The board's component types that scene and template data may name.

namespace mz {

class ComponentRegistry;

// "NormalBoardInit", "NormalGame", "BoardContainer", "CustomGameScript", "BoardInit",
// "NormalBoardUI", "MatchTextScript", "NormalBoardUIConditionCollect", "MatchableScript",
// "GenericObjectScript", "SquareReclaimScript", "ScreenEdge", "MatchEffectScript",
// "PotionColorAnimator", "MainEffectScript", "FishhookEffectScript", "TurnEffectScript",
// "FinalSplashItem", "BoardTurnsScript", "NoTurnsPossibleShuffling".
void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace mz
