#pragma once
// Base of the pieces' views (MatchableScript, GenericObjectScript): the view's main
// sprite, the piece that owns the view, and the piece's timed removal. The removal
// counts down only in views whose per-frame step runs onUpdate.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class MainObject;
class SpriteBase;
class vAnimator;

class MainObjectScript : public Component {
public:
    // Seconds of the shrink that removes a piece.
    static constexpr float DESTROY_ANIM_TIME = 0.2f;

    // The view's main sprite (parameter "tileSprite": the path of its object).
    Ref<SpriteBase> tileSprite;
    std::weak_ptr<MainObject> mainObject;
    bool destroyScheduled = false;
    float destroyIn = 0;  // seconds

    // Stores the piece and runs onInit (before the view's own Start).
    void Init(std::shared_ptr<MainObject> piece);
    virtual void onInit() {}

    // A delay <= 0 starts the removal now.
    void ScheduleDestroy(float delay);
    // The scheduled removal's countdown; views call it from their per-frame step.
    void onUpdate();
    // Shrinks the piece's container away and destroys it.
    void Remove();
    // The view's own object, at once.
    void Destroy();
    void Scale(float s);

    // Receivers: "vtuObjectPosition" (2D), "vtuObjectPosition3" (3D), "vtcDefaultState",
    // "vtcDropState".
    void vtuObjectPosition(const Vector2& v);
    void vtuObjectPosition3(const Vector3& v);
    void vtcDefaultState() {}
    void vtcDropState();
    const MessageTable* GetMessageTable() const override;

    void Load(const ComponentParams& params) override;

protected:
    MainObjectScript() = default;
    MainObjectScript(const MainObjectScript& o) : Component(o), tileSprite(o.tileSprite), paths_(o.paths_) {}
    void Awake() override;
    void RemapReferences(const CloneMap& map) override;
    // The keyframe animator (on the object at "animator", else this one) and the
    // selection marker (at "selectedSprite") of a view, where neither the scene nor a
    // clone has set them.
    void ResolveAnimatorAndMarker(Ref<vAnimator>& animator, Ref<SpriteBase>& marker);

private:
    ScenePaths paths_;
};

}  // namespace mz
