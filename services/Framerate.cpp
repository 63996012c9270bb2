/*
 * Averages the frame rate over updateInterval, publishes it in the static FPS, which IsHigh reads,
 * and shows it if the object has a SpriteText.
 */
#include "services/Framerate.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/Sprintf.h"

namespace mz {

float Framerate::FPS = 60;

void Framerate::Start() {
    timeleft = updateInterval;
}

void Framerate::Update() {
    const float dt = Time::deltaTime();
    timeleft -= dt;
    // At time scale 1, a frame of 0.02 s adds 50. The check avoids a division by zero.
    if (dt > 0) accum += Time::timeScale() / dt;
    ++frames;
    if (timeleft <= 0) {
        FPS = frames > 0 ? accum / static_cast<float>(frames) : FPS;
        if (auto* text = gameObject().GetComponent<SpriteText>()) text->SetText(Sprintf::s("%.1f", FPS));
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}

void Framerate::Load(const ComponentParams& params) {
    updateInterval = params.Float("updateInterval", updateInterval);
}

}  // namespace mz
