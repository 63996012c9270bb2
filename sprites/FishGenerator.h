#pragma once
// Schools of background fish in horizontal lanes: spawns pooled fish templates at
// random gaps, fills the lanes evenly, moves them and gives them back to the pool when
// they pass their bounds. While hidden it only counts time; shown again it catches up
// (at most MAX_DELAY seconds, in 1 s spawn steps) so the scene looks as if it had run.
//
// Units: local units of the generator (its y is 0.35 x the virtual height, so lanes
// lie below it in a band of 0.7 x the virtual height); times in seconds.
//
// Bad tuning gives no fish rather than a hang: no lane (lane height of 0 or less, or
// more than the band), no fish name, or a spawn gap range of 0 or less (each gap is
// then kMinGap) are logged once; equal speeds put every fish at the slow depth and scale.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class MapFish;

class FishGenerator : public ComponentOf<FishGenerator> {
public:
    struct FishLane {
        float yFrom = 0, yTo = 0;  // a fish centre's distance below the generator
        int index = 0;             // fish spawned in this lane
    };

    static constexpr float MAX_DELAY = 40;
    static constexpr float kMinGap = 0.05f;
    static constexpr int kMaxLanes = 256;

    float height = 0;
    float laneHeight = 0, fishHeight = 0;
    float timeFrom = 0, timeTo = 0;
    float speedFrom = 0, speedTo = 0;
    float scaleX = 1, scaleFrom = 1, scaleTo = 1;
    float selfDestructMin = 0, selfDestructMax = 0;
    float nextIn = 0;
    int fishIndex = 0;
    std::vector<std::string> fishNames;

    void SetEnabled(bool on);
    bool isEnabled() const { return isEnabled_; }
    // Switches to background `index`'s fish ("MapS<index+1>Fish1Small".."Fish3Small"),
    // clears the live fish and fills the scene at once.
    void ChangeBackground(int index);

    const std::vector<FishLane>& lanes() const { return lanes_; }
    // Live fish, in spawn order.
    std::vector<MapFish*> allFish() const;
    float disabledTime() const { return disabledTime_; }

    // Parameters: "laneHeight", "fishHeight", "timeFrom", "timeTo", "speedFrom",
    // "speedTo", "scaleX", "scaleFrom", "scaleTo", "selfDestructMin", "selfDestructMax",
    // "fishNames" (list of template names).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float frameSeconds);
    void SpawnStep(float seconds, float age);
    void MakeFish(FishLane& lane, float age);
    void PositionStep(float seconds);
    void BuildLanes();

    std::vector<FishLane> lanes_;
    std::vector<Ref<MapFish>> allFish_;
    bool isEnabled_ = true;
    float disabledTime_ = 0;
};

}  // namespace mz
