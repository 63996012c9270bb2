#pragma once
// The world: scenes and their objects, the frame loop and the frame clock.
//
// One call to Step() advances everything by one frame, in this order:
//   1. time       the frame clock moves on by the frame time
//   2. input      queued platform events become this frame's touches and keys
//   3. loads      background scene loads asked for earlier complete (isDone)
//   4. start      components enabled since the last start phase get Start()
//   5. update     Update() of every started, enabled component on an active object
//   6. late       LateUpdate() likewise
//   7. destroy    deferred destruction takes effect (OnDisable, OnDestroy, handles
//                 go null), then memory of everything destroyed this frame is freed
//   8. render     the render hook draws the frame (none headless)
//   9. save       preferences the frame asked to save (Preferences::SaveLater) are
//                 written, once, whatever number of changes the frame made
// Destruction is flushed last among the game's phases because the earlier phases may
// still hold the objects. Update and LateUpdate walk a snapshot taken at the start of
// the phase in hierarchy order: what is added during the phase waits for the next frame,
// what is disabled or destroyed during it is skipped.
//
// Main thread only. The world that was constructed last (and not yet destroyed) is
// the current one; game code reaches it through World::Current().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace mz {

class Template;
struct NodeDesc;

struct WorldOptions {
    // A stepped clock: real time moves only by Step()'s frame time and AdvanceRealTime.
    bool steppedClock = false;
    int screenWidth = 720;  // pixels
    int screenHeight = 1280;
    // Dots per inch of the display; 0 when the platform does not report it.
    float screenDpi = 0.0f;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- frame loop ---
    // `quitFollows`: the caller quits the world right after this step (the last of a given
    // number of frames), so the frame's save of the preferences is left to Quit's, which
    // holds it too: one save instead of two in a row.
    void Step(float frameSeconds, bool quitFollows = false);
    void SetRenderHook(std::function<void(World&)> hook) { renderHook_ = std::move(hook); }

    // --- frame clock (see Time.h) ---
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const;
    // The same in double precision, for measuring short spans late in a long run.
    double realtimeSinceStartupPrecise() const;
    int frameCount() const { return frameCount_; }
    // Changes whenever a walk of the objects could find more or find them in another order
    // (objects and components switched on, objects attached or detached, scenes added or
    // removed); unique to this world, so a walk kept with its value is current while it holds.
    std::uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }
    // Stepped clock only: time passing outside the frame (slow work in tests).
    void AdvanceRealTime(double seconds) { steppedRealTime_ += seconds; }
    // Frames per second the clock is fixed to while capturing (0: off). The shell then
    // steps 1 / rate seconds per frame however long a frame takes.
    int captureFramerate() const { return captureFramerate_; }
    void SetCaptureFramerate(int fps) { captureFramerate_ = fps < 0 ? 0 : fps; }
    // The frame time the shell should pass to Step for a measured wall-clock frame.
    float FrameTimeFor(float measuredSeconds) const {
        return captureFramerate_ > 0 ? 1.0f / static_cast<float>(captureFramerate_) : measuredSeconds;
    }

    InputState& input() { return input_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    float screenDpi() const { return screenDpi_; }
    void SetScreenDpi(float dpi) { screenDpi_ = dpi > 0 ? dpi : 0.0f; }

    // --- objects ---
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred: takes effect at the next destroy phase (the end of this frame).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Takes the object or component out of the world now (callbacks run, handles go
    // null); its memory is freed at the end of the frame, so a caller still on its
    // stack is safe.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Moves a root object to the scene that survives single scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Active objects only. "/A/B" starts at a root named A; "A/B" at any object named
    // A (breadth first over all scenes); "A" is any active object named A.
    GameObject* Find(std::string_view path) const;
    // Root objects of every scene, the persistent scene first; inactive included.
    std::vector<GameObject*> RootObjects() const;
    // Where an object stands in the hierarchy order (persistent scene first, scenes in
    // load order, roots in order, depth first): its root's place among RootObjects(),
    // then its sibling index at each level. Keys compare as that order.
    std::vector<int> HierarchyKey(const GameObject& object) const;

    // Instances of a template (parented under `parent`, or at the active scene's root).
    // Null with an error logged when a component fails to read its data.
    GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    // A copy of a live object and its hierarchy (components without Clone() are left out).
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // --- scenes ---
    // Loads assets/scenes/<name>.json now. Single mode first destroys every object of
    // the loaded scenes except the persistent one. False (logged) when the file is
    // missing or bad; the world is then unchanged. A stop request (StopRequest) while
    // the objects are built gives the load up: false, not logged, lastLoadStopped().
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool lastLoadStopped() const { return loadStopped_; }
    // What LoadScene would refuse, without changing the world: the file is read and every
    // component made and loaded as the load would (templates included), on no object,
    // then let go unawoken. False with `error` naming the file and node, or when a stop
    // request gave the check up (lastLoadStopped()). The parsed files stay cached for the
    // load that follows.
    bool CheckScene(std::string_view name, std::string& error);
    // Loads in the background: the scene appears and isDone turns true at the load
    // phase of the next frame (a load given up for a stop request stays not done).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* GetScene(std::string_view name) const;
    Scene& persistentScene() { return *persistent_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    const std::string& lastError() const { return lastError_; }

    // --- application ---
    // A pause, and a loss of focus, also write the preferences' pending save at once:
    // the process may not come back.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    // OnApplicationQuit on every component, then every object is destroyed and the
    // preferences' pending save is written. The objects' memory goes at once only when
    // no frame or component callback is running; else at the end of the frame (or with
    // the world).
    void Quit();
    bool isQuitting() const { return quitting_; }

    // Components still waiting for their Start (for tests and tools).
    size_t pendingStartCount() const { return pendingStart_.size(); }

private:
    friend class GameObject;
    friend class Component;

    void RunStartPhase();
    void RunUpdatePhase(bool late);
    void RunDestroyPhase();
    void RunLoadPhase();
    void CollectUpdatable(GameObject& object);
    template <class F>
    void ForEachComponent(F&& f);

    // Activation bookkeeping (GameObject and Component call these).
    void RefreshActive(GameObject& object);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void AttachRoot(std::unique_ptr<GameObject> object, Scene& scene);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void DestroyTree(GameObject& object);
    // Moves the destroyed roots of every scene to the graveyard, keeping the others' order.
    void SweepDestroyedRoots();

    // `templateDepth`: templates instanced on the way here; `level`: the object's level in
    // the tree being built, 1 for its top. With `checkOnly` (CheckScene) no game object is
    // made (each takes its instance id unused, so later ids stay what a load's would be)
    // and each component goes as soon as it is made and loaded (a component's loading reads
    // its own parameters and the shared files, never another component), so the next one
    // is made in the memory it leaves; null is returned. What it refuses is the same.
    std::unique_ptr<GameObject> Build(const NodeDesc& node, const Template& file, int templateDepth, int level,
                                      bool checkOnly = false);
    GameObject* Attach(std::unique_ptr<GameObject> built, GameObject* parent);
    bool LoadSceneNow(std::string_view name, LoadSceneMode mode);

    World* previous_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;

    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    // Scenes unloaded while one of their roots was still on its way out (a load asked
    // for from its OnDestroy): freed with the objects.
    std::vector<std::unique_ptr<Scene>> graveyardScenes_;
    void FreeGraveyard();
    std::vector<Component*> updateSnapshot_;
    // Counts changes that can add to a walk's snapshot or reorder it (objects and
    // components switched on, objects attached or detached, scenes added or removed).
    std::uint64_t hierarchyEpoch_ = 0;
    std::uint64_t snapshotEpoch_ = 0;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::function<void(World&)> renderHook_;
    InputState input_;
    int screenWidth_, screenHeight_;
    float screenDpi_;

    bool steppedClock_;
    double steppedRealTime_ = 0;
    double realStart_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    int frameCount_ = 0;
    int captureFramerate_ = 0;
    bool inStep_ = false;
    // Component callbacks on the stack (outside a frame too: SendMessage, pause, an
    // Awake from AddComponent). While any runs, nothing destroyed is freed.
    int callbackDepth_ = 0;
    struct CallbackScope {
        explicit CallbackScope(World& w) : world(w) { ++world.callbackDepth_; }
        ~CallbackScope() { --world.callbackDepth_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
        World& world;
    };
    bool quitting_ = false;
    std::string lastError_;
    // A scene's objects are being built; a stop request then ends the build (LoadStopped).
    bool buildingScene_ = false;
    bool loadStopped_ = false;
    struct LoadStopped {};
};

}  // namespace mz
