#pragma once
// One baked value of a timeline: vec3 for positions, scales and Euler rotations, str
// for sprite names.

#include <string>

#include "engine/Math.h"

namespace mz {

class vAnimationBakedFrame {
public:
    void CopyFrom(const vAnimationBakedFrame& src);
    friend bool operator==(const vAnimationBakedFrame&, const vAnimationBakedFrame&) = default;

    Vector3 vec3{0.0f};
    std::string str;
};

}  // namespace mz
