#pragma once
// Breathes a four-colour gradient: "_Color" and "_Color2" trade colours back and forth,
// and so do "_Color3" and "_Color4", on the renderer's own material. Every instance
// runs on one clock that advances once per frame (by the first instance to update in
// it) and keeps its phase for the whole process.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Material;

class Gradient4Animate : public ComponentOf<Gradient4Animate> {
public:
    Color colorFrom1, colorFrom2, colorFrom3, colorFrom4;
    Color colorTo1, colorTo2, colorTo3, colorTo4;
    float interval = 4;  // seconds

    // The shared clock (seconds) and whether it has moved this frame.
    static float time;
    static bool updatedTime;

    // Parameters: "interval".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Material> mat;
};

}  // namespace mz
