/*
 * Spawns pooled fish in lanes, moves them, and hands them back once UpdatePos returns false. Awake
 * sizes the band and cuts it into lanes_, so the lane sizes have to be loaded by then. Update
 * passes the frame's time to Step, which spawns and moves, or only adds up time while disabled.
 * nextIn, the time left to the next spawn, carries over between calls.
 */
#include "sprites/FishGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"
#include "screen/GUIManager.h"
#include "sprites/MapFish.h"

namespace mz {

void FishGenerator::Awake() {
    const float vh = GUIManager::Instance()->VirtualHeight();
    const Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, 0.35f * vh, p.z});
    height = 0.7f * vh;
    BuildLanes();
}

void FishGenerator::BuildLanes() {
    lanes_.clear();
    if (!(laneHeight > 0) || !std::isfinite(laneHeight)) return;
    // The limit is applied in double, before the cast, because a tiny laneHeight gives a quotient
    // too large for an int. A height of 700 with lanes of 100 gives 7.
    const int count = static_cast<int>(std::min<double>(std::floor(height / laneHeight), kMaxLanes));
    for (int i = 0; i < count; ++i)
        lanes_.push_back({static_cast<float>(i) * laneHeight + fishHeight / 2,
                          static_cast<float>(i + 1) * laneHeight - fishHeight / 2, 0});
}

std::vector<MapFish*> FishGenerator::allFish() const {
    std::vector<MapFish*> out;
    for (const auto& f : allFish_)
        if (MapFish* m = f.Get()) out.push_back(m);
    return out;
}

void FishGenerator::SetEnabled(bool on) {
    isEnabled_ = on;
    for (MapFish* f : allFish()) f->SetEnabled(on);
}

void FishGenerator::ChangeBackground(int index) {
    fishNames.clear();
    for (int k = 1; k <= 3; ++k) fishNames.push_back(Sprintf::s("MapS%dFish" + std::to_string(k) + "Small", index + 1));
    ObjectPool* pool = ObjectPool::Instance();
    // Handed back before DestroyChildren runs, so the pooled fish are not destroyed as children.
    for (MapFish* f : allFish()) pool->Reclaim(&f->gameObject());
    allFish_.clear();
    Utils::DestroyChildren(&gameObject());
    // Makes Step run the full catch-up and fill the scene; while disabled, that waits for the
    // first enabled step.
    disabledTime_ = MAX_DELAY;
    Step(Time::deltaTime());
}

void FishGenerator::Update() {
    Step(Time::deltaTime());
}

void FishGenerator::Step(float frameSeconds) {
    if (!isEnabled_) {
        disabledTime_ += frameSeconds;
        return;
    }
    if (disabledTime_ > 0) {
        const float d = std::min(disabledTime_, MAX_DELAY);
        disabledTime_ = d;
        // Old fish move the whole gap before new ones are made, as those get their age at birth
        // and would otherwise move twice. For d of 2.5 the ages are 2.5, 1.5 and 0.5.
        PositionStep(d);
        // Fish made during the catch-up stand where they would have swum to by now.
        for (float a = 0; a < d; a += 1) SpawnStep(1, d - a);
        disabledTime_ = 0;
        SpawnStep(frameSeconds, 0);
        return;
    }
    SpawnStep(frameSeconds, 0);
    PositionStep(frameSeconds);
}

void FishGenerator::SpawnStep(float seconds, float age) {
    nextIn -= seconds;
    if (lanes_.empty() || fishNames.empty()) {
        const std::string where = "FishGenerator '" + gameObject().HierarchyPath() + "'";
        Log::WarningOnce(where + " no fish", where + ": no lane or no fish template to place fish in; it makes none");
        // Held at 0, so the waiting time does not build up into a burst of fish later.
        nextIn = std::max(nextIn, 0.0f);
        return;
    }
    // One fish for each gap that has passed: nextIn at -0.3 with gaps of 0.2 makes two and ends at
    // 0.1.
    while (nextIn < 0) {
        float gap = Utils::GetRandomFloat(timeFrom, timeTo);
        // Negated to catch NaN too, which would stay in nextIn and end all spawning. A gap of 0 or
        // less would keep this loop from ending.
        if (!(gap >= kMinGap)) {
            const std::string where = "FishGenerator '" + gameObject().HierarchyPath() + "'";
            Log::WarningOnce(where + " gap",
                             where + ": spawn gaps below " + std::to_string(kMinGap) + " s are taken as that");
            gap = kMinGap;
        }
        nextIn += gap;
        // Only the lanes with the fewest spawns are drawn from: with counts 2, 1, 1 it is one of
        // the last two.
        int least = lanes_.front().index;
        for (const FishLane& l : lanes_) least = std::min(least, l.index);
        std::vector<FishLane*> candidates;
        for (FishLane& l : lanes_)
            if (l.index == least) candidates.push_back(&l);
        FishLane& lane = *Utils::GetRandomItem(candidates);
        // Counted before the fish exists, so a template the pool cannot supply still uses up the
        // turn.
        ++lane.index;
        MakeFish(lane, age);
    }
}

void FishGenerator::MakeFish(FishLane& lane, float age) {
    const float speed = Utils::GetRandomFloat(speedFrom, speedTo);
    ++fishIndex;
    const std::string& name = fishNames[static_cast<size_t>(fishIndex) % fishNames.size()];
    GameObject* fish = ObjectPool::Instance()->GetObject(name);
    if (!fish) return;  // logged by the pool
    fish->transform().SetParent(&transform(), false);
    const float y = Utils::GetRandomFloat(lane.yFrom, lane.yTo);
    // Equal speeds have no range: every fish counts as the slowest.
    const float range = speedTo - speedFrom;
    // 0 for the slowest and 1 for the fastest, used for depth and scale: at speeds 10 to 30, a
    // fish of 15 gets 0.25 and depth 125.
    const float r = range != 0 && std::isfinite(range) ? (speed - speedFrom) / range : 0.0f;
    fish->transform().SetLocalPosition({0, -y, r * 500});
    auto* m = fish->AddComponent<MapFish>();
    m->Init(speed, scaleFrom + (scaleTo - scaleFrom) * r, scaleX);
    m->SelfDestruct(selfDestructMin, selfDestructMax);
    // The result is not needed: a fish already past its bounds is retired by the next
    // PositionStep.
    m->UpdatePos(age);
    if (!isEnabled_) m->SetEnabled(false);
    allFish_.emplace_back(m);
}

void FishGenerator::PositionStep(float seconds) {
    // From a copy: retiring a fish changes the list.
    const std::vector<Ref<MapFish>> fish = allFish_;
    for (const auto& ref : fish) {
        MapFish* f = ref.Get();
        // A reference whose fish is gone skips the pool and is only dropped from the list.
        if (f && !f->UpdatePos(seconds)) continue;
        if (f) ObjectPool::Instance()->Reclaim(&f->gameObject());
        allFish_.erase(std::remove(allFish_.begin(), allFish_.end(), ref), allFish_.end());
    }
}

void FishGenerator::Load(const ComponentParams& params) {
    laneHeight = params.Float("laneHeight", laneHeight);
    fishHeight = params.Float("fishHeight", fishHeight);
    timeFrom = params.Float("timeFrom", timeFrom);
    timeTo = params.Float("timeTo", timeTo);
    speedFrom = params.Float("speedFrom", speedFrom);
    speedTo = params.Float("speedTo", speedTo);
    scaleX = params.Float("scaleX", scaleX);
    scaleFrom = params.Float("scaleFrom", scaleFrom);
    scaleTo = params.Float("scaleTo", scaleTo);
    selfDestructMin = params.Float("selfDestructMin", selfDestructMin);
    selfDestructMax = params.Float("selfDestructMax", selfDestructMax);
    if (auto names = params.Strings("fishNames", "'fishNames' must be a list of template names"))
        fishNames = std::move(*names);
}

void FishGenerator::RemapReferences(const CloneMap& map) {
    for (auto& f : allFish_) f = map.Map(f);
}

}  // namespace mz
