// clips.cpp -- the recipes of the game's sound clips: each one is built from tones, noise and a small room.
#include "clips.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound_gen {

const std::array<ClipInfo, platform::soundCount>& clipCatalogue() {
    static const std::array<ClipInfo, platform::soundCount> table{{
        {1, 2, 44100, 16, 0.37, "step of the character"},
        {2, 2, 44100, 16, 2.85, "level can no longer be completed"},
        {3, 2, 44100, 16, 0.81, "dialog left through its wide button or Enter"},
        {4, 2, 44100, 16, 0.16, "dialog closed"},
        {5, 2, 44100, 16, 0.20, "answer: go on / stay"},
        {6, 2, 44100, 16, 0.20, "answer: give up / leave"},
        {7, 2, 44100, 16, 3.29, "level solved"},
        {8, 2, 44100, 16, 1.39, "settings or level select opened"},
        {9, 2, 44100, 16, 0.59, "undo and redo"},
        {10, 2, 44100, 16, 0.31, "random level"},
        {11, 2, 44100, 16, 0.06, "sound switch"},
        {12, 2, 44100, 16, 0.08, "arrow button"},
        {13, 2, 44100, 16, 0.99, "position memory"},
        {14, 2, 48000, 24, 2.09, "level started"},
        {15, 1, 44100, 16, 0.16, "language flag, quit question"},
        {16, 1, 44100, 16, 0.37, "move by click (smoke)"},
        {17, 2, 44100, 16, 0.23, "ambience stinger (spare)"},
        {18, 1, 48000, 24, 0.50, "ambience stinger (spare)"},
    }};
    return table;
}

namespace {

constexpr double twoPi = 2.0 * pi;

// Phase accumulator, so that pitch glides stay continuous.
struct Phase {
    double value = 0.0;
    double next(double hz, double rate) {
        const double p = value;
        value += hz / rate;
        value -= std::floor(value);
        return p;
    }
};

// Two-operator FM bell: `ratio` sets the partials, `index` their brightness.
struct Bell {
    Phase carrier, modulator;
    double next(double hz, double ratio, double index, double rate) {
        const double m = std::sin(twoPi * modulator.next(hz * ratio, rate));
        return std::sin(twoPi * carrier.next(hz, rate) + index * m);
    }
};

// Adds `fn(t)` (t = seconds since the voice's start) to the buffer from `start` for `len` seconds.
template <class Fn, class PanFn>
void voice(StereoBuffer& b, double start, double len, PanFn&& pan, Fn&& fn) {
    const auto i0 = static_cast<std::size_t>(std::max(0L, std::lround(start * b.rate)));
    const auto i1 = std::min(b.frames(), static_cast<std::size_t>(std::lround((start + len) * b.rate)));
    for (std::size_t i = i0; i < i1; ++i) {
        const double t = static_cast<double>(i - i0) / b.rate;
        b.add(i, fn(t), pan(t));
    }
}

template <class Fn>
void voice(StereoBuffer& b, double start, double len, double pan, Fn&& fn) {
    voice(b, start, len, [pan](double) { return pan; }, std::forward<Fn>(fn));
}

// Exponential sweep from a to b over `len` seconds, then held at b.
double sweep(double t, double a, double b, double len) {
    const double x = std::clamp(t / len, 0.0, 1.0);
    return a * std::pow(b / a, x);
}

// A short filtered noise hit: the building block of clicks, ticks and scuffs.
void noiseHit(StereoBuffer& b, Noise& n, double start, double hz, double q, double attack, double decay,
              double gain, double pan, bool highpass = false) {
    Biquad f;
    if (highpass)
        f.highpass(b.rate, hz, q);
    else
        f.bandpass(b.rate, hz, q);
    voice(b, start, attack + 8.0 * decay, pan,
          [&](double t) { return gain * pluckEnv(t, attack, decay) * f.process(n.white()); });
}

// Soft plucked tone: a sine with a touch of upper partials that fade faster than the body.
void pluck(StereoBuffer& b, double start, double hz, double decay, double gain, double pan, double bright = 0.3) {
    Phase p;
    const double rate = b.rate;
    voice(b, start, 0.004 + 7.0 * decay, pan, [&, hz](double t) {
        const double ph = twoPi * p.next(hz, rate);
        const double body = std::sin(ph);
        const double edge = bright * std::exp(-t / (0.3 * decay)) * (0.6 * std::sin(2 * ph) + 0.4 * std::sin(3 * ph));
        return gain * pluckEnv(t, 0.004, decay) * (body + edge);
    });
}

// Bell note with a decaying FM index.
void bell(StereoBuffer& b, double start, double hz, double ratio, double index, double decay, double gain,
          double pan) {
    Bell osc;
    const double rate = b.rate;
    voice(b, start, 0.003 + 7.0 * decay, pan, [&, hz](double t) {
        const double idx = index * std::exp(-t / (0.35 * decay)) + 0.15 * index;
        return gain * pluckEnv(t, 0.003, decay) * osc.next(hz, ratio, idx, rate);
    });
}

// 1: a soft, low footfall, a heel thump and a muffled scuff.
void stepSound(StereoBuffer& b) {
    Noise n(101);
    Phase p;
    voice(b, 0.004, 0.3, 0.0, [&](double t) {
        const double hz = 62.0 + 70.0 * std::exp(-t / 0.022);
        const double ph = twoPi * p.next(hz, b.rate);
        return 0.9 * pluckEnv(t, 0.004, 0.042) * (std::sin(ph) + 0.25 * std::sin(2 * ph));
    });
    Biquad scuff;
    scuff.lowpass(b.rate, 650, 0.7);
    voice(b, 0.006, 0.25, 0.05, [&](double t) { return 0.8 * pluckEnv(t, 0.005, 0.03) * scuff.process(n.white()); });
    Biquad toe;
    toe.lowpass(b.rate, 480, 0.7);
    voice(b, 0.062, 0.2, -0.05, [&](double t) { return 0.35 * pluckEnv(t, 0.006, 0.028) * toe.process(n.white()); });
    addRoom(b, 0.55, 0.5, 0.22, 0.55);
}

// Mellow reed voice with a "wah" filter on each note, used by the sad phrase.
void reedNote(StereoBuffer& b, double start, double len, double midi, double fall, double pan, double gain) {
    Phase p, vib;
    Biquad f;
    const double rate = b.rate;
    voice(b, start, len + 0.15, pan, [&, midi](double t) {
        const double vibDepth = 0.18 * riseEnv(t, 0.25, 0.5);  // semitones
        const double glide = fall * riseEnv(t, len * 0.45, len * 0.55);
        const double hz = noteHz(midi - glide + vibDepth * std::sin(twoPi * vib.next(4.8, rate)));
        const double wah = std::exp(-t / 0.18);
        f.lowpass(rate, 420.0 + 1500.0 * wah * riseEnv(t, 0.0, 0.04), 1.4);
        const double tone = harmonicWave(p.next(hz, rate), 7, 1.3, true) + 0.25 * harmonicWave(p.value, 4, 1.0, false);
        return gain * swellEnv(t, 0.035, len, 0.14) * f.process(tone);
    });
}

// 2: a falling minor phrase ending in a sighing, sinking long note.
void deadPositionSound(StereoBuffer& b) {
    reedNote(b, 0.02, 0.36, 69, 0.0, 0.2, 0.55);   // A4
    reedNote(b, 0.45, 0.36, 65, 0.0, 0.07, 0.55);  // F4
    reedNote(b, 0.88, 0.36, 62, 0.0, -0.07, 0.55); // D4
    reedNote(b, 1.31, 1.12, 61, 1.0, -0.15, 0.6);  // C#4 sinking to C4
    Phase sub;
    voice(b, 1.31, 1.3, 0.0, [&](double t) {
        return 0.18 * swellEnv(t, 0.2, 0.8, 0.45) * std::sin(twoPi * sub.next(noteHz(49 - riseEnv(t, 0.6, 0.7)), b.rate));
    });
    addRoom(b, 1.0, 0.72, 0.3, 0.4);
}

// 3: a bright rising fifth of two bells with an octave shimmer.
void confirmSound(StereoBuffer& b) {
    bell(b, 0.005, noteHz(84), 2.0, 2.2, 0.2, 0.5, -0.25);  // C6
    bell(b, 0.075, noteHz(91), 2.0, 2.0, 0.24, 0.5, 0.25);  // G6
    pluck(b, 0.075, noteHz(103), 0.09, 0.12, 0.4, 0.0);     // G7 sparkle
    addRoom(b, 0.8, 0.62, 0.22, 0.35);
}

// 4: a short downward swish ending in a soft latch click.
void closeSound(StereoBuffer& b) {
    Noise n(404);
    Biquad f;
    voice(b, 0.0, 0.13, [](double t) { return 0.3 - 4.0 * t; }, [&](double t) {
        f.bandpass(b.rate, sweep(t, 3600, 800, 0.11), 1.1);
        return 0.9 * swellEnv(t, 0.02, 0.035, 0.075) * f.process(n.white());
    });
    Phase p;
    voice(b, 0.085, 0.06, -0.1, [&](double t) {
        return 0.35 * pluckEnv(t, 0.001, 0.007) * std::sin(twoPi * p.next(620, b.rate));
    });
    noiseHit(b, n, 0.085, 1800, 1.0, 0.0008, 0.003, 0.35, -0.1);
    addRoom(b, 0.4, 0.4, 0.12, 0.5);
}

// Two-note answer blip.
void blip(StereoBuffer& b, double firstMidi, double secondMidi) {
    pluck(b, 0.004, noteHz(firstMidi), 0.035, 0.5, -0.12, 0.35);
    pluck(b, 0.07, noteHz(secondMidi), 0.045, 0.55, 0.12, 0.35);
    addRoom(b, 0.5, 0.45, 0.12, 0.4);
}

// Brass-like voice for the fanfare: bright attack that mellows while the note is held.
void hornNote(StereoBuffer& b, double start, double len, double midi, double pan, double gain, double release) {
    Phase p, vib;
    Biquad f;
    const double rate = b.rate;
    voice(b, start, len + release, pan, [&, midi](double t) {
        const double vibDepth = 0.12 * riseEnv(t, 0.3, 0.6);
        const double hz = noteHz(midi + vibDepth * std::sin(twoPi * vib.next(5.4, rate)));
        f.lowpass(rate, 1500.0 + 2600.0 * std::exp(-t / 0.08), 0.9);
        const double tone = harmonicWave(p.next(hz, rate), 9, 1.1, false);
        return gain * swellEnv(t, 0.018, len, release) * f.process(tone);
    });
}

// 7: a short happy fanfare, a rising call and a held major chord with sparkles.
void solvedSound(StereoBuffer& b) {
    const struct {
        double at, len, midi, pan;
    } call[] = {
        {0.02, 0.11, 67, -0.2}, {0.15, 0.11, 72, -0.1}, {0.28, 0.11, 76, 0.0},
        {0.41, 0.22, 79, 0.1},  {0.66, 0.1, 76, 0.0},
    };
    for (const auto& c : call) hornNote(b, c.at, c.len, c.midi, c.pan, 0.3, 0.06);
    const double chordAt = 0.79;
    const double chord[][2] = {{72, -0.35}, {76, -0.1}, {79, 0.1}, {84, 0.35}};
    for (const auto& v : chord) hornNote(b, chordAt, 1.65, v[0], v[1], 0.22, 0.7);
    pluck(b, chordAt, noteHz(48), 0.5, 0.45, 0.0, 0.2);  // low C underneath
    pluck(b, chordAt, noteHz(60), 0.4, 0.2, 0.0, 0.1);
    const double sparkle[][3] = {{0.85, 96, -0.5}, {0.97, 100, 0.45}, {1.09, 103, -0.2}, {1.21, 108, 0.3}};
    for (const auto& s : sparkle) bell(b, s[0], noteHz(s[1]), 1.0, 0.6, 0.18, 0.1, s[2]);
    addRoom(b, 1.2, 0.75, 0.3, 0.35);
}

// 8: a rising airy whoosh that opens into a glassy chime.
void openSound(StereoBuffer& b) {
    Noise n(808);
    Biquad f1, f2, g;
    voice(b, 0.0, 0.75, [](double t) { return -0.5 + 1.6 * std::min(t, 0.6); }, [&](double t) {
        const double hz = sweep(t, 300, 3800, 0.5);
        f1.bandpass(b.rate, hz, 1.2);
        f2.bandpass(b.rate, hz, 1.2);
        g.bandpass(b.rate, hz * 1.5, 2.0);
        const double x = n.white();
        return 0.7 * swellEnv(t, 0.32, 0.36, 0.3) * (2.0 * f2.process(f1.process(x)) + 0.3 * g.process(x));
    });
    bell(b, 0.38, noteHz(79), 3.5, 1.2, 0.3, 0.3, -0.2);  // G5
    bell(b, 0.41, noteHz(86), 3.5, 1.1, 0.28, 0.26, 0.15); // D6
    bell(b, 0.44, noteHz(91), 3.5, 1.0, 0.25, 0.2, 0.35);  // G6
    addRoom(b, 1.0, 0.68, 0.28, 0.35);
}

// 9: a soft whoosh that swells and passes from one side to the other.
void undoSound(StereoBuffer& b) {
    Noise n(909);
    Biquad f1, f2, air;
    air.highpass(b.rate, 4000, 0.7);
    voice(b, 0.0, 0.59, [](double t) { return -0.6 + 2.2 * t; }, [&](double t) {
        const double shape = std::exp(-std::pow((t - 0.24) / 0.12, 2.0));
        f1.bandpass(b.rate, 500.0 + 2000.0 * shape, 1.1);
        f2.bandpass(b.rate, 500.0 + 2000.0 * shape, 1.1);
        const double x = n.white();
        return swellEnv(t, 0.2, 0.24, 0.3) * (2.0 * f2.process(f1.process(x)) + 0.03 * air.process(x));
    });
    addRoom(b, 0.6, 0.5, 0.15, 0.5);
}

// 10: dice tumbling: quick random blips over small clacks, landing on a brighter note.
void diceSound(StereoBuffer& b) {
    Noise n(1010);
    const double scale[] = {72, 74, 76, 79, 81, 84, 86};
    double at = 0.004;
    for (int k = 0; k < 6; ++k) {
        const int pick = static_cast<int>(n.uniform(0, 6.999));
        const double pan = n.uniform(-0.45, 0.45);
        Phase p;
        const double hz = noteHz(scale[pick]);
        voice(b, at, 0.09, pan, [&](double t) {
            return 0.35 * pluckEnv(t, 0.0015, 0.014) * harmonicWave(p.next(hz, b.rate), 3, 1.4, true);
        });
        noiseHit(b, n, at, 3000, 1.5, 0.0005, 0.004, 0.4, -pan);
        at += 0.032 + 0.006 * k;  // the roll slows down
    }
    pluck(b, at + 0.01, noteHz(84), 0.04, 0.45, 0.0, 0.5);
    pluck(b, at + 0.01, noteHz(91), 0.03, 0.15, 0.0, 0.2);
    addRoom(b, 0.5, 0.45, 0.14, 0.4);
}

// 11: a tiny two-part switch click, press and release.
void switchSound(StereoBuffer& b) {
    Noise n(1111);
    const double hits[][3] = {{0.003, 3200, 1.0}, {0.024, 2700, 0.55}};
    for (const auto& h : hits) {
        noiseHit(b, n, h[0], 2000, 0.7, 0.0004, 0.0015, 0.6 * h[2], 0.0, true);
        Phase p, q;
        voice(b, h[0], 0.03, 0.0, [&, hz = h[1], g = h[2]](double t) {
            return g * (0.35 * pluckEnv(t, 0.0005, 0.004) * std::sin(twoPi * p.next(hz, b.rate)) +
                        0.45 * pluckEnv(t, 0.0008, 0.006) * std::sin(twoPi * q.next(720, b.rate)));
        });
    }
}

// 12: a dry wooden tick.
void arrowSound(StereoBuffer& b) {
    Noise n(1212);
    Phase p, q;
    voice(b, 0.003, 0.07, 0.0, [&](double t) {
        return 0.6 * pluckEnv(t, 0.0008, 0.012) * std::sin(twoPi * p.next(1650, b.rate)) +
               0.25 * pluckEnv(t, 0.0008, 0.005) * std::sin(twoPi * q.next(4125, b.rate));
    });
    noiseHit(b, n, 0.003, 2500, 1.2, 0.0004, 0.002, 0.4, 0.0);
    addRoom(b, 0.35, 0.3, 0.08, 0.5);
}

// 13: a soft glassy two-tone chime with a gentle shimmer.
void memorySound(StereoBuffer& b) {
    Phase trem;
    StereoBuffer dry(b.rate, static_cast<double>(b.frames()) / static_cast<double>(b.rate));
    bell(dry, 0.005, noteHz(81), 3.0, 1.1, 0.28, 0.45, -0.2);  // A5
    bell(dry, 0.095, noteHz(88), 3.0, 1.0, 0.26, 0.4, 0.2);    // E6
    pluck(dry, 0.095, noteHz(69), 0.3, 0.18, 0.0, 0.0);        // A4 underneath
    for (std::size_t i = 0; i < b.frames(); ++i) {
        const double g = 1.0 - 0.12 * (0.5 + 0.5 * std::sin(twoPi * trem.next(6.0, b.rate)));
        b.left[i] = dry.left[i] * g;
        b.right[i] = dry.right[i] * g;
    }
    addRoom(b, 0.9, 0.65, 0.28, 0.35);
}

// 14: a rising harp-like arpeggio over an airy sweep, opening into a bright chord.
void startSound(StereoBuffer& b) {
    Noise n(1414);
    Biquad f1, f2;
    voice(b, 0.0, 0.8, [](double t) { return -0.4 + t; }, [&](double t) {
        f1.bandpass(b.rate, sweep(t, 250, 3200, 0.6), 1.1);
        f2.bandpass(b.rate, sweep(t, 250, 3200, 0.6), 1.1);
        return 0.7 * swellEnv(t, 0.45, 0.5, 0.3) * f2.process(f1.process(n.white()));
    });
    const double arp[] = {74, 78, 81, 86, 90, 93};  // D major, rising
    for (int k = 0; k < 6; ++k)
        pluck(b, 0.01 + 0.09 * k, noteHz(arp[k]), 0.16, 0.32, -0.6 + 0.24 * k, 0.4);
    const double chordAt = 0.6;
    pluck(b, chordAt, noteHz(50), 0.45, 0.45, 0.0, 0.25);  // D3
    const double chord[][2] = {{74, -0.3}, {81, 0.3}, {86, -0.15}, {90, 0.15}};
    for (const auto& v : chord) {
        bell(b, chordAt, noteHz(v[0]), 2.0, 1.3, 0.42, 0.2, v[1]);
        Phase p;
        voice(b, chordAt, 1.45, -v[1], [&, hz = noteHz(v[0]) * 1.003](double t) {
            return 0.07 * swellEnv(t, 0.12, 0.55, 0.7) * harmonicWave(p.next(hz, b.rate), 3, 2.0, false);
        });
    }
    addRoom(b, 1.1, 0.7, 0.28, 0.35);
}

// 15: a round bubble pop.
void popSound(StereoBuffer& b) {
    Noise n(1515);
    Phase p;
    voice(b, 0.003, 0.15, 0.0, [&](double t) {
        const double hz = sweep(t, 340, 1350, 0.028);
        const double ph = twoPi * p.next(hz, b.rate);
        return 0.7 * pluckEnv(t, 0.002, 0.03) * (std::sin(ph) + 0.15 * std::sin(2 * ph));
    });
    noiseHit(b, n, 0.003, 1500, 0.9, 0.0005, 0.003, 0.25, 0.0);
}

// 16: a soft puff of smoke: a burst of noise whose brightness falls away.
void puffSound(StereoBuffer& b) {
    Noise n(1616);
    Biquad hi, body;
    body.lowpass(b.rate, 220, 0.7);
    voice(b, 0.002, 0.36, 0.0, [&](double t) {
        hi.lowpass(b.rate, sweep(t, 3000, 320, 0.25), 0.8);
        const double x = n.white();
        return 0.8 * pluckEnv(t, 0.009, 0.085) * hi.process(x) + 1.2 * pluckEnv(t, 0.012, 0.1) * body.process(x);
    });
}

// 17: a brief airy shimmer, a spread major-seventh chord and breath.
void shimmerSound(StereoBuffer& b) {
    Noise n(1717);
    const double notes[][2] = {{89, -0.5}, {93, -0.15}, {96, 0.15}, {100, 0.5}};  // Fmaj7 high
    for (int k = 0; k < 4; ++k) {
        Phase p;
        voice(b, 0.004 + 0.014 * k, 0.22, notes[k][1], [&, hz = noteHz(notes[k][0])](double t) {
            return 0.22 * pluckEnv(t, 0.01, 0.05) * std::sin(twoPi * p.next(hz, b.rate));
        });
    }
    Biquad f;
    f.bandpass(b.rate, 6000, 0.7);
    voice(b, 0.0, 0.22, 0.0, [&](double t) { return 0.3 * swellEnv(t, 0.04, 0.05, 0.1) * f.process(n.white()); });
    addRoom(b, 0.7, 0.55, 0.3, 0.4);
}

// 18: a low, soft swell of an open fifth with a breath of noise.
void lowSwellSound(StereoBuffer& b) {
    Noise n(1818);
    const double voices[][2] = {{62, 0.997}, {62, 1.003}, {69, 1.0}};
    for (const auto& v : voices) {
        Phase p;
        voice(b, 0.0, 0.5, 0.0, [&, hz = noteHz(v[0]) * v[1]](double t) {
            return 0.3 * swellEnv(t, 0.1, 0.18, 0.3) * (std::sin(twoPi * p.next(hz, b.rate)) +
                                                          0.12 * std::sin(2 * twoPi * p.value));
        });
    }
    Biquad f;
    f.lowpass(b.rate, 1200, 0.7);
    voice(b, 0.0, 0.5, 0.0, [&](double t) { return 0.25 * swellEnv(t, 0.12, 0.16, 0.3) * f.process(n.white()); });
}

}  // namespace

StereoBuffer renderClip(int id) {
    if (id < 1 || id > platform::soundCount) throw std::out_of_range("no such sound clip");
    const ClipInfo& info = clipCatalogue()[static_cast<std::size_t>(id - 1)];
    StereoBuffer b(info.rate, info.seconds);
    using Recipe = void (*)(StereoBuffer&);
    static constexpr Recipe recipes[platform::soundCount] = {
        stepSound,  deadPositionSound, confirmSound, closeSound, [](StereoBuffer& x) { blip(x, 81, 88); },
        [](StereoBuffer& x) { blip(x, 74, 69); }, solvedSound, openSound, undoSound, diceSound, switchSound,
        arrowSound, memorySound, startSound, popSound, puffSound, shimmerSound, lowSwellSound,
    };
    recipes[id - 1](b);
    if (info.channels == 1) {
        for (std::size_t i = 0; i < b.frames(); ++i) b.left[i] = b.right[i] = 0.5 * (b.left[i] + b.right[i]);
    }
    removeRumble(b, 20.0);
    applyEdgeFades(b, 0.002, std::min(0.04, 0.2 * info.seconds));
    normalise(b, -3.0, -11.0);
    return b;
}

std::vector<std::uint8_t> clipFile(int id) {
    const ClipInfo& info = clipCatalogue()[static_cast<std::size_t>(id - 1)];
    WavFormat format;
    format.channels = info.channels;
    format.bitsPerSample = info.bits;
    if (id == 17) {
        format.recorderChunks = true;
        format.ixml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<BWFXML><IXML_VERSION>1.61</IXML_VERSION><PROJECT>Quarvex</PROJECT>"
            "<NOTE>ambience stinger</NOTE></BWFXML>\n";
    }
    return encodeWav(renderClip(id), format, 0x51A7 + static_cast<std::uint64_t>(id));
}

}  // namespace sound_gen
