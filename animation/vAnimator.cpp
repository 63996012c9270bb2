/*
 * Plays a collection's animations on a sprite hierarchy, either by merging the sprites into one
 * mesh or by posing the real objects. Set-up mirrors the hierarchy in virtual nodes; merging a
 * frame poses those nodes, gathers their sprites' vertices and keeps the result in a per-animation
 * store. UpdateStep takes queued items while nothing plays and passes the time step to
 * processAnim, which moves the play time and lets updateAnim show a frame or a crossfade blend.
 * Objects named in animateAlways are posed directly in both modes. Init must come before playing,
 * since it sets data_ and the name maps.
 */
#include "animation/vAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/UIBinding.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

// Names one property of one object, such as "body#Position", so an object whose position is
// animated can still take its scale from the rest values.
std::string Key(std::string_view objectName, vAnimationTimeline::TimelineType type) {
    std::string key(objectName);
    key += '#';
    key += vAnimationTimeline::TypeName(type);
    return key;
}

vAnimationBakedFrame FrameOf(const vAnimationInitialFrame& s) {
    vAnimationBakedFrame f;
    f.vec3 = s.vec3;
    f.str = s.str;
    return f;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The length test must come first: for a shorter `s` the subtraction would wrap round and
    // substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

// Only the set-up fields are copied. Mirror nodes, bindings and the mesh belong to the source's
// hierarchy, so the copy builds its own in Init.
vAnimator::vAnimator(const vAnimator& o)
    : ComponentOf<vAnimator>(o),
      animationCollection(o.animationCollection),
      useCache(o.useCache),
      collectionPath_(o.collectionPath_) {}

void vAnimator::Load(const ComponentParams& params) {
    collectionPath_ = params.String("collection", collectionPath_);
    useCache = params.Bool("useCache", useCache);
}

void vAnimator::RemapReferences(const CloneMap& map) {
    animationCollection = map.Map(animationCollection);
}

const MessageTable* vAnimator::GetMessageTable() const {
    static const MessageTable table =
        MessageTable::Of<vAnimator>({MessageTable::Entry<vAnimator>("SetAlpha", &vAnimator::SetAlpha)});
    return &table;
}

bool vAnimator::Batching() const {
    return data_ && !data_->doNotBatch;
}

// The first record of that name wins, and null records are skipped. Without data the result is
// null.
std::shared_ptr<vAnimationData> vAnimator::getAnimationByName(std::string_view name) const {
    if (!data_) return nullptr;
    for (const auto& a : data_->anims)
        if (a && a->name == name) return a;
    return nullptr;
}

// --- set-up ----------------------------------------------------------------------------

void vAnimator::Init() {
    if (initialized) return;
    queue.clear();
    anim = nullptr;
    current_.reset();
    animPaused = false;
    objectMapping.clear();
    animationInitialStates.clear();
    animationTimelines.clear();
    animationAlwaysAnimateTimelines.clear();
    animationAlwaysAnimateInitialStates.clear();
    crossfadeItems.clear();
    virtualObjectMapping.clear();
    sortedVirtualObjects.clear();

    // A collection that is already set wins over the path. If none is found data_ becomes null and
    // every name lookup fails.
    if (!animationCollection) {
        GameObject* holder =
            collectionPath_.empty() ? &gameObject() : UIBinding::ResolvePath(gameObject(), collectionPath_);
        if (holder) animationCollection = holder->GetComponent<vAnimationCollection>();
    }
    data_ = animationCollection ? animationCollection->data : nullptr;

    // The root is not entered: "<ROOT>" finds no object.
    for (GameObject* o : Utils::GetAllChildren(&gameObject())) objectMapping[o->name()] = o;
    if (data_) animateAlways.insert(data_->animateAlways.begin(), data_->animateAlways.end());

    // The order matters: MirrorOf fills virtualObjectMapping, which BuildSortedList reads, and
    // BuildSortedList may add names to animateAlways, which the loop below tests.
    virtualHierarchy = MirrorOf(gameObject(), nullptr);
    BuildSortedList();
    if (data_)
        for (const vAnimationInitialFrame& s : data_->initialState)
            if (animateAlways.count(s.gameObjectName)) animationAlwaysAnimateInitialStates.push_back(Bind(s));

    // When batching, frame 0 of the first animation is merged now, so the mesh has content before
    // anything is played.
    if (Batching() && !data_->anims.empty() && data_->anims.front()) {
        const std::shared_ptr<vAnimationData>& first = data_->anims.front();
        auto store = StoreFor(first);
        std::shared_ptr<const vAnimationBatch> frame0 = store->GetBatchedFrame(0);
        if (!frame0) {
            frame0 = batchAnimation(*first, 0);
            store->SetBatchedFrame(0, frame0);
        }
        initBatchObject(frame0);
    }
    initialized = true;
}

// Copies the local placement of `o` and everything below it, so a frame can be posed without
// moving the real objects. Nodes own their children; parent links and virtualObjectMapping are
// plain pointers, valid only while virtualHierarchy keeps the tree.
std::unique_ptr<vVirtualObject> vAnimator::MirrorOf(GameObject& o, vVirtualObject* parent) {
    auto node = std::make_unique<vVirtualObject>();
    node->parent = parent;
    node->position = o.transform().localPosition();
    node->rotation = o.transform().localRotation();
    node->scale = o.transform().localScale();
    node->name = o.name();
    node->gameObject = &o;
    node->sprite = o.GetComponent<SpriteBase>();
    virtualObjectMapping[o.name()] = node.get();  // a later node of the same name wins
    for (const auto& child : o.children()) node->children.push_back(MirrorOf(*child, node.get()));
    return node;
}

// Collects the objects to merge, in drawing order. An object may have several rest records, one
// per property, so repeats are dropped; one without a rest record stays out of the mesh. Depth is
// read only here, so a later change of z does not reorder the triangles.
void vAnimator::BuildSortedList() {
    if (!data_) return;
    std::vector<GameObject*> found;
    for (const vAnimationInitialFrame& s : data_->initialState) {
        GameObject* o = Utils::GetObjectByName(&gameObject(), s.gameObjectName);
        if (o && std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
    }
    // Farther first (larger z): their triangles are drawn beneath the others.
    std::stable_sort(found.begin(), found.end(), [](GameObject* a, GameObject* b) {
        // z 3 comes before z 1; equal depths keep the order of initialState because the sort is
        // stable.
        return a->transform().position().z > b->transform().position().z;
    });
    for (GameObject* o : found) {
        // Without a merged mesh the real objects must be posed themselves, so each counts as
        // always animated.
        if (data_->doNotBatch) animateAlways.insert(o->name());
        auto it = virtualObjectMapping.find(o->name());
        if (it != virtualObjectMapping.end()) sortedVirtualObjects.push_back(it->second);
    }
}

// Turns the root into the drawn object. The whole mesh has a single material, taken from the first
// sprite found, so the merged sprites must be able to share it.
void vAnimator::initBatchObject(const std::shared_ptr<const vAnimationBatch>& frame0) {
    GameObject& root = gameObject();
    SpriteBase* first = root.GetComponentInChildren<SpriteBase>(true);
    MeshFilter* filter = root.GetComponent<MeshFilter>();
    if (!filter) filter = root.AddComponent<MeshFilter>();
    MeshRenderer* renderer = root.GetComponent<MeshRenderer>();
    if (!renderer) renderer = root.AddComponent<MeshRenderer>();
    meshFilter = filter;
    if (first) {
        // A sprite that has not woken yet has no renderer of its own: its sprite's
        // material is the same one.
        std::shared_ptr<Material> material;
        if (auto* r = first->gameObject().GetComponent<MeshRenderer>()) material = r->sharedMaterial();
        if (!material && first->CurrentSprite()) material = first->CurrentSprite()->material;
        if (!material && first->collection()) material = first->collection()->material();
        renderer->SetSharedMaterial(material);
        // Must be set before updateBatchedMesh below, which converts the vertex colour with it.
        premultiplied_ = first->premultipliedAlpha();
    }
    updateBatchedMesh(frame0);
    for (GameObject* o : Utils::GetAllChildren(&root)) {
        // Sprite children are switched off so that merged ones are not drawn twice: "body" is
        // hidden, "selectedXXX" is left alone.
        if (!o->GetComponent<SpriteBase>() || EndsWith(o->name(), "XXX")) continue;
        if (auto* r = o->GetComponent<MeshRenderer>()) r->SetEnabled(false);
        Utils::ObjectActive(o, false);
    }
}

// --- bound records ---------------------------------------------------------------------

vAnimationTimeline vAnimator::Bind(const vAnimationTimeline& stored, const std::string& objectName) const {
    // A name that is not found leaves its binding empty, and the posing code tests for that.
    vAnimationTimeline t;
    t.type = stored.type;
    t.keyframes = stored.keyframes;  // shared, never changed
    t.bakedFrames = stored.bakedFrames;
    if (auto it = objectMapping.find(objectName); it != objectMapping.end()) t.gameObjectObj = it->second;
    if (auto it = virtualObjectMapping.find(objectName); it != virtualObjectMapping.end())
        t.gameObjectVirtual = it->second;
    return t;
}

vAnimationInitialFrame vAnimator::Bind(const vAnimationInitialFrame& stored) const {
    vAnimationInitialFrame s;
    s.CopyFrom(stored);
    if (auto it = objectMapping.find(s.gameObjectName); it != objectMapping.end()) s.gameObjectObj = it->second;
    if (auto it = virtualObjectMapping.find(s.gameObjectName); it != virtualObjectMapping.end())
        s.gameObjectVirtual = it->second;
    return s;
}

// Binds an animation's timelines on first use and keeps them under the record's address. The flat
// list follows gameObjects and their timelines in order; playAnim walks it with a running index
// and depends on that.
const std::vector<vAnimationTimeline>& vAnimator::Timelines(const vAnimationData& a) {
    auto [it, made] = animationTimelines.try_emplace(&a);
    if (made)
        for (const vAnimationGameObject& go : a.gameObjects)
            for (const vAnimationTimeline& t : go.timelines) it->second.push_back(Bind(t, go.name));
    return it->second;
}

const std::vector<vAnimationTimeline>& vAnimator::AlwaysTimelines(const vAnimationData& a) {
    auto [it, made] = animationAlwaysAnimateTimelines.try_emplace(&a);
    if (made)
        for (const vAnimationGameObject& go : a.gameObjects)
            if (animateAlways.count(go.name))
                for (const vAnimationTimeline& t : go.timelines) it->second.push_back(Bind(t, go.name));
    return it->second;
}

// Gives the rest values of the properties that `a` does not animate. With a timeline for
// body#Position and rest values for body#Position and body#Scale, just the scale is returned.
const std::vector<vAnimationInitialFrame>& vAnimator::InitialStates(const vAnimationData& a) {
    auto [it, made] = animationInitialStates.try_emplace(&a);
    if (made && data_) {
        std::set<std::string, std::less<>> animated;
        for (const vAnimationGameObject& go : a.gameObjects)
            for (const vAnimationTimeline& t : go.timelines) animated.insert(Key(go.name, t.type));
        for (const vAnimationInitialFrame& s : data_->initialState)
            if (!animated.count(Key(s.gameObjectName, s.type))) it->second.push_back(Bind(s));
    }
    return it->second;
}

// --- merged frames ---------------------------------------------------------------------

std::shared_ptr<vAnimatorCache::vAnimatorCachedAnimation> vAnimator::StoreFor(
    const std::shared_ptr<vAnimationData>& a) {
    // Without the cache the store is private, and the frames merged during play last only while
    // animBatched holds it.
    if (!useCache) return std::make_shared<vAnimatorCache::vAnimatorCachedAnimation>(a);
    const std::string name = animationCollection ? animationCollection->gameObject().name() : std::string();
    return vAnimatorCache::Instance()->GetBatchedAnimation(name, a);
}

// Merges a frame the first time it is asked for. Stored batches may be on show in several
// animators, so they must not be changed; updateBatchedMesh copies their arrays.
std::shared_ptr<const vAnimationBatch> vAnimator::getCachedBatch(const vAnimationData& a, int frame) {
    std::shared_ptr<const vAnimationBatch> batch = animBatched ? animBatched->GetBatchedFrame(frame) : nullptr;
    if (!batch) {
        batch = batchAnimation(a, frame);
        if (animBatched) animBatched->SetBatchedFrame(frame, batch);
    }
    return batch;
}

// Rest values go first, timelines after them. The nodes keep the pose of the last merge, perhaps
// from another animation, so a property this animation leaves alone must be put back to rest.
std::shared_ptr<const vAnimationBatch> vAnimator::batchAnimation(const vAnimationData& a, int frame) {
    for (const vAnimationInitialFrame& s : InitialStates(a))
        if (s.gameObjectObj && s.gameObjectVirtual) PoseNode(*s.gameObjectVirtual, s.type, FrameOf(s));
    for (const vAnimationTimeline& t : Timelines(a))
        if (t.gameObjectVirtual) PoseNode(*t.gameObjectVirtual, t.type, t.Frame(frame));
    return getBatchData();
}

// Merges the nodes as they are posed now. A node without a current sprite adds nothing, so the
// vertex count can differ between frames.
std::shared_ptr<vAnimationBatch> vAnimator::getBatchData() const {
    auto batch = std::make_shared<vAnimationBatch>();
    for (const vVirtualObject* node : sortedVirtualObjects) {
        SpriteBase* sprite = node->sprite.Get();
        if (!sprite) continue;
        const SpriteDefinition* def = sprite->CurrentSprite();
        if (!def) continue;
        const int base = static_cast<int>(batch->vertices.size());
        batch->uvs.insert(batch->uvs.end(), def->uvs.begin(), def->uvs.end());
        // Each sprite numbers its vertices from 0, so its indices move up by those already
        // present: after a sprite of 4 vertices, the next one's 0, 1, 2 become 4, 5, 6.
        for (int index : def->indices) batch->indices.push_back(index + base);
        // Up to the top node, whose placement is the mesh's own object's.
        Matrix4x4 m = TRS(node->position, node->rotation, node->scale);
        // Parents multiply from the left, nearest first: for a node under A under B the result is
        // B * A * node.
        for (const vVirtualObject* p = node->parent; p && p != virtualHierarchy.get(); p = p->parent)
            m = TRS(p->position, p->rotation, p->scale) * m;
        const Vector3 scale = sprite->scale();
        for (const Vector3& pos : def->positions) batch->vertices.push_back(MultiplyPoint(m, pos * scale));
    }
    batch->bounds = BoundsOf(batch->vertices);
    return batch;
}

// Blends positions in pairs, which needs equal vertex counts; with no origin or another count the
// target's positions are used as they are. UVs and indices come from the target, so a changed
// sprite switches at once instead of fading.
std::shared_ptr<vAnimationBatch> vAnimator::interpolateBatches(const vAnimationBatch* left,
                                                               const vAnimationBatch& right, float s) {
    auto out = std::make_shared<vAnimationBatch>();
    if (left && left->vertices.size() == right.vertices.size()) {
        const vEasing::EasingObject blend(vEasing::EaseType::linear, s);
        out->vertices.resize(right.vertices.size());
        for (size_t i = 0; i < right.vertices.size(); ++i) {
            const Vector3& a = left->vertices[i];
            const Vector3& b = right.vertices[i];
            out->vertices[i] =
                Vector3(blend.ease->GetValue(a.x, b.x, blend.val), blend.ease->GetValue(a.y, b.y, blend.val),
                        blend.ease->GetValue(a.z, b.z, blend.val));
        }
    } else {
        out->vertices = right.vertices;
    }
    out->uvs = right.uvs;
    out->indices = right.indices;
    out->bounds = BoundsOf(out->vertices);
    return out;
}

// Copies a batch into the animator's own mesh and remembers it in lastBatch, from which SetColor
// redraws and a later crossfade starts.
void vAnimator::updateBatchedMesh(const std::shared_ptr<const vAnimationBatch>& batch) {
    if (!batch) return;
    if (!batchMesh) batchMesh = std::make_shared<Mesh>();
    Mesh& mesh = *batchMesh;
    // Taken out before Clear so that it can be put back below. Testing its first entry is enough,
    // since this method writes one colour to the whole array.
    std::vector<Color32> kept = std::move(mesh.colors32);
    mesh.Clear();
    mesh.vertices = batch->vertices;
    mesh.uv = batch->uvs;
    mesh.triangles = batch->indices;
    const Color32 color = SpriteBase::ToVertexColor(meshColor, premultiplied_);
    // Same colour and vertex count: the array is reused, not rewritten.
    if (!kept.empty() && kept.size() == mesh.vertices.size() && kept.front() == color)
        mesh.colors32 = std::move(kept);
    else
        mesh.colors32.assign(mesh.vertices.size(), color);
    if (mesh.vertices.empty())
        mesh.RecalculateBounds();
    else
        mesh.SetBounds(batch->bounds);
    mesh.MarkChanged();
    if (MeshFilter* f = meshFilter.Get()) f->SetSharedMesh(batchMesh);
    lastBatch = batch;
}

// Serves as a crossfade's origin when no batch has been shown. Indices are left out because
// interpolateBatches reads only the positions of its left side.
std::shared_ptr<const vAnimationBatch> vAnimator::MeshAsBatch() const {
    MeshFilter* f = meshFilter.Get();
    if (!f || !f->sharedMesh()) return nullptr;
    auto batch = std::make_shared<vAnimationBatch>();
    batch->vertices = f->sharedMesh()->vertices;
    batch->uvs = f->sharedMesh()->uv;
    batch->bounds = BoundsOf(batch->vertices);
    return batch;
}

// --- playing ---------------------------------------------------------------------------

int vAnimator::FrameIndex(float seconds) const {
    // Rounds to the nearest frame, and a half to the even one in the default rounding mode: at 50
    // fps, 0.25 s is 12.5 and gives 12.
    return static_cast<int>(std::nearbyint(seconds * static_cast<float>(data_->fps)));
}

// Replaces what is playing and drops the queue. With an unknown name the current animation and the
// queue stay as they are.
void vAnimator::Play(std::string_view name, float crossfade, bool random) {
    Init();
    std::shared_ptr<vAnimationData> a = getAnimationByName(name);
    if (!a) return;
    playAnim(a, crossfade, random);
    queue.clear();
}

void vAnimator::PlayQueued(std::string name, float crossfade, bool random) {
    Init();
    queue.emplace_back(std::move(name), crossfade, random);
    UpdateStep();
}

void vAnimator::QueueCallback(std::function<void()> callback) {
    Init();
    queue.emplace_back(std::move(callback));
    UpdateStep();
}

// The last pose stays on show. The queue is emptied too, or the next UpdateStep could start its
// first item.
void vAnimator::Stop() {
    anim = nullptr;
    queue.clear();
}

void vAnimator::Pause() {
    if (anim) animPaused = true;
}

void vAnimator::Resume() {
    if (anim) animPaused = false;
}

// Moves the play time without drawing: 0.25 of a 2 s animation is 0.5 s. Sample then draws with a
// step of zero length.
void vAnimator::SetProgress(float value) {
    if (anim) animTime = Clamp01(value) * anim->length;
}

void vAnimator::Sample() {
    if (anim) processAnim(0);
}

void vAnimator::SetColor(const Color& color) {
    Init();
    meshColor = color;
    for (SpriteBase* s : gameObject().GetComponentsInChildren<SpriteBase>(false)) s->SetColor(color);
    // The merged mesh carries the colour in its vertices, so the last batch must be shown again.
    if (lastBatch) updateBatchedMesh(lastBatch);
}

void vAnimator::SetAlpha(float alpha) {
    SetColor(Color(1, 1, 1, alpha));
}

bool vAnimator::Contains(std::string_view name) const {
    return getAnimationByName(name) != nullptr;
}

float vAnimator::AnimationLength(std::string_view name) const {
    const auto a = getAnimationByName(name);
    return a ? a->length : 0.0f;
}

std::string vAnimator::CurrentAnimation() const {
    return anim ? anim->name : std::string();
}

bool vAnimator::Enabled() const {
    const auto* r = gameObject().GetComponent<MeshRenderer>();
    return r && r->enabled();
}

void vAnimator::SetRendererEnabled(bool on) {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

// Makes `a` current and resets the state of the previous run. current_ keeps the record alive,
// while the plain pointer `anim` doubles as the playing flag and turns null at the end.
void vAnimator::playAnim(const std::shared_ptr<vAnimationData>& a, float crossfade, bool randomPosition) {
    current_ = a;
    anim = a.get();
    animBatched = Batching() ? StoreFor(a) : nullptr;
    animAlwaysAnimateTimelines = &AlwaysTimelines(*a);
    animTime = 0;
    // A random start takes no crossfade, because a blend aims at a frame counted from time 0.
    if (randomPosition) {
        animTime = Utils::GetRandomFloat(0, 0.95f * a->length);
        crossfade = 0;
    } else if (a->crossfadeDisabled) {
        crossfade = 0;
    }
    // At most half the animation is spent blending: 0.8 s asked of a 1 s animation becomes 0.5 s.
    crossfade = std::clamp(crossfade, 0.0f, std::max(0.5f * a->length, 0.0f));
    animCrossfadeTime = animCrossfadeLeft = crossfade;
    animCrossfadeEnded = false;
    animRepeat = 0;
    animIsForward = true;
    // No real frame index is -1, so the first updateAnim outside a blend is sure to draw.
    animLastFrameIndex = -1;
    animPaused = false;
    // The previous animation's blend data must not leak into this one.
    crossfadeItems.clear();
    crossfadeOrigin.reset();

    // An object of the animation is missing below us: the animation is current but
    // shows nothing until its frames come (a crossfade then has nothing to start from).
    for (const vAnimationGameObject& go : a->gameObjects)
        if (!objectMapping.count(go.name)) return;

    if (crossfade > 0) {
        if (Batching()) crossfadeOrigin = lastBatch ? lastBatch : MeshAsBatch();
        // The play time runs on during the blend, so the blend aims at the frame due when it ends:
        // 0.2 s at 50 fps is frame 10.
        const int target = FrameIndex(animCrossfadeTime);
        std::set<std::string, std::less<>> noted;
        const std::vector<vAnimationTimeline>& timelines = Timelines(*a);
        size_t i = 0;
        for (const vAnimationGameObject& go : a->gameObjects) {
            // `i` must advance for skipped timelines too, to stay level with the flat list from
            // Timelines.
            for (size_t k = 0; k < go.timelines.size(); ++k, ++i) {
                const vAnimationTimeline& t = timelines[i];
                if (animateAlways.count(go.name) && t.gameObjectObj)
                    crossfadeItems.push_back(
                        {t.gameObjectObj, t.type, getFrameFromObject(*t.gameObjectObj, t.type), t.Frame(target)});
                noted.insert(Key(go.name, t.type));
            }
        }
        // Always animated objects also blend towards the rest values of properties this animation
        // leaves alone.
        for (const vAnimationInitialFrame& s : InitialStates(*a)) {
            const std::string key = Key(s.gameObjectName, s.type);
            if (animateAlways.count(s.gameObjectName) && !noted.count(key) && s.gameObjectObj)
                crossfadeItems.push_back(
                    {s.gameObjectObj, s.type, getFrameFromObject(*s.gameObjectObj, s.type), FrameOf(s)});
            noted.insert(key);
        }
    }
    processAnim(0);
}

// Moves the play time by dt and shows the result; `anim` must be set. Going forward, a time equal
// to the length still counts as inside. Ending sets `anim` to null, which lets UpdateStep take the
// next queued item.
void vAnimator::processAnim(float dt) {
    const float length = anim->length;
    if (animIsForward) {
        animTime += dt;
        if (animCrossfadeLeft > 0) {
            animCrossfadeLeft -= dt;
            if (animCrossfadeLeft <= 0) animCrossfadeEnded = true;
        }
        if (animTime <= length) {
            updateAnim();
            return;
        }
        // Wrapping subtracts the length: without one, the animation simply ends.
        const bool wraps = length > 0 && (anim->repeatMode == vAnimationData::RepeatMode::Forever ||
                                          anim->repeatMode == vAnimationData::RepeatMode::PingPong ||
                                          (anim->repeatMode == vAnimationData::RepeatMode::Twice && animRepeat == 0));
        if (!wraps) {
            animTime = length;
            updateAnim();
            anim = nullptr;
            return;
        }
        // Many lengths past the end (a length far below the frame time) the remainder
        // comes at once: subtracting would take that many steps, or never end once the
        // length is below the time's precision.
        if (animTime > 64.0f * length) animTime = std::fmod(animTime, length);
        while (animTime > length) animTime -= length;
        // The time is now the part past the end. At 1.1 s of a 1 s animation Forever goes on from
        // 0.1 s, while PingPong mirrors it to 0.9 s and runs backwards.
        switch (anim->repeatMode) {
            case vAnimationData::RepeatMode::PingPong:
                animTime = length - animTime;
                updateAnim();
                animIsForward = false;
                break;
            case vAnimationData::RepeatMode::Twice:
                // Makes the next crossing fail the `wraps` test, which ends the second run.
                animRepeat = 1;
                updateAnim();
                break;
            default:  // Forever
                updateAnim();
                break;
        }
        return;
    }
    animTime -= dt;
    if (animTime >= 0) {
        updateAnim();
        return;
    }
    // An overshoot below 0 is not carried over: the first frame is shown and the animation ends.
    animTime = 0;
    animIsForward = true;
    updateAnim();
    anim = nullptr;  // the backward pass of a PingPong ended
}

// While a blend runs, the picture depends on the crossfade clock alone; animLastFrameIndex stays
// -1, so the first step after it draws a frame.
void vAnimator::updateAnim() {
    if (animCrossfadeLeft > 0) {
        // Runs from 0 towards 1: with 0.15 s left of 0.2 s it is 0.25.
        const float s = (animCrossfadeTime - animCrossfadeLeft) / animCrossfadeTime;
        const int target = FrameIndex(animCrossfadeTime);
        if (Batching()) {
            std::shared_ptr<const vAnimationBatch> to = getCachedBatch(*anim, target);
            updateBatchedMesh(interpolateBatches(crossfadeOrigin.get(), *to, s));
        }
        for (const CrossfadeItem& item : crossfadeItems)
            if (GameObject* o = item.gameObject.Get())
                PoseObject(*o, item.type, interpolateFrames(item.type, item.frameFrom, item.frameTo, s), false);
        return;
    }
    if (animCrossfadeEnded) {
        animCrossfadeEnded = false;
        // Once after a blend, the rest values are set exactly. This comes before the timelines are
        // posed below, which overwrite the properties they animate.
        for (const vAnimationInitialFrame& s : animationAlwaysAnimateInitialStates)
            if (GameObject* o = s.gameObjectObj.Get()) PoseObject(*o, s.type, FrameOf(s), true);
    }
    const int i = FrameIndex(animTime);
    // Several updates can fall on one frame; merging and posing are skipped then.
    if (i == animLastFrameIndex) return;
    animLastFrameIndex = i;
    if (Batching()) updateBatchedMesh(getCachedBatch(*anim, i));
    if (animAlwaysAnimateTimelines)
        for (const vAnimationTimeline& t : *animAlwaysAnimateTimelines)
            if (GameObject* o = t.gameObjectObj.Get()) PoseObject(*o, t.type, t.Frame(i), false);
}

// An invisible batching animator returns before anything else, so its queue and play time stand
// still.
void vAnimator::UpdateStep() {
    if (!isVisible && Batching()) return;
    while (!anim && !queue.empty()) {
        // Taken out before it runs, because a callback may itself change the queue through Play or
        // Stop.
        QueueItem item = std::move(queue.front());
        queue.pop_front();
        if (item.callback) {
            item.callback();  // may start an animation, which ends the taking
            continue;
        }
        if (std::shared_ptr<vAnimationData> a = getAnimationByName(item.name)) {
            playAnim(a, item.crossfade, item.randomPosition);
            break;
        }
    }
    if (!anim || animPaused) return;
    const auto* renderer = gameObject().GetComponent<MeshRenderer>();
    // A merged mesh advances only while its renderer is visible; unbatched objects advance
    // regardless.
    if ((renderer && renderer->isVisible()) || !Batching()) processAnim(Time::deltaTime());
}

// --- values ----------------------------------------------------------------------------

vAnimationBakedFrame vAnimator::interpolateFrames(TimelineType type, const vAnimationBakedFrame& from,
                                                  const vAnimationBakedFrame& to, float s) {
    s = Clamp01(s);
    vAnimationBakedFrame out;
    switch (type) {
        case TimelineType::Position:
        case TimelineType::Scale: {
            const vEasing::EasingObject blend(vEasing::EaseType::linear, s);
            out.vec3 = Vector3(blend.Get(from.vec3.x, to.vec3.x), blend.Get(from.vec3.y, to.vec3.y),
                               blend.Get(from.vec3.z, to.vec3.z));
            break;
        }
        case TimelineType::Rotation:
            // Blended as quaternions: mixing 350 and 10 degrees as plain numbers would swing
            // through 180. The result goes back to Euler angles because frames store those.
            out.vec3 = EulerAngles(Slerp(QuaternionEuler(from.vec3), QuaternionEuler(to.vec3), s));
            break;
        case TimelineType::SpriteName:
            // Names cannot be mixed, so the target's sprite shows from the start of the blend.
            out.str = to.str;
            break;
    }
    return out;
}

vAnimationBakedFrame vAnimator::getFrameFromObject(GameObject& o, TimelineType type) {
    vAnimationBakedFrame f;
    switch (type) {
        case TimelineType::Position:
            f.vec3 = o.transform().localPosition();
            break;
        case TimelineType::Scale:
            f.vec3 = o.transform().localScale();
            break;
        case TimelineType::Rotation:
            f.vec3 = o.transform().localEulerAngles();
            break;
        case TimelineType::SpriteName:
            if (const SpriteBase* s = o.GetComponent<SpriteBase>()) f.str = s->GetSpriteNameById(s->spriteId());
            break;
    }
    return f;
}

// Applies one value to a real object. An empty sprite name keeps the present sprite; `rebuild`
// also forces its build, which updateAnim asks for with rest values after a blend.
void vAnimator::PoseObject(GameObject& o, TimelineType type, const vAnimationBakedFrame& f, bool rebuild) {
    switch (type) {
        case TimelineType::Position:
            o.transform().SetLocalPosition(f.vec3);
            break;
        case TimelineType::Scale:
            o.transform().SetLocalScale(f.vec3);
            break;
        case TimelineType::Rotation:
            o.transform().SetLocalRotation(QuaternionEuler(f.vec3));
            break;
        case TimelineType::SpriteName:
            if (SpriteBase* s = o.GetComponent<SpriteBase>(); s && !f.str.empty()) {
                s->SetSprite(f.str);
                if (rebuild) s->ForceBuild();
            }
            break;
    }
}

// Poses a mirror node for getBatchData to read. Only a sprite name reaches a real component; the
// placement stays in the node.
void vAnimator::PoseNode(vVirtualObject& node, TimelineType type, const vAnimationBakedFrame& f) {
    switch (type) {
        case TimelineType::Position:
            node.position = f.vec3;
            break;
        case TimelineType::Scale:
            node.scale = f.vec3;
            break;
        case TimelineType::Rotation:
            node.rotation = QuaternionEuler(f.vec3);
            break;
        case TimelineType::SpriteName:
            // The hidden real sprite takes the name too: the merge reads its current sprite.
            if (SpriteBase* s = node.sprite.Get(); s && !f.str.empty()) s->SetSprite(f.str);
            break;
    }
}

}  // namespace mz
