/*
 * Turns a static call into a queued window event, which the verb table routes to the ticker that
 * displays it. Showing a text fades the banner in and starts a countdown; Update runs it down,
 * starts the fade-out and lets that tween's completion announce "Hide". The shown flag covers only
 * the fade-in and the countdown and is already false during the fade-out. Visibility is purely a
 * matter of alpha, as the object is not deactivated here.
 */
#include "gui/MessageTicker.h"

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"

namespace mz {

using Ease = vEasing::EaseType;

void MessageTicker::Load(const ComponentParams& params) {
    backgroundPath_ = params.String("background");
    mainTextPath_ = params.String("mainText");
}

void MessageTicker::Awake() {
    SafeEventListener::Awake();
    if (auto* s = ScenePaths::Find<SpriteBase>(gameObject(), backgroundPath_)) background = s;
    if (auto* t = ScenePaths::Find<SpriteText>(gameObject(), mainTextPath_)) mainText = t;
}

void MessageTicker::Start() {
    // Makes the banner invisible before it starts listening, so the scene's own text does not
    // show.
    updateAlpha(0);
    ListenToWindowEvents();
}

const MessageTable* MessageTicker::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<MessageTicker>({
        MessageTable::Entry<MessageTicker>("updateAlpha", &MessageTicker::updateAlpha),
        MessageTable::Entry<MessageTicker>("closeWindow", &MessageTicker::closeWindow),
    });
    return &table;
}

// Static, so callers need no reference to the ticker. Without an event bus the message is dropped.
void MessageTicker::ShowMessage(const std::string& message) {
    WindowEvent e("MessageTicker", "Show", false);
    e.category = message;
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(std::move(e));
}

void MessageTicker::ShowMessageChallengeError(const std::string& name) {
    // The sentence is translated first and the name put in afterwards, so the translation has to
    // keep its %s. An empty name reads as "Player".
    ShowMessage(Sprintf::s(T::_("^1%s^0 can't receive challenges right now."), name.empty() ? "Player" : name));
}

const WindowVerbs* MessageTicker::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<MessageTicker>({
        {"Show", &MessageTicker::answerShow},
    });
    return &verbs;
}

void MessageTicker::answerShow(const WindowEvent& e) {
    Show(e.category);
}

void MessageTicker::Show(const std::string& text) {
    if (mainText) mainText->SetText(text);
    // A banner already shown keeps its alpha and only gets the new text and time. During a
    // fade-out the flag is false, so the running tween is stopped here and the banner fades in
    // again.
    if (!isShown) {
        vTween::Stop(&gameObject());
        const float from = background ? background->Alpha() : 0.0f;
        vTween::AddTween(&gameObject(),
                         vTweenParams::BuildF(from, 1, FADE_IN_OUT_TIME, Ease::easeInSine, "updateAlpha"));
        isShown = true;
    }
    timeLeft = TIME_LENGTH;
}

// The countdown includes the fade-in: of the 2 s, about 0.2 s go to fading in, and the fade-out
// comes on top.
void MessageTicker::Update() {
    if (!isShown) return;
    timeLeft -= Time::deltaTime();
    if (timeLeft >= 0) return;
    // Cleared before the fade-out starts, so the next frame does not start it again and a new
    // message is able to interrupt it.
    isShown = false;
    vTween::Stop(&gameObject());
    const float from = mainText ? mainText->Alpha() : 1.0f;
    vTween::AddTween(&gameObject(),
                     vTweenParams::BuildF(from, 0, FADE_IN_OUT_TIME, Ease::easeOutSine, "updateAlpha", "closeWindow"));
}

void MessageTicker::updateAlpha(float alpha) {
    // The background is scaled down while the text is not: full alpha gives 0.7 for the background
    // and 1 for the text.
    if (background) background->SetAlpha(MAX_BG_ALPHA * alpha);
    if (mainText) mainText->SetAlpha(alpha);
}

void MessageTicker::closeWindow() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("MessageTicker", "Hide", false));
}

}  // namespace mz
