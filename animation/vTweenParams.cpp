#include "animation/vTweenParams.h"

namespace mz {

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

vTweenParams vTweenParams::BuildI(int pFrom, int pTo, float pTime, EaseType pEase, std::string pUpdate,
                                  std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromInt = pFrom;
    p.pToInt = pTo;
    p.SetCommon(ValueType::Int, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

vTweenParams vTweenParams::BuildF(float pFrom, float pTo, float pTime, EaseType pEase, std::string pUpdate,
                                  std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromFloat = pFrom;
    p.pToFloat = pTo;
    p.SetCommon(ValueType::Float, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

vTweenParams vTweenParams::Build2(Vector2 pFrom, Vector2 pTo, float pTime, EaseType pEase, std::string pUpdate,
                                  std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromVect2 = pFrom;
    p.pToVect2 = pTo;
    p.SetCommon(ValueType::Vect2, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

vTweenParams vTweenParams::Build3(Vector3 pFrom, Vector3 pTo, float pTime, EaseType pEase, std::string pUpdate,
                                  std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromVect3 = pFrom;
    p.pToVect3 = pTo;
    p.SetCommon(ValueType::Vect3, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

vTweenParams vTweenParams::Build(std::vector<Vector3> pFrom, int pTo, float pTime, EaseType pEase, std::string pUpdate,
                                 std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromBspline3 = std::move(pFrom);
    p.pToBspline3 = pTo;
    p.SetCommon(ValueType::Bspline3, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

vTweenParams vTweenParams::BuildC(Color pFrom, Color pTo, float pTime, EaseType pEase, std::string pUpdate,
                                  std::string pComplete, bool pEaseInverse, CompleteFunction pCompleteFunction) {
    vTweenParams p;
    p.pFromColor = pFrom;
    p.pToColor = pTo;
    p.SetCommon(ValueType::Color, pTime, pEase, std::move(pUpdate), std::move(pComplete), pEaseInverse,
                std::move(pCompleteFunction));
    return p;
}

}  // namespace mz
