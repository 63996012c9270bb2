/*
 * Mixes a list of parts into one buffer of mono samples. Render sizes the buffer to the latest end
 * of a part, RenderPart adds each part on top of what is there, and a last pass scales the sum to
 * the peak level. One noise generator runs through the whole list, so reordering noise parts
 * changes the samples even with the same seed.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mz::soundgen {
namespace {

constexpr double kRelease = 0.008;  // seconds of fade-out at every part's end, against clicks

// xorshift32: the same noise on every machine.
class Noise {
public:
    // Shifts and xors keep a zero state at zero, which would turn the noise into a constant -1, so
    // seed 0 is swapped for a non-zero one.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

double Oscillator(Wave wave, double phase) {
    const double x = 2 * std::numbers::pi * phase;
    switch (wave) {
        case Wave::Triangle:
            // Starts at its crest: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return 1.0 - 4.0 * std::abs(phase - std::floor(phase + 0.5));
        case Wave::Square:
            // The first odd harmonics only: a square without the aliasing whistle.
            return (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 + std::sin(7 * x) / 7) * 0.9;
        default:
            return std::sin(x);
    }
}

void RenderPart(const Part& part, std::vector<double>& out, Noise& noise) {
    const auto first = static_cast<size_t>(part.start * Synth::kRate);
    const auto frames = static_cast<size_t>(part.length * Synth::kRate);
    const double ratio = part.toHz / part.fromHz;
    double phase = 0;
    double lowPass = 0;
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Synth::kRate;
        // Equal times multiply the pitch equally: from 400 to 100 Hz, the halfway point is 400 *
        // 0.25^0.5 = 200 Hz.
        const double hz = part.fromHz * std::pow(ratio, t / part.length);
        double envelope = std::min(1.0, t / part.attack);
        if (part.decay > 0) envelope *= std::exp(-t / part.decay);
        envelope *= std::min(1.0, (part.length - t) / kRelease);
        double value;
        if (part.wave == Wave::Noise) {
            // One-pole low-pass: the cut-off colours the noise from rumble to hiss.
            const double k = 1.0 - std::exp(-2 * std::numbers::pi * hz / Synth::kRate);
            lowPass += k * (noise.Next() - lowPass);
            value = lowPass;
        } else {
            value = Oscillator(part.wave, phase);
            // Summing the phase frame by frame keeps the wave continuous while the pitch glides.
            phase += hz / Synth::kRate;
            phase -= std::floor(phase);
        }
        out[first + i] += part.level * envelope * value;
    }
}

}  // namespace

double Synth::Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::vector<float> Synth::Render(const std::vector<Part>& parts, uint32_t seed) {
    double end = 0;
    for (const Part& p : parts) end = std::max(end, p.start + p.length);
    std::vector<double> mix(static_cast<size_t>(std::ceil(end * kRate)), 0.0);
    Noise noise(seed);
    for (const Part& p : parts) RenderPart(p, mix, noise);

    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    // Silence has no peak to divide by, so it stays silent with gain 0.
    const double gain = peak > 0 ? kPeak / peak : 0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](double v) { return static_cast<float>(v * gain); });
    return samples;
}

}  // namespace mz::soundgen
