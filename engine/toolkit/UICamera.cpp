/*
 * Turns touches and mouse motion into calls on UI items and scrollable areas. In each frame the
 * leader's Update runs Process, which matches touches to stored pointers by finger id and passes
 * them to Begin, Move or End, then lets Hover handle the mouse. Raycast and ItemAt answer what
 * lies under a screen point for all of these. Handlers run in the middle of this work and may
 * destroy or disable items, so state is stored before events are fired and references are tested
 * again between calls.
 */
#include "engine/toolkit/UICamera.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Collider.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UIScrollableArea.h"

namespace mz {
namespace {

// UI cameras of active, enabled cameras, by decreasing depth.
std::vector<UICamera*> UICameras() {
    std::vector<UICamera*> out;
    for (Camera* c : Camera::AllCameras())
        if (auto* ui = c->gameObject().GetComponent<UICamera>(); ui && ui->isActiveAndEnabled()) out.push_back(ui);
    std::reverse(out.begin(), out.end());
    return out;
}

// Whether every scrollable area above the object shows the point.
bool InsideClips(const GameObject& o, const Vector3& worldPoint) {
    // The walk starts at the parent, so an area does not clip a collider on its own object.
    // Disabled areas clip nothing.
    for (const GameObject* p = o.parent(); p; p = p->parent())
        for (const UIScrollableArea* area : p->GetComponents<UIScrollableArea>())
            if (area->isActiveAndEnabled() && !area->ClipContains(worldPoint)) return false;
    return true;
}

// A collider's place in hierarchy order: its object's, then its place among the
// object's components.
std::vector<int> DrawOrderKey(const World& world, const Collider& c) {
    // Two colliders on one object share the hierarchy part, so the component index settles it:
    // index 3 sorts after index 1 and counts as in front.
    std::vector<int> key = world.HierarchyKey(c.gameObject());
    const auto& components = c.gameObject().components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &c) key.push_back(static_cast<int>(i));
    return key;
}

}  // namespace

Camera* UICamera::camera() const {
    return gameObject().GetComponent<Camera>();
}

UICamera* UICamera::Leader() {
    const std::vector<UICamera*> cams = UICameras();
    return cams.empty() ? nullptr : cams.front();
}

float UICamera::DeltaTime() {
    return World::HasCurrent() ? World::Current().unscaledDeltaTime() : 0.0f;
}

// Leaves hit untouched when it returns false, so Raycast can go on to the next camera with the
// same Hit.
bool UICamera::RaycastThis(const Vector2& screenPoint, Hit& hit) const {
    const Camera* cam = camera();
    if (!cam) return false;
    const float px = static_cast<float>(cam->pixelWidth()), py = static_cast<float>(cam->pixelHeight());
    // The camera's rect holds fractions: with pixelWidth 800, x 0.5 and width 0.5 cover pixels 400
    // to 800.
    const Rect viewport{cam->rect.x * px, cam->rect.y * py, cam->rect.width * px, cam->rect.height * py};
    if (!viewport.Contains(screenPoint)) return false;
    const Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const float cameraZ = cam->gameObject().transform().position().z;
    const World& here = gameObject().world();
    Collider* best = nullptr;
    float bestZ = 0;
    std::vector<int> bestKey;  // the best's place in the hierarchy, once a tie needs it
    for (Collider* c : Collider::Enabled()) {
        if (&c->gameObject().world() != &here || !c->isActiveAndEnabled() || !cam->Sees(c->gameObject().layer()))
            continue;
        const float z = c->WorldZ();
        // The cheap depth test comes before the shape and clip tests. With a best z of 2, a
        // collider at 3 is skipped, while another at 2 goes on to the tie below.
        if (z < cameraZ || (best && z > bestZ)) continue;
        if (!c->HitTest(world) || !InsideClips(c->gameObject(), world)) continue;
        // Of equal z, the later in hierarchy order is drawn later, so it is in front.
        if (best && z == bestZ) {
            // Keys are built only when a tie occurs, and the winner's is kept for further ties at
            // the same z.
            if (bestKey.empty()) bestKey = DrawOrderKey(here, *best);
            std::vector<int> key = DrawOrderKey(here, *c);
            if (key < bestKey) continue;
            bestKey = std::move(key);
        } else {
            // A nearer collider has won without a tie, so a key left from the former best must not
            // be compared with later ones.
            bestKey.clear();
        }
        best = c;
        bestZ = z;
    }
    if (!best) return false;
    hit.collider = best;
    hit.item = best->gameObject().GetComponent<UIItem>();
    hit.worldPoint = {world.x, world.y, bestZ};
    hit.camera = const_cast<UICamera*>(this);
    return true;
}

bool UICamera::Raycast(const Vector2& screenPoint, Hit& hit) {
    for (UICamera* cam : UICameras())
        if (cam->RaycastThis(screenPoint, hit)) return true;
    hit = Hit();
    return false;
}

UIItem* UICamera::ItemAt(const Vector2& screenPoint) {
    Hit hit;
    if (!Raycast(screenPoint, hit)) return nullptr;
    UIItem* item = hit.item.Get();
    return item && item->isActiveAndEnabled() ? item : nullptr;
}

// Begin writes the hit on the camera running Process, so the leader's copy is the one to read. The
// static empty Hit gives the returned reference something to point to when there is no leader.
const UICamera::Hit& UICamera::lastHit() {
    static const Hit none;
    UICamera* leader = Leader();
    return leader ? leader->lastHit_ : none;
}

UIItem* UICamera::hoveredItem() {
    UICamera* leader = Leader();
    return leader ? leader->hover_.Get() : nullptr;
}

void UICamera::Update() {
    if (Leader() == this) Process();
}

Vector3 UICamera::WorldPoint(const Pointer& p, const Vector2& screenPoint) const {
    // A held pointer keeps using the camera it was pressed through, so its world points stay
    // comparable even where another camera lies under it now. A press that hit nothing falls back
    // to this camera.
    const UICamera* through = p.camera ? p.camera.Get() : this;
    const Camera* cam = through->camera();
    return cam ? cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}) : Vector3(screenPoint, 0.0f);
}

void UICamera::Process() {
    World& world = gameObject().world();
    if (processedFrame_ == world.frameCount()) return;
    // Every UI camera counts this frame as done: a handler that switches this camera off
    // makes another the leader, which must not take the same touches again.
    for (UICamera* cam : UICameras()) cam->processedFrame_ = world.frameCount();
    processedFrame_ = world.frameCount();
    // A copy: event receivers may change what the world holds, never this frame's touches.
    const std::vector<Touch> touches = world.input().touches();
    for (const Touch& t : touches) {
        auto it =
            std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.finger == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it != pointers_.end()) {  // its up was lost: finish the old press first
                // The entry is copied and removed before End runs handlers, so the old press is
                // already gone from the list when they are called. Passing true for canceled keeps
                // this press from ending in a Click.
                Pointer old = *it;
                pointers_.erase(it);
                End(old, t.position, true);
            }
            Begin(t.fingerId, t.position);
            continue;
        }
        // A touch whose beginning this camera did not handle is ignored until it begins anew.
        if (it == pointers_.end()) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Pointer p = *it;
            pointers_.erase(it);
            End(p, t.position, t.phase == TouchPhase::Canceled);
        } else {
            // Move works on a copy because its handlers may alter the list and leave the iterator
            // invalid. The entry is looked up again before the result is written back.
            Pointer p = *it;
            Move(p, t.position);
            auto again = std::find_if(pointers_.begin(), pointers_.end(),
                                      [&](const Pointer& q) { return q.finger == p.finger; });
            if (again != pointers_.end()) *again = p;
        }
    }
    // Pointers whose touch is gone without an end (a cleared input) are dropped.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [&](const Pointer& p) {
                                       return std::none_of(touches.begin(), touches.end(),
                                                           [&](const Touch& t) { return t.fingerId == p.finger; });
                                   }),
                    pointers_.end());
    Hover();
}

void UICamera::Begin(int finger, const Vector2& position) {
    Hit hit;
    Raycast(position, hit);
    // Stored before the item is called, so its handlers can already read lastHit. A miss stores an
    // empty hit.
    lastHit_ = hit;
    Pointer p;
    p.finger = finger;
    p.start = position;
    p.camera = hit.camera;
    if (Collider* c = hit.collider.Get()) {
        GameObject* o = &c->gameObject();
        UIItem* item = hit.item.Get();
        if (item && item->isActiveAndEnabled()) p.item = item;
        // Finds the nearest enabled area, starting at the hit object itself. It runs even without
        // an enabled item, so a plain collider can start a scroll. An area that is itself the
        // pressed item is passed over in favour of one further out.
        for (GameObject* at = o; at && !p.area; at = at->parent())
            if (auto* area = at->GetComponent<UIScrollableArea>(); area && area->isActiveAndEnabled() && area != item)
                p.area = area;
    }
    pointers_.push_back(p);
    if (UIItem* item = p.item.Get()) {
        item->OnPointerDown(hit.worldPoint);
        if (Ref<UIItem>(item)) item->Fire(UIItemEvent::Press);
    }
}

// The order of the tests decides who owns the pointer: a running scroll first, then an item that
// takes drags, then an area once the threshold is passed, and last the plain press with its on and
// off tracking.
void UICamera::Move(Pointer& p, const Vector2& position) {
    const Vector3 world = WorldPoint(p, position);
    if (p.scrolling) {
        if (UIScrollableArea* area = p.area.Get()) area->DragTo(world);
        return;
    }
    UIItem* item = p.item.Get();
    if (item && !item->isActiveAndEnabled()) {  // disabled while held: it hears no more
        p.item = nullptr;
        item = nullptr;
    }
    if (item && item->TakesDrag()) {
        item->OnPointerDrag(world);
        return;
    }
    // Measured in a straight line from the press and strictly greater: with a threshold of 8 and a
    // start at (100, 100), (108, 100) is still a press and (109, 100) starts the scroll.
    if (UIScrollableArea* area = p.area.Get(); area && glm::length(position - p.start) > dragThreshold) {
        p.scrolling = true;
        p.item = nullptr;
        // The drag begins at the press position, not the current one, so the area also receives
        // the distance used up in crossing the threshold.
        area->BeginDrag(WorldPoint(p, p.start));
        area->DragTo(world);
        if (item) {
            Ref<UIItem> ref(item);
            // An item the pointer had already slid off got its Up then, so it gets only Release
            // here.
            if (p.over) item->Fire(UIItemEvent::Up);
            if (ref) item->Fire(UIItemEvent::Release);
        }
        return;
    }
    if (!item) return;
    // This is a full hit test, so another collider in front of the item counts as having left it.
    const bool over = ItemAt(position) == item;
    if (over == p.over) return;
    p.over = over;
    item->Fire(over ? UIItemEvent::Press : UIItemEvent::Up);
}

void UICamera::End(Pointer& p, const Vector2& position, bool canceled) {
    const Vector3 world = WorldPoint(p, position);
    if (p.scrolling) {
        if (UIScrollableArea* area = p.area.Get()) {
            area->DragTo(world);
            area->EndDrag();
        }
        return;
    }
    // Tested before each later step, since any handler along the way may destroy the item.
    Ref<UIItem> ref = p.item;
    UIItem* item = ref.Get();
    if (!item || !item->isActiveAndEnabled()) return;
    if (item->TakesDrag()) item->OnPointerDrag(world);
    if (ref) item->OnPointerUp(world);
    // Decided before Up and Release are fired, so a handler that moves the item does not cost it
    // the Click. One that disables it does, through the check on the Click line.
    const bool over = ref && ItemAt(position) == item;
    // p.over is the state as of the last Move. Items that take drags return from Move before it is
    // updated, so they get Up wherever they are let go.
    if (ref && p.over) item->Fire(UIItemEvent::Up);
    if (ref) item->Fire(UIItemEvent::Release);
    if (ref && over && !canceled && item->isActiveAndEnabled()) item->Fire(UIItemEvent::Click);
}

void UICamera::Hover() {
    if (!mouseHover) return;
    const InputState& input = gameObject().world().input();
    const Vector2 mouse = input.mousePosition();
    // Only motion with no touch down is the mouse hovering: a touch moves the same pointer,
    // and where a finger lifted is no hover.
    const bool touching = !input.touches().empty();
    // The first reading only sets the starting position; without mouseSeen_, a mouse resting
    // anywhere but (0, 0) would count as moved.
    const bool moved = mouseSeen_ && mouse != lastMouse_;
    mouseSeen_ = true;
    lastMouse_ = mouse;
    if (touching || !moved) {
        if (UIItem* h = hover_.Get(); h && !h->isActiveAndEnabled()) hover_ = nullptr;
        return;
    }
    UIItem* now = ItemAt(mouse);
    UIItem* before = hover_.Get();
    // An item disabled while hovered gets no Out, as its OnDisable has already cleared the flag.
    if (before && !before->isActiveAndEnabled()) before = nullptr;
    // Set before the events, so handlers asking for hoveredItem get the new item. The reference
    // below covers an Out handler that destroys it.
    hover_ = now;
    if (now == before) return;
    Ref<UIItem> nowRef(now);
    if (before) before->Fire(UIItemEvent::Out);
    if (UIItem* n = nowRef.Get()) n->Fire(UIItemEvent::Over);
}

void UICamera::Load(const ComponentParams& params) {
    dragThreshold = params.Float("dragThreshold", dragThreshold);
    mouseHover = params.Bool("mouseHover", mouseHover);
}

}  // namespace mz
