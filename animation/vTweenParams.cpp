/*
 * Builds tween records from typed arguments. Each builder starts from a default record, moves the
 * start and end into the pair of fields for its value type and passes the rest to SetCommon, which
 * also stores the type tag. Nothing is checked here: a zero duration or an empty path is stored as
 * given.
 */
#include "animation/vTweenParams.h"

#include <utility>

namespace mz {

// The start and end fields are left alone, as the builder has set them already.
void vTweenParams::SetCommon(ValueType type, float time, EaseType ease, std::string update, std::string complete,
                             bool easeInverse, CompleteFunction completeFunction) {
    pType = type;
    pTime = time;
    pEase = ease;
    pUpdate = std::move(update);
    pComplete = std::move(complete);
    pEaseInverse = easeInverse;
    pCompleteFunction = std::move(completeFunction);
}

// The six builders differ only in their value type and the pair of fields it fills.
#define MZ_TWEEN_BUILDER(Name, Type, FromType, ToType, fromField, toField)                                          \
    vTweenParams vTweenParams::Name(FromType pFrom, ToType pTo, float pTime, EaseType pEase, std::string pUpdate,   \
                                    std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) { \
        vTweenParams p;                                                                                             \
        p.fromField = std::move(pFrom);                                                                             \
        p.toField = std::move(pTo);                                                                                 \
        p.SetCommon(ValueType::Type, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,          \
                    std::move(pCompleteFunction));                                                                  \
        return p;                                                                                                   \
    }

// BuildI(0, 100, ...) gives pType Int, pFromInt 0 and pToInt 100 while pToFloat stays 0, so pType
// must be read to know which pair counts.
MZ_TWEEN_BUILDER(BuildI, Int, int, int, pFromInt, pToInt)
MZ_TWEEN_BUILDER(BuildF, Float, float, float, pFromFloat, pToFloat)
MZ_TWEEN_BUILDER(Build2, Vect2, Vector2, Vector2, pFromVect2, pToVect2)
MZ_TWEEN_BUILDER(Build3, Vect3, Vector3, Vector3, pFromVect3, pToVect3)
MZ_TWEEN_BUILDER(Build, Bspline3, std::vector<Vector3>, int, pFromBspline3, pToBspline3)
MZ_TWEEN_BUILDER(BuildC, Color, Color, Color, pFromColor, pToColor)

#undef MZ_TWEEN_BUILDER

}  // namespace mz
