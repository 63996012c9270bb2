/*
 * Fills a component registry with the board's classes, so that a component can be asked for by a
 * string instead of by its C++ type.
 */
#include "board/BoardComponents.h"

#include "board/BoardContainer.h"
#include "board/BoardInit.h"
#include "board/BoardTurnsScript.h"
#include "board/CustomGameScript.h"
#include "board/DesktopResultScreen.h"
#include "board/FinalSplashItem.h"
#include "board/FishhookEffectScript.h"
#include "board/GenericObjectScript.h"
#include "board/MainEffectScript.h"
#include "board/MatchEffectScript.h"
#include "board/MatchTextScript.h"
#include "board/MatchableScript.h"
#include "board/NoTurnsPossibleShuffling.h"
#include "board/NormalBoardInit.h"
#include "board/NormalBoardUI.h"
#include "board/NormalBoardUIConditionCollect.h"
#include "board/NormalGame.h"
#include "board/PotionColorAnimator.h"
#include "board/ScreenEdge.h"
#include "board/SquareReclaimScript.h"
#include "board/TurnEffectScript.h"
#include "engine/ComponentRegistry.h"

namespace mz {

// Each call ties a C++ class, given as the template argument, to the string that stands for it.
// The compiler checks the class but not the string: a slip in the string still builds, and the
// class is then registered under the wrong key. Renaming a class in C++ touches the template
// argument alone; its string has to stay as long as scene or template data uses it. The function
// keeps no state, so a second registry needs a call of its own.
void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Register<NormalBoardInit>("NormalBoardInit");
    registry.Register<NormalGame>("NormalGame");
    registry.Register<BoardContainer>("BoardContainer");
    registry.Register<DesktopResultScreen>("DesktopResultScreen");
    registry.Register<CustomGameScript>("CustomGameScript");
    registry.Register<BoardInit>("BoardInit");
    registry.Register<NormalBoardUI>("NormalBoardUI");
    registry.Register<MatchTextScript>("MatchTextScript");
    registry.Register<NormalBoardUIConditionCollect>("NormalBoardUIConditionCollect");
    registry.Register<MatchableScript>("MatchableScript");
    registry.Register<GenericObjectScript>("GenericObjectScript");
    registry.Register<SquareReclaimScript>("SquareReclaimScript");
    registry.Register<ScreenEdge>("ScreenEdge");
    registry.Register<MatchEffectScript>("MatchEffectScript");
    registry.Register<PotionColorAnimator>("PotionColorAnimator");
    registry.Register<MainEffectScript>("MainEffectScript");
    registry.Register<FishhookEffectScript>("FishhookEffectScript");
    registry.Register<TurnEffectScript>("TurnEffectScript");
    registry.Register<FinalSplashItem>("FinalSplashItem");
    registry.Register<BoardTurnsScript>("BoardTurnsScript");
    registry.Register<NoTurnsPossibleShuffling>("NoTurnsPossibleShuffling");
}

}  // namespace mz
