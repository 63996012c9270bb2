/*
 * Each function asks the world that is current at the moment of the call, so nothing is kept here
 * and a world must have been constructed first.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace mz::Time {

float deltaTime() {
    return World::Current().deltaTime();
}
float unscaledDeltaTime() {
    return World::Current().unscaledDeltaTime();
}
float timeScale() {
    return World::Current().timeScale();
}
void SetTimeScale(float scale) {
    World::Current().SetTimeScale(scale);
}
float time() {
    return World::Current().time();
}
float unscaledTime() {
    return World::Current().unscaledTime();
}
float realtimeSinceStartup() {
    return World::Current().realtimeSinceStartup();
}
int frameCount() {
    return World::Current().frameCount();
}

}  // namespace mz::Time
