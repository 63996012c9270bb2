/*
 * Runs a prize wheel that turns to a sector matching an outcome already held in the wheel record,
 * plus the button that opens it. The button queues a Show event, answerShow stores the mode, and
 * fill either lays out the record or shows the countdown. Spin leads through the video's answer to
 * doSpin; Update then moves wheel, pointer and lamps until onStop pays the prize and later asks
 * the server for the next record. The flags isEnabled, spinRequested_ and isSpinning, with the
 * remembered record pointers, decide whether a spin may begin.
 */
#include "windows/WheelWindow.h"

#include <cmath>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Message.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "gui/MessageTicker.h"
#include "windows/HubRules.h"
#include "windows/HubServer.h"
#include "windows/RewardContScript.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {

const Color kGray(0.45f, 0.45f, 0.45f, 1);

void PlaySound(std::string_view name) {
    if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound(name);
}

std::string PowerupTemplate(int id) {
    switch (id) {
        case Constants::POWERUP_BOMB:
            return "WheelItemPowerupBomb";
        case Constants::POWERUP_HOURGLASS:
            return "WheelItemPowerupHourglass";
        case Constants::POWERUP_POTION:
            return "WheelItemPowerupPotion";
        default:
            return "";
    }
}

}  // namespace

// --- lamps and labels ----------------------------------------------------------------

void WheelLight::Load(const ComponentParams& params) {
    lightId = params.Int("lightId", lightId);
    slots_.Load(params, {"lightSprite", "highlight"});
}

// The sprite name joins lightId and state: id 3 asks for "wheel_light3on" or "wheel_light3off", so
// an id in use needs both sprites.
void WheelLight::SetState(bool on) {
    isOn = on;
    slots_.Sprite(gameObject(), "lightSprite", Sprintf::s("wheel_light%d%s", lightId, on ? "on" : "off"));
    slots_.Active(gameObject(), "highlight", on);
}

void WheelItemScript::Load(const ComponentParams& params) {
    slots_.Load(params, {"paramText"});
}

void WheelItemScript::Init(const std::string& txt) {
    slots_.Text(gameObject(), "paramText", txt);
}

// --- the window ----------------------------------------------------------------------

void WheelWindow::Load(const ComponentParams& params) {
    slots_.Load(params, {"titleText", "wheelSprite", "wheelSpriteInner", "handSprite", "wheelItemsCont", "rewardCont",
                         "spinButton", "spinButtonScale", "creatureText", "timeLeftText", "lightsCont"});
}

const MessageTable* WheelWindow::GetMessageTable() const {
    using W = WheelWindow;
    static const MessageTable table = MessageTable::Of<W>({
        MessageTable::Entry<W>("Spin", &W::Spin),
        MessageTable::Entry<W>("TryToCloseWindow", &W::TryToCloseWindow),
    });
    return &table;
}

bool WheelWindow::IsVideoAvailable() {
    return GuiHooks::Ads().IsRewardedVideoAvailable();
}

// Besides window events the window listens for value updates, from which HandleOtherEvent learns
// of a new wheel record.
void WheelWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

void WheelWindow::Start() {
    // A second pass would add another full ring of lamps and a second repeating idle timer,
    // doubling the speed of the idle light.
    if (started_) return;
    started_ = true;
    ThreadsafeTimer::Instance()->Later(15, []() { GuiHooks::Ads().InitRewardedVideo(); });
    // The lamps must exist before idleLights runs, since it returns at once on an empty list. The
    // direct call after the timer is set lights the first pair without waiting a second.
    initLights();
    ThreadsafeTimer::Instance()->Repeat(1, ThreadsafeTimer::Callback::Of(this, &WheelWindow::idleLights));
    idleLights();
}

const WindowVerbs* WheelWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<WheelWindow>({
        {"Show", &WheelWindow::answerShow},
        {"Hide", &WheelWindow::answerHide},
    });
    return &verbs;
}

// A record that arrives during a requested or running spin is not laid out here, because fill
// would replace the outcome that spin is about to pay. Comparing with filledRecord_ also keeps
// updates that bring no new record from rebuilding the sectors.
void WheelWindow::HandleOtherEvent(const IEvent& e) {
    // A new record while the window waits for one: lay it out.
    if (const auto* v = e.As<ValueUpdateEvent>();
        v && (v->type == ValueUpdateEvent::WHEEL || v->type == ValueUpdateEvent::ALL) && isShown && !isSpinning &&
        !spinRequested_ && GameManager::Instance().Wheel() != filledRecord_)
        fill();
}

// The mode must be set before fill, which picks title, prizes and availability by it.
// ShowWheelWindow sends param 1 for the out-of-turns wheel and 0 for the ordinary one.
void WheelWindow::answerShow(const WindowEvent& e) {
    isShown = true;
    isOutOfTurns = e.param > 0;
    referrer = e.category;
    GuiHooks::Ads().InitRewardedVideo();
    fill();
}

void WheelWindow::answerHide() {
    isShown = false;
    if (GameObject* s = slots_.Object(gameObject(), "spinButtonScale")) {
        vTween::Stop(s);
        vQueue::Stop(s);
    }
}

void WheelWindow::setRotation(const char* key, float degrees) {
    if (GameObject* o = slots_.Object(gameObject(), key))
        o->transform().SetLocalRotation(QuaternionEuler(0, 0, degrees));
}

// Puts the window into one of two states from any earlier one: a wheel ready to spin, with
// isEnabled set, or a grey wheel with a countdown. It also clears isSpinning and spinRequested_,
// so calling it during a spin would drop the protection those flags give.
void WheelWindow::fill() {
    GameObject& me = gameObject();
    slots_.Text(me, "titleText", isOutOfTurns ? T::_("Wheel of Time") : T::_("Lucky Wheel"));
    for (const char* key : {"wheelSprite", "spinButton", "spinButtonScale"})
        if (GameObject* o = slots_.Object(me, key)) o->transform().SetLocalScale(Vector3(1.0f));
    if (auto* reward = slots_.Get<RewardContScript>(me, "rewardCont")) reward->Hide();
    isSpinning = false;
    spinRequested_ = false;
    // Old animations are stopped first so that repeated calls leave a single pulse on the button.
    // The queue goes from 0.9 to 1.1 and back to 0.9, ending at the scale where it began, so a
    // repeat shows no jump.
    if (GameObject* s = slots_.Object(me, "spinButtonScale")) {
        vTween::Stop(s);
        vQueue::Stop(s);
        vQueue* q = vQueue::AddQueue(s, true);
        q->AddTween(s, vTweenParams::BuildF(0.9f, 1.1f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
        q->AddDelay(1);
        q->AddTween(s, vTweenParams::BuildF(1.1f, 0.9f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
        q->AddDelay(1);
    }
    angle = 0;
    handAngle = 0;
    setRotation("wheelSprite", 0);
    setRotation("handSprite", 0);

    const auto record = GameManager::Instance().Wheel();
    filledRecord_ = record;
    candidates_.clear();
    // Records are compared by pointer, not by content: the one a spin used and the one without a
    // matching sector stay refused until GameManager holds a different object.
    const bool usable = record && record != spentRecord_ && record != unusableRecord_;
    if (usable && GUIUtils::IsWheelAvailable(isOutOfTurns)) {
        layOut(*record);
        if (!candidates_.empty()) {
            slots_.Text(me, "creatureText", T::_("Hey there!\nWatch an ad and get a spin!"));
            slots_.Active(me, "spinButton", true);
            slots_.Active(me, "timeLeftText", false);
            isEnabled = true;
            return;
        }
        // Must be set before refreshTimeLeft below, which calls fill for any record not marked
        // spent or unusable; without the mark the two would keep calling each other over this
        // record.
        unusableRecord_ = record;
    }
    clearSectors();
    slots_.Active(me, "spinButton", false);
    slots_.Active(me, "timeLeftText", true);
    if (auto* inner = slots_.Get<SpriteBase>(me, "wheelSpriteInner")) inner->SetColor(kGray);
    slots_.Text(me, "creatureText", T::_("Come back soon and spin my incredible wheel again!"));
    isEnabled = false;
    refreshTimeLeft();
}

void WheelWindow::clearSectors() {
    for (auto& item : sectorItems_)
        if (item) gameObject().world().DestroyImmediate(item.Get());
    sectorItems_.clear();
}

// Builds the sector prizes and chooses the stop. The outcome itself is read from the record;
// chance only decides which of the matching sectors, and which pointer position, will show it.
void WheelWindow::layOut(const GameDataWheel& wheel) {
    GameObject& me = gameObject();
    rewardType = isOutOfTurns ? wheel.endGameRewardType : wheel.rewardType;
    rewardParam = isOutOfTurns ? wheel.endGameRewardParam : wheel.rewardParam;
    Utils::DebugLog("Rewards %b: %d,%d", isOutOfTurns, rewardType, rewardParam);
    if (auto* inner = slots_.Get<SpriteBase>(me, "wheelSpriteInner")) inner->SetColor(Color(1, 1, 1, 1));
    clearSectors();
    GameObject* parent = slots_.Object(me, "wheelItemsCont");
    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 0; i < 8 && i < static_cast<int>(wheel.items.size()); ++i) {
        const DataWheelItem& it = wheel.items[static_cast<size_t>(i)];
        const int type = isOutOfTurns ? it.typeEndGame : it.type;
        const int param = isOutOfTurns ? it.paramEndGame : it.param;
        Utils::DebugLog("Item: %d,%d", type, param);
        // Several sectors may match: if the outcome is 50 coins and sectors 2 and 6 both show 50
        // coins, candidates_ becomes {2, 6}. The test comes before the prize object is made, so a
        // sector that draws nothing can still be the stop.
        if (type == rewardType && param == rewardParam) candidates_.push_back(i);
        std::string tmpl, label;
        switch (type) {
            case Constants::REWARD_COINS:
                tmpl = "WheelItemCoins", label = Sprintf::s("%d", param);
                break;
            case Constants::REWARD_GEMS:
                tmpl = "WheelItemGems", label = Sprintf::s("%d", param);
                break;
            case Constants::REWARD_LIVES:
                // Lives carry their number in the template name, not in a label: param 3 asks for
                // "WheelItemLives3". A new amount therefore needs its own template.
                tmpl = "WheelItemLives" + std::to_string(param);
                break;
            case Constants::REWARD_POWERUPS:
                tmpl = PowerupTemplate(param);
                break;
            case Constants::REWARD_TIME:
                tmpl = "WheelItemTime", label = Sprintf::s("%ds", param);
                break;
            default:
                break;
        }
        GameObject* prize = tmpl.empty() ? nullptr : pool->GetObject(tmpl);
        // Null is stored too, so that an index in sectorItems_ stays equal to the sector number.
        sectorItems_.emplace_back(prize);
        if (!prize) continue;
        if (!label.empty())
            if (GameObject* text = pool->GetObject("WheelItemText")) {
                text->SetParent(prize, false);
                text->transform().SetLocalPosition(Vector3(0.0f));
                if (auto* s = text->GetComponent<WheelItemScript>()) s->Init(label);
            }
        if (parent) prize->SetParent(parent, false);
        prize->transform().SetLocalPosition(HubRules::SectorPosition(i));
        prize->transform().SetLocalScale(Vector3(1.0f));
        prize->transform().SetLocalRotation(QuaternionEuler(0, 0, HubRules::SectorRotation(i)));
    }
    if (candidates_.empty()) {
        Log::WarningOnce("wheel-no-sector", "WheelWindow: the outcome is on no sector of the wheel record");
        return;
    }
    finalQuadrant = Utils::GetRandomItem(candidates_);
    finalHand = Utils::GetRandomInt(0, 3);
    Utils::DebugLog("Stopping at quadrant %d, hand %d", finalQuadrant, finalHand);
}

// Starts at most one request per enabled state. spinRequested_ covers the time from the press to
// the video's answer, when isSpinning is still false and a second press would otherwise ask for
// another video.
void WheelWindow::Spin() {
    if (!isShown || !isEnabled || isSpinning || spinRequested_) return;
    // A debug build turns the wheel on the press: no video is asked for or shown.
    if (BuildInfo::IS_DEBUG) {
        spinRequested_ = true;
        doSpin();
        return;
    }
    IAdsService& ads = GuiHooks::Ads();
    if (!ads.IsRewardedVideoAvailable()) {
        ads.InitRewardedVideo();
        const std::string notice = T::_("Sorry, no video is available at the moment. Please try again later!");
        // The native notice; where none can be shown (no window), the ticker says it.
        if (!ServiceHooks::Native().OkDialog(notice, T::_("OK"))) MessageTicker::ShowMessage(notice);
        return;
    }
    spinRequested_ = true;
    Utils::DebugLog("Show rewarded video");
    // The timer and the video answer can both come after the window is destroyed, so each lambda
    // holds a Ref and tests it. The mode is copied at the press, so a later Show cannot change
    // which one is passed to the ad call.
    Ref<WheelWindow> self(this);
    const bool outOfTurns = isOutOfTurns;
    ThreadsafeTimer::Instance()->Later(0.001f, [self, outOfTurns]() {
        if (!self) return;
        const bool shown = GuiHooks::Ads().ShowRewardedVideo(
            [self](bool watched) {
                if (self) self->onRewardedVideoComplete(watched);
            },
            outOfTurns);
        // Gone meanwhile: no answer will come, the spin may be asked for again.
        if (!shown) self->spinRequested_ = false;
    });
}

// If fill has run since the request, spinRequested_ is already false and the answer is dropped. A
// failed video, or one that ends after the window was hidden, clears the request without spending
// the record.
void WheelWindow::onRewardedVideoComplete(bool wasSuccessful) {
    Utils::DebugLog("onRewardedVideoComplete: %b", wasSuccessful);
    // Only the video this state asked for; the window must still offer that spin.
    if (!spinRequested_ || isSpinning) return;
    if (wasSuccessful && isShown && isEnabled)
        doSpin();
    else
        spinRequested_ = false;
    GuiHooks::Ads().InitRewardedVideo();
}

// Fixes everything about the spin before the wheel moves; Update only plays it out. spinRequested_
// stays set until the next fill, so nothing can ask for another spin in between.
void WheelWindow::doSpin() {
    GameObject& me = gameObject();
    angle = 0;
    isSpinning = true;
    isEnabled = false;
    // Marked at the start, not at the stop, so that no later fill offers this record again. The
    // time of use is stored at once as well, separately for each mode.
    spentRecord_ = GameManager::Instance().Wheel();
    const int now = Utils::GetUnixTimestamp();
    if (isOutOfTurns)
        MobilePrefs::Instance().SetLastWheelTimeGameEnd(now);
    else
        MobilePrefs::Instance().SetLastWheelTime(now);
    if (GameObject* b = slots_.Object(me, "spinButton")) {
        vTween::Stop(b);
        vQueue* q = vQueue::AddQueue(b, false);
        q->AddTween(b, vTweenParams::BuildF(1, 0, 0.3f, Ease::easeOutSine, "vtuLocalScale"), 0.3f);
        // The queue may outlive the button, hence the Ref. The button is switched off only after
        // the 0.3 s shrink, or the shrink would not be seen.
        Ref<GameObject> keep(b);
        q->AddFunction([keep]() {
            if (keep) keep->SetActive(false);
        });
    }
    slots_.Text(me, "creatureText", T::_("Good luck!"));
    float from = 0, to = 1;
    HubRules::HandFraction(finalHand, from, to);
    const float u = Random::Range(from, to);
    spinStart_ = angle;
    // The added 1440 degrees are four full turns, which lengthen the spin without moving the stop:
    // a StopTurn of 100 gives 1540, and 1540 - 4 * 360 is 100 again.
    spinTurn_ = HubRules::StopTurn(finalQuadrant, finalHand, u, angle) + 1440;
    spinTime_ = 0;
    turnAnimationEnabled = true;
    turnAnimationIndex = 0;
    // The phase lists are copied because lightStep uses them up, subtracting from the front entry
    // and erasing it when its time is over. Both must have the same length.
    turnTimes.assign(std::begin(kTurnTimes), std::end(kTurnTimes));
    turnStepTimes.assign(std::begin(kTurnStepTimes), std::end(kTurnStepTimes));
    turnStepIndex = 0;
    turnTime = 0;
    showStep();
}

// A click sounds only when ClickIndex changes, so its rate follows the wheel's speed and not the
// frame rate. A long frame that passes several index values still gives one click.
void WheelWindow::updateAngle(float value) {
    const int k = HubRules::ClickIndex(value);
    if (k != lastSoundAngle) {
        lastSoundAngle = k;
        PlaySound("wheel" + std::to_string(Utils::GetRandomInt(1, 4)));
    }
    angle = value;
    setRotation("wheelSprite", value);
}

void WheelWindow::Update() {
    const float dt = Time::deltaTime();
    if (spinTime_ >= 0) {
        spinTime_ += dt;
        if (spinTime_ < 1) updateAngle(720 * vEasing::GetEasedValue(spinTime_, Ease::easeInWheel));
        if (spinTime_ < 6) {
            updateAngle(spinStart_ + spinTurn_ * vEasing::GetEasedValue(spinTime_ / 6, Ease::easeOutWheel));
        } else {
            // Set to -1 before onStop, so the stop is handled once. The exact end angle is written
            // instead of an eased value, because the last frame rarely lands on 6 s.
            spinTime_ = -1;
            updateAngle(spinStart_ + spinTurn_);
            onStop();
        }
    }
    // The spin is advanced above this test, so a spin under way when the window is hidden still
    // reaches onStop and its prize is paid. Pointer, lamps and countdown do rest while hidden.
    if (!isShown) return;
    if (isSpinning) {
        // Needs the wheel angle of this same frame, so it follows updateAngle. The pointer's own
        // last angle goes in as well, which makes each result depend on the one before.
        handAngle = HubRules::HandAngle(handAngle, angle, dt);
        setRotation("handSprite", -handAngle);
    }
    turnTime += dt;
    lightStep();
    if (!isEnabled && !isSpinning) refreshTimeLeft();
}

// Runs every frame while the window is shown with no spin on offer or under way. It writes the
// text only when it differs, and it is also the way back to an enabled wheel: once the time is
// below zero and a fresh record is there, it calls fill.
void WheelWindow::refreshTimeLeft() {
    const int left = GUIUtils::TimeLeftToWheel(isOutOfTurns);
    auto* t = slots_.Get<SpriteText>(gameObject(), "timeLeftText");
    if (left >= 0) {
        const std::string text = Utils::FormatTimeLeftMS(left);
        if (t && t->Text() != text) t->SetText(text);
        return;
    }
    // Available again: lay out anew, unless this record is spent or unusable (then wait
    // for the next one, which arrives as a WHEEL update).
    const auto record = GameManager::Instance().Wheel();
    if (record && record != spentRecord_ && record != unusableRecord_)
        fill();
    else if (t && !t->Text().empty())
        t->SetText("");
}

// Schedules the end of a spin, in seconds after the stop: prize at 0.5, reset at 2.1, for a time
// prize closing at 2.3 and adding at 2.6, and the next record at 10. Type and param are copied
// because a fill in between may overwrite the members.
void WheelWindow::onStop() {
    const int type = rewardType, param = rewardParam;
    Ref<WheelWindow> self(this);
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    timer->Later(0.5f, [self, type, param]() {
        if (self)
            if (auto* reward = self->slots_.Get<RewardContScript>(self->gameObject(), "rewardCont")) {
                reward->ShowReward(type, param, true);
                self->slots_.Text(self->gameObject(), "creatureText", T::_("Congratulations!"));
                return;
            }
        // Reached when the window is gone or has no reward container; the prize is then granted
        // directly, so the player does not lose it.
        RewardContScript::AddReward(type, param);
    });
    // isSpinning stays true until this step, 1.6 s after the prize appears, so TryToCloseWindow
    // refuses to close over the reward.
    timer->Later(2.1f, [self]() {
        if (!self) return;
        GameObject& me = self->gameObject();
        self->setRotation("wheelSprite", 0);
        self->setRotation("handSprite", 0);
        self->angle = self->handAngle = 0;
        self->clearSectors();
        if (GameObject* inner = self->slots_.Object(me, "wheelSpriteInner"))
            vTween::AddTween(inner,
                             vTweenParams::BuildC(Color(1, 1, 1, 1), kGray, 0.4f, Ease::linear, "vtuSpriteColor"));
        self->isEnabled = false;
        self->slots_.Active(me, "timeLeftText", true);
        self->refreshTimeLeft();
        self->isSpinning = false;
        self->slots_.Text(me, "creatureText", T::_("Come back soon and spin my incredible wheel again!"));
    });
    // A time prize belongs to the out-of-turns offer. The wheel is hidden and the offer's timer
    // paused first, and the amount follows 0.3 s later. isShown is cleared directly so that the
    // window is inactive before the events go out.
    if (type == Constants::REWARD_TIME) {
        timer->Later(2.3f, [self]() {
            if (self) self->isShown = false;
            EventManager::Instance()->TriggerEvent(WindowEvent("WheelWindow", "Hide"));
            EventManager::Instance()->TriggerEvent(WindowEvent("OutOfTurns", "PauseTimer"));
        });
        timer->Later(2.6f, [param]() {
            EventManager::Instance()->QueueEvent(WindowEvent("OutOfTurns", "AddWheelMoves", param));
        });
    }
    // Captures nothing of the window, so the next record is requested even if the window is gone
    // by then. If the reply is no map, the current record stays, and as it is spent no spin is
    // offered.
    timer->Later(10, []() {
        ActionData a;
        a.action = Constants::ACTION_GET_WHEEL;
        HubServer::Get().Send(std::move(a), [](const ActionResponse& r) {
            const JsonValue parsed = Json::Deserialize(r.stringParam1);
            if (!parsed.IsMap()) {
                Log::Warning("WheelWindow: the wheel reply holds no wheel record");
                return;
            }
            // A newly made object has a new address, so it passes the comparisons with
            // spentRecord_ even if its prizes equal the old ones. It must be stored before the
            // update is queued, since listeners read it from GameManager.
            GameManager::Instance().SetWheel(std::make_shared<GameDataWheel>(GameDataWheel::Deserialize(parsed)));
            EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::WHEEL, true));
        });
    });
}

void WheelWindow::TryToCloseWindow() {
    if (!isShown || isSpinning) return;
    EventManager::Instance()->QueueEvent(WindowEvent("WheelWindow", "Hide"));
}

// --- lamps ---------------------------------------------------------------------------

void WheelWindow::initLights() {
    GameObject* parent = slots_.Object(gameObject(), "lightsCont");
    for (int i = 0; i < HubRules::kLights; ++i) {
        // Four lamp templates alternate around the ring: index 5 takes "WheelLight2". A lamp the
        // pool cannot supply is skipped, so lights may hold fewer than kLights entries and later
        // indices shift down.
        GameObject* lamp = ObjectPool::Instance()->GetObject("WheelLight" + std::to_string(i % 4 + 1));
        if (!lamp) continue;
        if (parent) lamp->SetParent(parent, false);
        lamp->transform().SetLocalPosition(HubRules::LightPosition(i));
        lamp->transform().SetLocalScale(Vector3(1.0f));
        if (auto* l = lamp->GetComponent<WheelLight>()) {
            l->SetState(false);
            lights.push_back(l);
        }
    }
}

// Moves a pair of lamps one place each second while a spin is available, and turns all lamps off
// otherwise. It keeps out while the spin's light show runs, as both write to the same lamps.
void WheelWindow::idleLights() {
    if (turnAnimationEnabled || lights.empty()) return;
    const int n = static_cast<int>(lights.size());
    if (!GUIUtils::IsWheelAvailable(isOutOfTurns)) {
        for (WheelLight* l : lights) l->SetState(false);
        return;
    }
    const int j = lightsIdleAnimationIndex;
    for (int k : {j, j + 18})
        if (k < n) lights[static_cast<size_t>(k)]->SetState(false);
    // The pair is 18 places apart, half of the 36 lamps, so the index needs only 0 to 17. From 17,
    // lamps 17 and 35 go off and 0 and 18 go on.
    lightsIdleAnimationIndex = (j + 1) % 18;
    for (int k : {lightsIdleAnimationIndex, lightsIdleAnimationIndex + 18})
        if (k < n) lights[static_cast<size_t>(k)]->SetState(true);
}

// Loops because one long frame can cover several steps; the remainder stays in turnTime. In the
// phase of 2 s with 0.5 s steps, a turnTime of 1.2 makes two steps, leaving 0.2 in turnTime and
// 1.0 of the phase.
void WheelWindow::lightStep() {
    while (turnAnimationEnabled && !turnStepTimes.empty() && turnTime >= turnStepTimes.front()) {
        const float step = turnStepTimes.front();
        turnTimes.front() -= step;
        turnTime -= step;
        ++turnStepIndex;
        showStep();
        // The next phase shows its step 0 at once. After the last phase nothing more is drawn, and
        // the lamps keep their pattern until idleLights takes over. The phases add up to 8 s, so
        // the lamps outlast the 6 s turn.
        if (turnTimes.front() <= 0) {
            turnTimes.erase(turnTimes.begin());
            turnStepTimes.erase(turnStepTimes.begin());
            ++turnAnimationIndex;
            turnStepIndex = 0;
            if (turnTimes.empty()) {
                turnAnimationEnabled = false;
                break;
            }
            showStep();
        }
    }
}

void WheelWindow::showStep() {
    for (size_t i = 0; i < lights.size(); ++i)
        lights[i]->SetState(HubRules::ShowLampOn(turnAnimationIndex, turnStepIndex, static_cast<int>(i)));
}

// --- the buttons ---------------------------------------------------------------------

void WheelButton::Load(const ComponentParams& params) {
    slots_.Load(params, {"mainCont", "wheelSprite", "exclamationMark"});
    isGameEnd = params.Bool("isGameEnd", isGameEnd);
}

const MessageTable* WheelButton::GetMessageTable() const {
    using W = WheelButton;
    static const MessageTable table = MessageTable::Of<W>({MessageTable::Entry<W>("OpenWheel", &W::OpenWheel)});
    return &table;
}

void WheelButton::Init() {
    // check schedules itself again on each run, so a second Init would start a second endless
    // chain of timers.
    if (initialized_) return;
    initialized_ = true;
    slots_.Active(gameObject(), "exclamationMark", false);
    slots_.Active(gameObject(), "mainCont", false);
    check();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

// Polls once a second, because availability can change with time or with the video supply without
// any event being sent.
void WheelButton::check() {
    UpdateState();
    ThreadsafeTimer::Instance()->Later(1, ThreadsafeTimer::Callback::Of(this, &WheelButton::check));
}

void WheelButton::Show(bool outOfTurns) {
    isOutOfTurns = outOfTurns;
    if (isShown) return;
    Utils::DebugLog("WheelButton.Show");
    isShown = true;
    // Clearing both flags, with both objects switched off, makes UpdateState see a change and set
    // everything up again. The mode above is stored even if the button is already shown.
    isActive = isEnabled = false;
    slots_.Active(gameObject(), "exclamationMark", false);
    slots_.Active(gameObject(), "mainCont", false);
    UpdateState();
}

void WheelButton::Hide() {
    if (!isShown) return;
    Utils::DebugLog("WheelButton.Hide");
    isShown = false;
    slots_.Active(gameObject(), "exclamationMark", false);
    slots_.Active(gameObject(), "mainCont", false);
    stopAnimation();
}

void WheelButton::HandleEvent(const IEvent& e) {
    const auto* v = e.As<ValueUpdateEvent>();
    if (v && (v->type == ValueUpdateEvent::WHEEL || v->type == ValueUpdateEvent::ALL)) UpdateState();
}

// Compares the new state with the stored flags and touches the scene only on a change, so it is
// cheap to call from the timer, events and Show. The mark and the turning wheel need both an
// enabled wheel and a video.
void WheelButton::UpdateState() {
    if (!isShown) return;
    const bool enabled = GUIUtils::IsWheelEnabled();
    const bool active = GUIUtils::IsWheelAvailable(isGameEnd) && WheelWindow::IsVideoAvailable();
    // Needed when the wheel is disabled and enabled again while active stays true: active equals
    // isActive then, and only this flag brings the mark and the animation back.
    const bool becameEnabled = enabled && !isEnabled;
    if (enabled != isEnabled) {
        isEnabled = enabled;
        slots_.Active(gameObject(), "mainCont", enabled);
        if (!enabled) {
            slots_.Active(gameObject(), "exclamationMark", false);
            stopAnimation();
        }
    }
    if (isEnabled && (becameEnabled || active != isActive)) {
        slots_.Active(gameObject(), "exclamationMark", active);
        if (active)
            startAnimation();
        else
            stopAnimation();
    }
    isActive = active;
}

void WheelButton::startAnimation() {
    GameObject* s = slots_.Object(gameObject(), "wheelSprite");
    if (!s || isAnimating) return;
    Utils::DebugLog("Starting Animation");
    isAnimating = true;
    vQueue* q = vQueue::AddQueue(s, true);
    // From -65 to 295 is exactly 360 degrees, so the end looks like the start and a repeat shows
    // no jump.
    q->AddTween(s, vTweenParams::BuildF(initialRotation, endRotation, 2, Ease::easeOutSine, "vtuLocalRotationZ"), 2);
    q->AddDelay(2);
}

void WheelButton::stopAnimation() {
    GameObject* s = slots_.Object(gameObject(), "wheelSprite");
    if (!s) return;
    if (isAnimating) Utils::DebugLog("Stopping Animation");
    isAnimating = false;
    vQueue::Stop(s);
    vTween::Stop(s);
    // Stopping may catch the sprite at any angle, so it is put back to its resting one.
    s->transform().SetLocalRotation(QuaternionEuler(0, 0, initialRotation));
}

void WheelButton::ShowWheelWindow(WindowEvent::Callback callback) {
    WindowEvent show("WheelWindow", "Show", isOutOfTurns ? std::string("out_of_moves") : std::string("bottom_bar"),
                     isOutOfTurns ? 1 : 0, std::move(callback));
    EventManager::Instance()->QueueEvent(std::move(show));
}

}  // namespace mz
