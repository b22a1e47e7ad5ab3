// dsp.h -- a small signal-processing kit for the sound generator: noise, oscillators, envelopes, filters, reverb.
#pragma once

#include <cstdint>
#include <vector>

namespace sound_gen {

inline constexpr double pi = 3.14159265358979323846;

// Deterministic noise source (xorshift64*), so every run writes identical clips.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    double white();                   // uniform in [-1, 1)
    double uniform(double lo, double hi);
private:
    std::uint64_t state_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// Attack ramp (raised cosine) followed by an exponential decay with time constant `decay`.
double pluckEnv(double t, double attack, double decay);

// Raised-cosine rise from 0 to 1 over `len` seconds starting at `start`.
double riseEnv(double t, double start, double len);

// Attack, hold, release envelope: rises over `attack`, holds until `holdEnd`, falls over `release`.
double swellEnv(double t, double attack, double holdEnd, double release);

// Band-limited oscillator of a few harmonics with amplitudes 1/n^tilt (odd only if `oddOnly`).
double harmonicWave(double phase, int harmonics, double tilt, bool oddOnly);

// RBJ biquad; coefficients may be changed per sample for sweeps.
class Biquad {
public:
    void lowpass(double rate, double hz, double q);
    void highpass(double rate, double hz, double q);
    void bandpass(double rate, double hz, double q);
    double process(double x);
private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass smoother.
class OnePole {
public:
    void setCutoff(double rate, double hz);
    double process(double x);
private:
    double a_ = 1, y_ = 0;
};

// Stereo buffer of one clip in floating point, left and right of equal length.
struct StereoBuffer {
    int rate = 44100;
    std::vector<double> left;
    std::vector<double> right;

    StereoBuffer(int sampleRate, double seconds);
    std::size_t frames() const { return left.size(); }
    double time(std::size_t i) const { return static_cast<double>(i) / rate; }
    // Adds a mono sample with constant-power pan (-1 left .. +1 right).
    void add(std::size_t i, double value, double pan = 0.0);
};

// Small Schroeder room (parallel combs into all-passes), different tunings per side for width.
// `size` scales the delay lengths, `decay` is the comb feedback, `mix` the wet level.
void addRoom(StereoBuffer& buf, double size, double decay, double mix, double damping = 0.3);

// Fades the clip in and out with raised-cosine ramps so it starts and ends at silence.
void applyEdgeFades(StereoBuffer& buf, double fadeIn, double fadeOut);

// Scales the clip so its peak sits at `peakDb` dBFS, or lower if that would push its
// loudest 50 ms above `maxShortRmsDb` dBFS RMS: sustained tones stay as loud as the hits.
void normalise(StereoBuffer& buf, double peakDb, double maxShortRmsDb);

// Second-order high-pass at `hz` on both sides: removes the offset that short noise bursts leave.
void removeRumble(StereoBuffer& buf, double hz);

double peakOf(const StereoBuffer& buf);
double rmsOf(const StereoBuffer& buf);
// RMS of the loudest window of `seconds` (both sides together).
double loudestWindowRms(const StereoBuffer& buf, double seconds);

}  // namespace sound_gen
