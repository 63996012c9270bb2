#pragma once
// Frame time of the current world, for game code. All values in seconds.

namespace mz::Time {

float deltaTime();          // this frame's time, scaled by timeScale
float unscaledDeltaTime();  // this frame's time, unscaled
float timeScale();
void SetTimeScale(float scale);
float time();                  // scaled time since the world started, at this frame's start
float unscaledTime();          // unscaled time since the world started
float realtimeSinceStartup();  // wall-clock time (a stepped clock in tests)
int frameCount();              // frames begun so far; the first frame is 1

}  // namespace mz::Time
