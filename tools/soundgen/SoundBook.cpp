/*
 * Describes sound effects as data: each recipe pairs a name with a list of parts, and no samples
 * are computed here. Small helpers each build one part, or append several to a list, from start
 * times and lengths in seconds plus a pitch given as a MIDI note or in hertz. Larger helpers stack
 * those into whole phrases, and a single function collects everything into one vector in the order
 * of its add calls. Parts carry absolute start times within their sound, so they may overlap
 * freely and their order in a list does not set when they begin. The helpers share no state.
 */
#include "tools/soundgen/SoundBook.h"

#include <initializer_list>

namespace mz::soundgen {
namespace {

using Parts = std::vector<Part>;

Part Tone(double start, double length, double midi, Wave wave = Wave::Sine, double level = 1, double decay = 0) {
    const double hz = Synth::Note(midi);
    return Part{start, length, hz, hz, wave, level, 0.003, decay};
}

// Takes hertz at both ends, unlike Tone, which takes a MIDI note; a note number passed here would
// be read as a very low frequency.
Part Sweep(double start, double length, double fromHz, double toHz, Wave wave = Wave::Sine, double level = 1,
           double decay = 0) {
    return Part{start, length, fromHz, toHz, wave, level, 0.003, decay};
}

// Noise through a low-pass whose cut-off moves from fromHz to toHz.
Part Hiss(double start, double length, double fromHz, double toHz, double level = 1, double decay = 0,
          double attack = 0.002) {
    return Part{start, length, fromHz, toHz, Wave::Noise, level, attack, decay};
}

// Notes one after another, each `step` seconds after the last, ringing `ring` seconds.
void Arpeggio(Parts& parts, double start, double step, double ring, std::initializer_list<double> notes,
              Wave wave = Wave::Triangle, double level = 1) {
    double t = start;
    for (double n : notes) {
        // Ring is independent of step, so notes overlap whenever ring is the longer. With step 0.1
        // and ring 0.35, a note is still sounding when the next three begin.
        parts.push_back(Tone(t, ring, n, wave, level, ring / 3));
        t += step;
    }
}

// A rising sine with a quick decay: the pop of a bubble.
Part Bubble(double start, double fromHz, double length = 0.09) {
    // The glide ends at 2.6 times its start, so 400 Hz rises to 1040 Hz. The decay follows the
    // length: the default 0.09 s gives 0.036.
    return Sweep(start, length, fromHz, fromHz * 2.6, Wave::Sine, 1, length / 2.5);
}

// A short bright click.
void Click(Parts& parts, double start, double hz, double level = 1) {
    // Two layers start together: a 50 ms tone falling to 80 percent of its pitch (2000 to 1600 Hz)
    // and a 20 ms burst of noise that is over well before it.
    parts.push_back(Sweep(start, 0.05, hz, hz * 0.8, Wave::Sine, level, 0.012));
    parts.push_back(Hiss(start, 0.02, 6000, 3000, level * 0.6, 0.006));
}

// Plays the notes in turn, then all of them at once as a closing chord.
Parts Fanfare(std::initializer_list<double> notes, double step, double chordLength) {
    Parts parts;
    Arpeggio(parts, 0, step, step * 1.6, notes, Wave::Square, 0.7);
    // The chord lands where the next single note would have come. Four notes at a step of 0.14 put
    // it at 0.56 s, while the last note, begun at 0.42 s and ringing 0.224 s, still overlaps it.
    const double chordAt = step * static_cast<double>(notes.size());
    for (double n : notes) parts.push_back(Tone(chordAt, chordLength, n, Wave::Triangle, 0.5, chordLength / 2.5));
    return parts;
}

// The times set only when each sparkle sounds; its pitch depends on its place in the list.
Parts Sparkles(double length, std::initializer_list<double> times, double lowHz) {
    Parts parts;
    double hz = lowHz;
    for (double t : times) {
        parts.push_back(Sweep(t, 0.08, hz, hz * 1.02, Wave::Sine, 0.8, 0.025));
        hz *= 1.19;
        // Keeps the climb within a little over an octave. From 2000 Hz the pitches run 2000, 2380,
        // 2832, 3370 and 4011; the next, 4773, is above 4400, so the sixth sparkle drops to 2200.
        if (hz > lowHz * 2.2) hz = lowHz * 1.1;
    }
    parts.push_back(Hiss(0, length, 9000, 5000, 0.08, length / 3));
    return parts;
}

}  // namespace

std::vector<Recipe> SoundBook::All() {
    std::vector<Recipe> book;
    // Takes the parts by value, so a caller passing a named list hands over a copy and its own
    // list stays intact.
    auto add = [&book](std::string name, Parts parts) { book.push_back(Recipe{std::move(name), std::move(parts)}); };

    // --- big moments ---
    add("win", Fanfare({72, 76, 79, 84}, 0.14, 0.9));
    {
        Parts p{Sweep(0, 0.35, 600, 2400, Wave::Sine, 0.8, 0.2)};
        // Starts 0.1 s before the sweep ends, so the high notes grow out of the rise without a
        // gap.
        Arpeggio(p, 0.25, 0.06, 0.2, {96, 100, 103, 108}, Wave::Sine, 0.4);
        add("booster_appeared", p);
    }
    {
        Parts p;
        Click(p, 0, 2000);
        add("clock_tick1", p);
    }
    {
        Parts p;
        Click(p, 0, 1500);
        add("clock_tick2", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.1, 0.35, {79, 83, 86, 91}, Wave::Triangle, 0.8);
        // Enters at 0.4 s, the slot after four notes spaced 0.1 s apart. Changing the step or the
        // number of notes means moving this start too.
        for (double n : {91.0, 95.0}) p.push_back(Tone(0.4, 0.6, n, Wave::Sine, 0.3, 0.25));
        add("got_reward", p);
    }

    // --- board effects ---
    {
        const double pitch[] = {2600, 2300, 2000};
        for (int i = 0; i < 3; ++i) {
            Parts p;
            Click(p, 0, pitch[i], 0.9);
            // The tone climbs two semitones per variant (84, 86, 88) while the click's pitch
            // falls.
            p.push_back(Tone(0.01, 0.06, 84 + i * 2, Wave::Triangle, 0.3, 0.02));
            add("wheel" + std::to_string(i + 1), p);
        }
    }
    {
        Parts p{Tone(0, 0.3, 67, Wave::Triangle, 0.8, 0.15), Tone(0.4, 0.4, 72, Wave::Triangle, 0.8, 0.2)};
        add("game_ready", p);
    }
    add("game_go", {Sweep(0, 0.5, 400, 1200, Wave::Square, 0.6, 0.3), Sweep(0, 0.5, 800, 2400, Wave::Sine, 0.3, 0.3)});
    add("line_effect", {Hiss(0, 0.5, 500, 8000, 1, 0.25, 0.02), Sweep(0, 0.45, 300, 1500, Wave::Sine, 0.4, 0.2)});
    add("powerup_bomb", {Sweep(0, 0.9, 120, 35, Wave::Sine, 1, 0.3), Hiss(0, 0.7, 2500, 200, 0.9, 0.2)});
    {
        Parts p;
        Arpeggio(p, 0, 0.09, 0.15, {88, 86, 84, 83, 81, 79, 77}, Wave::Triangle, 0.6);
        p.push_back(Hiss(0, 0.7, 3000, 1500, 0.15, 0.3, 0.05));
        add("powerup_hourglass", p);
    }
    {
        Parts p{Sweep(0, 0.5, 3000, 400, Wave::Square, 0.4, 0.15)};
        for (double t : {0.0, 0.07, 0.11, 0.2, 0.26, 0.38}) p.push_back(Hiss(t, 0.06, 7000, 2000, 1, 0.02));
        p.push_back(Hiss(0.1, 0.5, 600, 150, 0.5, 0.2));
        add("powerup_lightning", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.12, 0.22, {72, 79, 76, 84}, Wave::Triangle, 0.8);
        add("powerup_puzzle", p);
    }

    // --- hits ---
    add("series_hit", {Tone(0, 0.3, 81, Wave::Sine, 0.8, 0.1), Tone(0, 0.3, 88, Wave::Sine, 0.4, 0.08)});
    {
        // Thirteen steps of a major scale, so a chain of hits climbs.
        const int scale[] = {0, 2, 4, 5, 7, 9, 11};
        for (int i = 0; i <= 12; ++i) {
            // Integer division adds an octave after seven steps: hit7 gives 67 + 0 + 12 = 79, and
            // hit12 gives 67 + 9 + 12 = 88.
            const double n = 67 + scale[i % 7] + 12 * (i / 7);
            add("hit" + std::to_string(i),
                {Tone(0, 0.22, n, Wave::Triangle, 0.8, 0.07), Tone(0, 0.12, n + 12, Wave::Sine, 0.3, 0.03)});
        }
    }
    {
        // One beep a second for the last five seconds, then the buzzer at 0 s left.
        Parts p;
        // The fifth beep, at 4 s, is higher than the other four to announce the buzzer.
        for (int s = 0; s < 5; ++s) p.push_back(Tone(s, 0.15, s < 4 ? 81 : 86, Wave::Square, 0.6, 0.06));
        p.push_back(Tone(5, 0.6, 57, Wave::Square, 0.8, 0.35));
        p.push_back(Tone(5, 0.6, 64, Wave::Square, 0.5, 0.35));
        add("last5", p);
    }

    // --- falling gems ---
    add("falling_gems1", Sparkles(0.45, {0, 0.05, 0.12, 0.17, 0.25, 0.33}, 2000));
    add("falling_gems2", Sparkles(0.45, {0, 0.07, 0.1, 0.2, 0.28, 0.35}, 2300));
    add("falling_gems3", Sparkles(0.45, {0.02, 0.06, 0.15, 0.21, 0.27, 0.36}, 2600));

    // --- end of a series: higher for longer series ---
    for (int i = 1; i <= 6; ++i) {
        // Climbs a whole tone per step, from 72 to 82; the second note is seven semitones above
        // the first.
        const double n = 72 + 2 * (i - 1);
        add("series_hit" + std::to_string(i),
            {Tone(0, 0.2, n, Wave::Sine, 0.8, 0.08), Tone(0.1, 0.25, n + 7, Wave::Sine, 0.7, 0.1)});
    }

    add("final_collect1", {Bubble(0, 400, 0.15), Tone(0.08, 0.17, 88, Wave::Sine, 0.5, 0.06)});
    add("final_collect2", {Bubble(0, 500, 0.15), Tone(0.08, 0.17, 91, Wave::Sine, 0.5, 0.06)});

    // --- board ---
    add("generic_match1", {Tone(0, 0.25, 72, Wave::Triangle, 0.8, 0.08), Hiss(0, 0.03, 5000, 2000, 0.5, 0.01)});
    add("generic_match2", {Tone(0, 0.25, 74, Wave::Triangle, 0.8, 0.08), Hiss(0, 0.03, 5000, 2000, 0.5, 0.01)});
    add("flashy_drop",
        {Sweep(0, 0.3, 1500, 300, Wave::Sine, 0.8, 0.15), Sweep(0.1, 0.3, 3000, 3200, Wave::Sine, 0.2, 0.05)});
    add("fall_down", {Sweep(0, 0.25, 180, 90, Wave::Sine, 1, 0.06), Hiss(0, 0.08, 800, 300, 0.5, 0.03)});

    add("collect1", {Bubble(0, 350), Bubble(0.07, 500, 0.1)});
    add("collect2", {Bubble(0, 420), Bubble(0.06, 600, 0.1)});
    add("collect3", {Bubble(0, 500), Bubble(0.08, 700, 0.12)});

    // --- menus and windows ---
    {
        Parts p;
        Arpeggio(p, 0, 0.08, 0.2, {60, 64, 67, 72, 76, 79, 84}, Wave::Triangle, 0.7);
        for (double n : {72.0, 76.0, 79.0}) p.push_back(Tone(0.6, 0.6, n, Wave::Sine, 0.4, 0.25));
        add("game_end_score", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.1, 0.25, {62, 66, 69, 74, 78, 81}, Wave::Square, 0.5);
        for (double n : {74.0, 78.0, 81.0}) p.push_back(Tone(0.6, 0.6, n, Wave::Triangle, 0.5, 0.25));
        add("game_end_team", p);
    }
    {
        Parts p;
        Click(p, 0, 1200);
        add("gui_button", p);
    }
    add("gui_coins", {Tone(0, 0.08, 83, Wave::Square, 0.6), Tone(0.07, 0.38, 88, Wave::Square, 0.6, 0.12)});
    add("line_connect", {Sweep(0, 0.1, 1000, 1400, Wave::Sine, 0.8, 0.05)});
    {
        Parts p;
        Arpeggio(p, 0, 0.25, 0.3, {67, 63}, Wave::Square, 0.6);
        // Continues the falling pattern by hand: two notes 0.25 s apart make 0.5 s the next slot,
        // here with a longer ring.
        p.push_back(Tone(0.5, 0.5, 60, Wave::Square, 0.6, 0.2));
        add("time_out", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.1, 0.3, {76, 79, 83}, Wave::Sine, 0.8);
        p.push_back(Hiss(0.2, 0.4, 9000, 6000, 0.1, 0.15));
        add("game_star2", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.1, 0.4, {76, 79, 83, 88}, Wave::Sine, 0.8);
        p.push_back(Hiss(0.3, 0.5, 9000, 6000, 0.1, 0.2));
        add("game_star3", p);
    }
    add("powerup_potion", {Bubble(0, 300), Bubble(0.1, 380), Bubble(0.22, 330), Bubble(0.31, 450), Bubble(0.45, 400)});
    // The decay of 0 is spelled out only to reach the attack argument after it; the slow 0.2 s
    // attack makes the noise swell, where transition_out starts at once and decays.
    add("transition_in", {Hiss(0, 0.4, 300, 6000, 0.8, 0, 0.2), Sweep(0, 0.4, 200, 600, Wave::Sine, 0.2)});
    add("transition_out", {Hiss(0, 0.4, 6000, 300, 0.8, 0.2), Sweep(0, 0.4, 600, 200, Wave::Sine, 0.2, 0.2)});
    {
        Parts p{Hiss(0, 1.0, 400, 4000, 0.5, 0.4, 0.1)};
        // The chord enters just after the noise and ends with it, at 1.0 s.
        for (double n : {60.0, 64.0, 67.0, 72.0}) p.push_back(Tone(0.05, 0.95, n, Wave::Triangle, 0.5, 0.4));
        add("final_splash", p);
    }
    {
        Parts p;
        Arpeggio(p, 0, 0.1, 0.3, {72, 76, 79}, Wave::Triangle, 0.8);
        p.push_back(Tone(0.3, 0.4, 96, Wave::Sine, 0.4, 0.15));
        add("level_unlock", p);
    }
    add("level_up", Fanfare({67, 72, 76, 79, 84}, 0.12, 0.7));
    add("tournament_results", Fanfare({60, 67, 72, 76, 79, 84}, 0.12, 0.8));
    add("team_results", Fanfare({62, 69, 74, 78, 81}, 0.13, 0.8));
    {
        Parts p;
        Arpeggio(p, 0, 0.07, 0.15, {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79}, Wave::Triangle, 0.7);
        add("ladder", p);
    }
    add("objectives", {Tone(0, 0.3, 79, Wave::Sine, 0.8, 0.12), Tone(0.2, 0.4, 84, Wave::Sine, 0.8, 0.15)});
    return book;
}

}  // namespace mz::soundgen
