#pragma once
// What a tween animates: a start and an end of one value type, the duration, the ease
// and the receiver names. A plain record, reusable: a tween copies what it needs when
// it starts. Empty names send nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "animation/vEasing.h"
#include "engine/Math.h"

namespace mz {

class vTweenParams {
public:
    enum class ValueType : std::int32_t { Int = 0, Float = 1, Vect2 = 2, Vect3 = 3, Bspline3 = 4, Color = 5 };

    using CompleteFunction = std::function<void()>;
    using EaseType = vEasing::EaseType;

    static vTweenParams BuildI(int pFrom, int pTo, float pTime, EaseType pEase, std::string pUpdate,
                               std::string pComplete = {}, bool pEaseInverse = false,
                               CompleteFunction pCompleteFunction = {});
    static vTweenParams BuildF(float pFrom, float pTo, float pTime, EaseType pEase, std::string pUpdate,
                               std::string pComplete = {}, bool pEaseInverse = false,
                               CompleteFunction pCompleteFunction = {});
    static vTweenParams Build2(Vector2 pFrom, Vector2 pTo, float pTime, EaseType pEase, std::string pUpdate,
                               std::string pComplete = {}, bool pEaseInverse = false,
                               CompleteFunction pCompleteFunction = {});
    static vTweenParams Build3(Vector3 pFrom, Vector3 pTo, float pTime, EaseType pEase, std::string pUpdate,
                               std::string pComplete = {}, bool pEaseInverse = false,
                               CompleteFunction pCompleteFunction = {});
    // A path: the control points and the samples per control point of its polyline.
    static vTweenParams Build(std::vector<Vector3> pFrom, int pTo, float pTime, EaseType pEase, std::string pUpdate,
                              std::string pComplete = {}, bool pEaseInverse = false,
                              CompleteFunction pCompleteFunction = {});
    static vTweenParams BuildC(Color pFrom, Color pTo, float pTime, EaseType pEase, std::string pUpdate,
                               std::string pComplete = {}, bool pEaseInverse = false,
                               CompleteFunction pCompleteFunction = {});

    int pFromInt = 0, pToInt = 0;
    float pFromFloat = 0, pToFloat = 0;
    Vector2 pFromVect2{0.0f}, pToVect2{0.0f};
    Vector3 pFromVect3{0.0f}, pToVect3{0.0f};
    std::vector<Vector3> pFromBspline3;  // control points
    int pToBspline3 = 0;                 // samples per control point
    mz::Color pFromColor{0, 0, 0, 0}, pToColor{0, 0, 0, 0};
    float pTime = 1;  // seconds
    EaseType pEase = EaseType::linear;
    bool pEaseInverse = false;
    std::string pUpdate;                 // sent each step with the value
    std::string pComplete;               // sent once at the end, without a value
    CompleteFunction pCompleteFunction;  // called at the end, after pComplete
    ValueType pType = ValueType::Int;

private:
    void SetCommon(ValueType type, float time, EaseType ease, std::string update, std::string complete,
                   bool easeInverse, CompleteFunction completeFunction);
};

}  // namespace mz
