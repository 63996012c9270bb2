/*
 * Moves one value from a start to an end over a set time and delivers it to the target object by
 * message name. Init copies the parameters, picks the easing and sends the first value before
 * AddTween returns; after that Update calls DoStep each frame, which advances the clock, sends
 * CurrentValue and, on the last step, sends the completion message and then calls the callback.
 * The class is also a receiver: its vtu methods apply a value and its vtc methods act on
 * completion, both reached through GetMessageTable. The done_ flag keeps a finished or dropped
 * tween idle until its deferred destruction.
 */
#include "animation/vTween.h"

#include <cmath>
#include <exception>

#include "animation/BSplines.h"
#include "animation/vQueue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

// Nearest integer, halves to even, kept inside the 32-bit range.
int RoundToInt(float v) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const float r = std::nearbyint(v);
    // Written as a negated comparison so that NaN lands here too; it gives 0, while values at or
    // below the lower limit give INT32_MIN.
    if (!(r > -2147483648.0f)) return r != r ? 0 : INT32_MIN;
    // INT32_MAX has no exact float, so the test is against 2^31; casting a value that large to int
    // would be undefined.
    if (r >= 2147483648.0f) return INT32_MAX;
    return static_cast<int>(r);
}

}  // namespace

void vTween::AddTween(GameObject* target, const vTweenParams& param) {
    if (!target) return;
    target->AddComponent<vTween>()->Init(param);
}

void vTween::Stop(GameObject* target) {
    if (!target) return;
    for (vTween* t : target->GetComponents<vTween>()) target->world().DestroyImmediate(t);
}

// Stops just the tweens whose update message equals the given name, so a fade can be ended while a
// move on the same object goes on.
void vTween::Stop(GameObject* target, std::string_view update) {
    if (!target) return;
    for (vTween* t : target->GetComponents<vTween>())
        if (t->updateMethod == update) target->world().DestroyImmediate(t);
}

void vTween::AnimateFloat(GameObject* target, std::string method, float fromVal, float toVal, float time) {
    AddTween(target, vTweenParams::BuildF(fromVal, toVal, time, vEasing::EaseType::linear, std::move(method)));
}

// The receiver gets floats, not ints, so the method named must take a float. Integers beyond
// 16777216 in size may lose their last digits in the conversion.
void vTween::AnimateIntAsFloat(GameObject* target, std::string method, int fromVal, int toVal, float time) {
    AnimateFloat(target, std::move(method), static_cast<float>(fromVal), static_cast<float>(toVal), time);
}

// A tween that cannot start is dropped: no value, no completion, no callback. Bad
// parameters go to the debug log, so a forgotten completion can be traced; a first
// value that throws (the target's own code failing) is a warning, once per cause.
void vTween::Init(const vTweenParams& param) {
    currentTime = 0;
    endTime = param.pTime;
    updateMethod = param.pUpdate;
    completeMethod = param.pComplete;
    completeFunction = param.pCompleteFunction;
    // Sets done_ as well as asking for destruction: the component outlives this call, and an
    // Update in between could otherwise use an ease that was never created.
    const auto drop = [this](std::string_view why, bool failure = false) {
        const std::string line = "vTween on '" + gameObject().HierarchyPath() + "' (update '" + updateMethod +
                                 "', complete '" + completeMethod + "') dropped: " + std::string(why);
        if (failure)
            Log::WarningOnce(line, line);
        else
            Utils::DebugLog(line);
        done_ = true;
        gameObject().world().Destroy(this);
    };
    // The negated test rejects NaN along with zero and negative times. CurrentValue divides by
    // endTime and relies on this.
    if (!(param.pTime > 0)) return drop("Invalid time");
    valType = param.pType;
    switch (valType) {
        case vTweenParams::ValueType::Int:
            pFromInt = param.pFromInt;
            pToInt = param.pToInt;
            break;
        case vTweenParams::ValueType::Float:
            pFromFloat = param.pFromFloat;
            pToFloat = param.pToFloat;
            break;
        case vTweenParams::ValueType::Vect2:
            pFromVect2 = param.pFromVect2;
            pToVect2 = param.pToVect2;
            break;
        case vTweenParams::ValueType::Vect3:
            pFromVect3 = param.pFromVect3;
            pToVect3 = param.pToVect3;
            break;
        case vTweenParams::ValueType::Bspline3: {
            // pToBspline3 serves as the number of samples per control point: 10 with 4 points asks
            // for 40 samples.
            const int samples = param.pToBspline3 * static_cast<int>(param.pFromBspline3.size());
            std::vector<Vector3> points = BSplines::bspline3d(3, param.pFromBspline3, samples);
            // A path needs a line to walk along.
            if (points.size() < 2) return drop("a path needs at least two points");
            splineAccess = std::make_unique<BSplineAccess>(points);
            break;
        }
        case vTweenParams::ValueType::Color:
            pFromColor = param.pFromColor;
            pToColor = param.pToColor;
            break;
        default:
            return drop("Invalid data type; has to be one of int, float, Vector2, Vector3, Vector4");
    }
    // Has to be set before the first DoStep, as CurrentValue uses it for every value type.
    ease = vEasing::GetEasingMethod(param.pEase, param.pEaseInverse);
    try {
        // Sends the value at time 0 without advancing the clock. Since endTime is above 0, this
        // call cannot reach completion.
        DoStep(false);
    } catch (const std::exception& e) {
        drop(std::string("the first value failed: ") + e.what(), true);
    } catch (...) {
        drop("the first value failed", true);
    }
}

void vTween::Update() {
    if (done_) return;
    DoStep(true);
}

// Works out the value for the current time, in the type chosen by valType. DoStep caps currentTime
// at endTime, so the last fraction is exactly 1. A linear tween from 0 to 10 that is 0.5 s into 2
// s has t = 0.25 and gives 2.5 as a float, but 2 as an int after rounding.
MessageArg vTween::CurrentValue() const {
    const float t = currentTime / endTime;
    switch (valType) {
        case vTweenParams::ValueType::Int:
            return RoundToInt(ease->GetValue(static_cast<float>(pFromInt), static_cast<float>(pToInt), t));
        case vTweenParams::ValueType::Float:
            return ease->GetValue(pFromFloat, pToFloat, t);
        case vTweenParams::ValueType::Vect2:
            return Vector2(ease->GetValue(pFromVect2.x, pToVect2.x, t), ease->GetValue(pFromVect2.y, pToVect2.y, t));
        case vTweenParams::ValueType::Vect3:
            return Vector3(ease->GetValue(pFromVect3.x, pToVect3.x, t), ease->GetValue(pFromVect3.y, pToVect3.y, t),
                           ease->GetValue(pFromVect3.z, pToVect3.z, t));
        case vTweenParams::ValueType::Bspline3:
            // The eased fraction is the position along the path, so the curve shapes the speed of
            // travel and not the route.
            return splineAccess->access(ease->GetValue(0.0f, 1.0f, t));
        case vTweenParams::ValueType::Color: {
            // Clamped, so an overshooting ease never passes the end colour; at 1 the end
            // colour itself (the blend may round off it).
            const float u = ease->GetValue(0.0f, 1.0f, t);
            return u >= 1.0f ? pToColor : Color::Lerp(pFromColor, pToColor, u);
        }
    }
    // Not reached by a running tween, because Init drops types that the switch does not handle.
    return {};
}

// Sends one value and, once the time is up, finishes the tween. Init passes false to send the
// start value; Update passes true.
void vTween::DoStep(bool advance) {
    if (advance) currentTime += Time::deltaTime();
    bool final = false;
    if (currentTime >= endTime) {
        // Overshoot is cut off: at 0.98 of 1 s, a frame of 0.05 gives 1.03, which becomes 1, so
        // the last value sent is the curve's value at its end.
        currentTime = endTime;
        final = true;
        // Set before anything is sent, so if a receiver throws on the last step, that step is not
        // run again.
        done_ = true;
        gameObject().world().Destroy(this);  // takes effect at the end of the frame
    }
    // Our object may be destroyed during a send; its memory lasts until the frame's end.
    GameObject& target = gameObject();
    if (!updateMethod.empty()) {
        target.SendMessage(updateMethod, CurrentValue());
        // The Destroy requested above is still pending and must not count here, or the completion
        // would never be sent. What this catches is an immediate destroy by a receiver, as Stop
        // does.
        if (IsDestroyed()) return;  // stopped by a receiver: nothing more
    }
    if (!final) return;
    if (!completeMethod.empty()) {
        target.SendMessage(completeMethod);
        if (IsDestroyed()) return;  // stopped (vtcStopAllHide, vtcOPReclaim): no callback
    }
    if (completeFunction) completeFunction();
}

// Links message names to the receivers below. A new receiver needs an entry here to be found by
// name, and renaming an entry breaks the parameters that use the old name.
const MessageTable* vTween::GetMessageTable() const {
    using E = MessageTable::Entry<vTween>;
    // Built on the first call and shared by all tweens; it holds member pointers and no per-tween
    // state.
    static const MessageTable table = MessageTable::Of<vTween>({
        E("vtuLocalPosition", &vTween::vtuLocalPosition),
        E("vtuLocalPositionY", &vTween::vtuLocalPositionY),
        E("vtuPosition", &vTween::vtuPosition),
        E("vtuLocalScale", &vTween::vtuLocalScale),
        E("vtuLocalScaleX", &vTween::vtuLocalScaleX),
        E("vtuLocalScaleY", &vTween::vtuLocalScaleY),
        E("vtuLocalScale3", &vTween::vtuLocalScale3),
        E("vtuLocalPositionScale", &vTween::vtuLocalPositionScale),
        E("vtuLocalRotationZ", &vTween::vtuLocalRotationZ),
        E("vtuTextAlpha", &vTween::vtuTextAlpha),
        E("vtuTextMeshText", &vTween::vtuTextMeshText),
        E("vtuTextMeshTextShort", &vTween::vtuTextMeshTextShort),
        E("vtuTextMeshTextPercent", &vTween::vtuTextMeshTextPercent),
        E("vtuTextMeshTextNoFormat", &vTween::vtuTextMeshTextNoFormat),
        E("vtuParticleSystemAlpha", &vTween::vtuParticleSystemAlpha),
        E("vtuChildrenSpriteAlpha", &vTween::vtuChildrenSpriteAlpha),
        E("vtuSpriteAlpha", &vTween::vtuSpriteAlpha),
        E("vtuSpriteColor", &vTween::vtuSpriteColor),
        E("vtcSpriteHide", &vTween::vtcSpriteHide),
        E("vtcSpriteAlpha1", &vTween::vtcSpriteAlpha1),
        E("vtuClippedSpriteClipping", &vTween::vtuClippedSpriteClipping),
        E("vtuMeshColor", &vTween::vtuMeshColor),
        E("vtcHide", &vTween::vtcHide),
        E("vtcStopAllHide", &vTween::vtcStopAllHide),
        E("vtcDestroy", &vTween::vtcDestroy),
        E("vtcOPReclaim", &vTween::vtcOPReclaim),
        E("vtcDestroyParent", &vTween::vtcDestroyParent),
    });
    return &table;
}

// --- transform receivers -----------------------------------------------------------

void vTween::vtuLocalPosition(const Vector3& v) {
    transform().SetLocalPosition(v);
}

void vTween::vtuLocalPositionY(float v) {
    // Reads the position afresh on each step, so x and z keep whatever other code has set
    // meanwhile.
    Vector3 p = transform().localPosition();
    p.y = v;
    transform().SetLocalPosition(p);
}

void vTween::vtuPosition(const Vector3& v) {
    transform().SetPosition(v);
}

void vTween::vtuLocalScale(float v) {
    transform().SetLocalScale(Vector3(v, v, v));
}

void vTween::vtuLocalScaleX(float v) {
    // Changes x alone, which lets a tween on x and one on y run together on the same object.
    Vector3 s = transform().localScale();
    s.x = v;
    transform().SetLocalScale(s);
}

void vTween::vtuLocalScaleY(float v) {
    Vector3 s = transform().localScale();
    s.y = v;
    transform().SetLocalScale(s);
}

void vTween::vtuLocalScale3(const Vector3& v) {
    transform().SetLocalScale(v);
}

// Takes position and uniform scale in one value: (1, 2, 0, 0.5) places the object at (1, 2, 0)
// with a scale of 0.5 on all three axes.
void vTween::vtuLocalPositionScale(const Vector4& v) {
    transform().SetLocalPosition(Vector3(v.x, v.y, v.z));
    transform().SetLocalScale(Vector3(v.w, v.w, v.w));
}

void vTween::vtuLocalRotationZ(float degrees) {
    // Replaces the whole local rotation, so any tilt about x or y is lost.
    transform().SetLocalRotation(QuaternionEuler(0.0f, 0.0f, degrees));
}

// --- text receivers ----------------------------------------------------------------------

SpriteText* vTween::TextMesh() {
    // Looked up once and then kept. If the object has no text component the reference stays empty,
    // the search is repeated on the next call, and the text receivers do nothing.
    if (!vtuTextAlphaMesh) vtuTextAlphaMesh = gameObject().GetComponent<SpriteText>();
    return vtuTextAlphaMesh.Get();
}

void vTween::SetText(std::string text) {
    if (SpriteText* t = TextMesh()) t->SetText(std::move(text));
}

void vTween::vtuTextAlpha(float v) {
    if (SpriteText* t = TextMesh()) t->SetAlpha(v);
}

void vTween::vtuTextMeshText(int v) {
    // Checked before formatting, so no string is built when there is no text to show it.
    if (TextMesh()) SetText(T::FormatNumber(v));
}

void vTween::vtuTextMeshTextShort(int v) {
    if (TextMesh()) SetText(T::FormatNumberShort(v));
}

void vTween::vtuTextMeshTextPercent(int v) {
    // The doubled percent sign prints one: 45 becomes "45 %".
    if (TextMesh()) SetText(Sprintf::s("%d %%", v));
}

void vTween::vtuTextMeshTextNoFormat(int v) {
    if (TextMesh()) SetText(Sprintf::s("%d", v));
}

void vTween::vtuParticleSystemAlpha(float v) {
    if (!vtuParticleSystemPS) vtuParticleSystemPS = gameObject().GetComponent<ParticleSystem>();
    if (ParticleSystem* ps = vtuParticleSystemPS.Get()) ps->SetStartAlpha(v);
}

// --- sprite receivers ------------------------------------------------------------------

SpriteBase* vTween::Sprite() {
    if (!vtuSpriteAlphaSprite) vtuSpriteAlphaSprite = gameObject().GetComponent<SpriteBase>();
    return vtuSpriteAlphaSprite.Get();
}

void vTween::vtuChildrenSpriteAlpha(float v) {
    // A flag rather than a test for an empty list, so an object without sprites is not searched on
    // every step. Sprites added after the first step are not picked up.
    if (!childrenSpritesTaken_) {
        childrenSpritesTaken_ = true;
        for (SpriteBase* s : gameObject().GetComponentsInChildren<SpriteBase>(false))
            vtuChildrenSpriteAlphaSprite.emplace_back(s);
    }
    for (const Ref<SpriteBase>& s : vtuChildrenSpriteAlphaSprite)
        if (s) s->SetAlpha(v);
}

void vTween::vtuSpriteAlpha(float v) {
    if (SpriteBase* s = Sprite()) s->SetAlpha(v);
}

void vTween::vtuSpriteColor(const Color& c) {
    if (SpriteBase* s = Sprite()) s->SetColor(c);
}

// Acts on the sprite and leaves the object active; vtcHide deactivates the object itself.
void vTween::vtcSpriteHide() {
    if (SpriteBase* s = Sprite()) s->SetEnabledWithColliders(false);
}

void vTween::vtcSpriteAlpha1() {
    if (SpriteBase* s = Sprite()) s->SetAlpha(1.0f);
}

void vTween::vtuClippedSpriteClipping(const Vector2& size) {
    if (!vtuClippedSprite) vtuClippedSprite = gameObject().GetComponent<ClippedSprite>();
    ClippedSprite* s = vtuClippedSprite.Get();
    if (!s) return;
    Rect r = s->clipRect();  // the bottom-left corner stays
    r.width = size.x;
    r.height = size.y;
    s->SetClipRect(r);
}

// --- mesh and object receivers -------------------------------------------------------

void vTween::vtuMeshColor(const Color& c) {
    // Looked up on every step, unlike the cached sprite and text components.
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    Mesh& mesh = *filter->sharedMesh();
    // Gives every vertex the same colour and sizes the colour array to match the vertices. The
    // mesh is the shared one, so other objects that use it change colour too.
    mesh.colors32.assign(mesh.vertices.size(), Color32::From(c));
    mesh.MarkChanged();
}

void vTween::vtcHide() {
    Utils::ObjectActive(&gameObject(), false);
}

void vTween::vtcStopAllHide() {
    // Taken before the stops, because Stop destroys this tween as well; afterwards only the local
    // reference is used.
    GameObject& o = gameObject();
    vQueue::Stop(&o);
    Stop(&o);
    Utils::ObjectActive(&o, false);
}

// Reclaiming destroys every tween on the object at once, so the others never see this
// message; the first-tween test keeps it to one return even if the pool did not.
void vTween::vtcOPReclaim() {
    GameObject& o = gameObject();
    if (o.GetComponent<vTween>() != this) return;
    ObjectPool::Instance()->Reclaim(&o);
}

void vTween::vtcDestroy() {
    // Deferred, unlike the stops above, so DoStep goes on to call the completion callback after
    // this.
    gameObject().world().Destroy(&gameObject());
}

void vTween::vtcDestroyParent() {
    // An object without a parent is left as it is.
    if (GameObject* p = gameObject().parent()) p->world().Destroy(p);
}

}  // namespace mz
