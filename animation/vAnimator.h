#pragma once
// Plays the named keyframe animations of a collection on the sprite hierarchy below its
// object. Playback reads baked frames only: the animation time becomes a frame index at
// the collection's fps, whose pose is either shown as one merged mesh on this object (a
// batching collection: the sprites below are hidden, see vAnimatorCache) or written into
// the real objects (the collection's animateAlways objects, and every object of a
// doNotBatch collection). Adds a play queue with callbacks, crossfades, four repeat
// modes, pause, a settable progress and a tint. A batching animator advances only while
// its merged mesh is visible to some camera.
//
// The collection is the vAnimationCollection set in animationCollection, or, when none
// is set, the one on this object.

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "animation/vAnimationBatch.h"
#include "animation/vAnimationCollection.h"
#include "animation/vAnimatorCache.h"
#include "animation/vVirtualObject.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace mz {

class Mesh;
class MeshFilter;
class MeshRenderer;

class vAnimator : public ComponentOf<vAnimator> {
public:
    using TimelineType = vAnimationTimeline::TimelineType;

    class QueueItem {
    public:
        QueueItem(std::string name, float crossfade, bool randomPosition)
            : name(std::move(name)), crossfade(crossfade), randomPosition(randomPosition) {}
        explicit QueueItem(std::function<void()> callback) : callback(std::move(callback)) {}

        std::function<void()> callback;  // set: a callback entry
        std::string name;
        float crossfade = 0;  // seconds
        bool randomPosition = false;
    };

    class CrossfadeItem {
    public:
        Ref<GameObject> gameObject;
        TimelineType type = TimelineType::Position;
        vAnimationBakedFrame frameFrom, frameTo;
    };

    vAnimator() = default;
    // A copy keeps the collection and settings; it sets itself up when it wakes.
    vAnimator(const vAnimator& o);

    // The set-up; runs when the object wakes, or earlier when called. Idempotent.
    void Init();

    // Starts the animation now (crossfade in seconds; random: at a random time, no
    // crossfade) and empties the queue. An unknown name changes nothing.
    void Play(std::string_view name, float crossfade = 0, bool random = false);
    // Appends an entry, then runs one update step at once.
    void PlayQueued(std::string name, float crossfade = 0, bool random = false);
    void QueueCallback(std::function<void()> callback);
    // No current animation (the last pose stays), empty queue.
    void Stop();
    void Pause();
    void Resume();
    // While an animation is current: its time = clamp(value, 0, 1) * length, shown at
    // the next step or Sample.
    void SetProgress(float value);
    // Shows the pose at the current time.
    void Sample();
    // The merged mesh and every active sprite on and below this object take the colour.
    void SetColor(const Color& color);
    void SetAlpha(float alpha);

    bool Contains(std::string_view name) const;
    float AnimationLength(std::string_view name) const;  // seconds; 0 when unknown
    int QueueSize() const { return static_cast<int>(queue.size()); }
    std::string CurrentAnimation() const;
    bool IsPlaying() const { return anim != nullptr; }
    bool IsPaused() const { return anim != nullptr && animPaused; }
    // The merged mesh's renderer switch (false when there is none).
    bool Enabled() const;
    void SetRendererEnabled(bool on);

    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
    const MessageTable* GetMessageTable() const override;

    // Parameters: "collection" (path to the object holding the vAnimationCollection, see
    // UIBinding paths; default this object), "useCache" (default true).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

    // --- state, in the order the animator keeps it ---
    Ref<vAnimationCollection> animationCollection;
    std::deque<QueueItem> queue;
    const vAnimationData* anim = nullptr;  // the current animation; null: nothing plays
    std::shared_ptr<vAnimatorCache::vAnimatorCachedAnimation> animBatched;
    const std::vector<vAnimationTimeline>* animAlwaysAnimateTimelines = nullptr;
    float animTime = 0;           // seconds into the current animation
    float animCrossfadeTime = 0;  // seconds
    float animCrossfadeLeft = 0;  // seconds; above 0 while crossfading
    bool animCrossfadeEnded = false;
    int animRepeat = 0;  // 1 once a Twice animation has wrapped
    bool animIsForward = true;
    int animLastFrameIndex = -1;
    std::unordered_map<std::string, Ref<GameObject>> objectMapping;
    std::shared_ptr<const vAnimationBatch> crossfadeOrigin;
    bool animPaused = false;
    std::shared_ptr<Mesh> batchMesh;
    Ref<MeshFilter> meshFilter;
    Color meshColor = Color::White();
    std::shared_ptr<const vAnimationBatch> lastBatch;
    std::set<std::string, std::less<>> animateAlways;
    std::unordered_map<const vAnimationData*, std::vector<vAnimationInitialFrame>> animationInitialStates;
    std::unordered_map<const vAnimationData*, std::vector<vAnimationTimeline>> animationTimelines;
    std::unordered_map<const vAnimationData*, std::vector<vAnimationTimeline>> animationAlwaysAnimateTimelines;
    std::vector<vAnimationInitialFrame> animationAlwaysAnimateInitialStates;
    std::vector<CrossfadeItem> crossfadeItems;
    std::unique_ptr<vVirtualObject> virtualHierarchy;
    std::unordered_map<std::string, vVirtualObject*> virtualObjectMapping;
    std::vector<vVirtualObject*> sortedVirtualObjects;  // merged back to front
    bool initialized = false;
    bool isVisible = false;
    bool useCache = true;

    // --- merged frames (also used by the cache's tests) ---
    // Merges the mirror's sorted nodes as they are posed now.
    std::shared_ptr<vAnimationBatch> getBatchData() const;
    static std::shared_ptr<vAnimationBatch> interpolateBatches(const vAnimationBatch* left,
                                                               const vAnimationBatch& right, float s);
    static vAnimationBakedFrame interpolateFrames(TimelineType type, const vAnimationBakedFrame& from,
                                                  const vAnimationBakedFrame& to, float s);

protected:
    void Awake() override { Init(); }
    void Update() override { UpdateStep(); }

private:
    bool Batching() const;
    std::shared_ptr<vAnimationData> getAnimationByName(std::string_view name) const;

    // Per-animation tables, made on first request.
    const std::vector<vAnimationTimeline>& Timelines(const vAnimationData& a);
    const std::vector<vAnimationTimeline>& AlwaysTimelines(const vAnimationData& a);
    const std::vector<vAnimationInitialFrame>& InitialStates(const vAnimationData& a);
    vAnimationTimeline Bind(const vAnimationTimeline& stored, const std::string& objectName) const;
    vAnimationInitialFrame Bind(const vAnimationInitialFrame& stored) const;

    void BuildMirror();
    std::unique_ptr<vVirtualObject> MirrorOf(GameObject& o, vVirtualObject* parent);
    void BuildSortedList();
    void initBatchObject(const std::shared_ptr<const vAnimationBatch>& frame0);
    std::shared_ptr<vAnimatorCache::vAnimatorCachedAnimation> StoreFor(const std::shared_ptr<vAnimationData>& a);
    std::shared_ptr<const vAnimationBatch> getCachedBatch(const vAnimationData& a, int frame);
    std::shared_ptr<const vAnimationBatch> batchAnimation(const vAnimationData& a, int frame);
    void updateBatchedMesh(const std::shared_ptr<const vAnimationBatch>& batch);
    std::shared_ptr<const vAnimationBatch> MeshAsBatch() const;

    void playAnim(const std::shared_ptr<vAnimationData>& a, float crossfade, bool randomPosition);
    void processAnim(float dt);
    void updateAnim();
    void UpdateStep();
    int FrameIndex(float seconds) const;

    static vAnimationBakedFrame getFrameFromObject(GameObject& o, TimelineType type);
    static void PoseObject(GameObject& o, TimelineType type, const vAnimationBakedFrame& f, bool rebuild);
    static void PoseNode(vVirtualObject& node, TimelineType type, const vAnimationBakedFrame& f);

    std::shared_ptr<const vAnimationCollectionDefinition> data_;  // kept alive while we play it
    std::shared_ptr<vAnimationData> current_;                     // owner of `anim`
    bool premultiplied_ = false;  // the merged mesh's material blends premultiplied colour
    std::string collectionPath_;
};

}  // namespace mz
