#pragma once
// A tiny additive synthesiser for the game's effects: a sound is a list of parts
// (tones, sweeps, noise bursts), each with its own start, length and envelope,
// summed and normalised to one peak level.

#include <cstdint>
#include <string>
#include <vector>

namespace mz::soundgen {

enum class Wave { Sine, Triangle, Square, Noise };

struct Part {
    double start = 0;     // seconds from the sound's start
    double length = 0.1;  // seconds
    double fromHz = 440;  // pitch at the start; for Noise the low-pass cut-off
    double toHz = 440;    // pitch at the end, reached exponentially
    Wave wave = Wave::Sine;
    double level = 1;       // relative loudness
    double attack = 0.003;  // seconds of linear fade-in
    double decay = 0;       // seconds of exponential decay time constant; 0 = held
};

class Synth {
public:
    static constexpr int kRate = 22050;   // frames per second
    static constexpr double kPeak = 0.7;  // headroom for several effects at once

    // Renders the parts to mono samples, `seed` fixing the noise so builds repeat.
    static std::vector<float> Render(const std::vector<Part>& parts, uint32_t seed);

    // Equal-tempered pitch of a MIDI note number (69 = 440 Hz).
    static double Note(double midi);
};

}  // namespace mz::soundgen
