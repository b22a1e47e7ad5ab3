// dsp.cpp -- the signal-processing kit of the sound generator: noise, envelopes, filters, room and level tools.
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_gen {

// Zero would stay zero through the shifts and xors in white(), so a zero seed is swapped for a
// nonzero constant.
Noise::Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ULL) {}

double Noise::white() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
    // The top 53 bits give 0 to 2^53 - 1, so the result runs from -1 up to, but not including, 1.
    return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0;  // 2^52
}

// Takes one draw from the same sequence as white(), so an extra call shifts all later noise.
// uniform(0, 6.999) stays below 6.999, which truncates to an index of 0 to 6.
double Noise::uniform(double lo, double hi) { return lo + (white() + 1.0) * 0.5 * (hi - lo); }

// Note 69 gives 440 Hz and 81, twelve semitones up, gives 880. Fractions are valid, which vibrato
// and glides rely on.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Both pieces equal 1 at t = attack, so the curve has no jump there. The tail never quite reaches
// zero: seven decays after the attack it is about 0.0009.
double pluckEnv(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// With len 0 this is a clean step, because the two returns catch every t before the division.
double riseEnv(double t, double start, double len) {
    if (t <= start) return 0.0;
    if (t >= start + len) return 1.0;
    return 0.5 - 0.5 * std::cos(pi * (t - start) / len);
}

// holdEnd counts from the start of the note, not from the end of the attack, so the sound lasts
// holdEnd + release.
double swellEnv(double t, double attack, double holdEnd, double release) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(pi * t / attack);
    if (t < holdEnd) return 1.0;
    if (t < holdEnd + release) return 0.5 + 0.5 * std::cos(pi * (t - holdEnd) / release);
    return 0.0;
}

// phase is in cycles, not radians, and harmonics counts partials: 3 with oddOnly sums 1, 3 and 5.
// The sum is not scaled back, so it can exceed 1.
double harmonicWave(double phase, int harmonics, double tilt, bool oddOnly) {
    double sum = 0.0;
    int n = 1;
    for (int k = 0; k < harmonics; ++k) {
        sum += std::sin(2.0 * pi * phase * n) / std::pow(static_cast<double>(n), tilt);
        n += oddOnly ? 2 : 1;
    }
    return sum;
}

// Only the coefficients change and the sample history stays, so a filter can be retuned on every
// sample of a sweep without restarting.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {
struct Warp {
    double cosw, alpha;
};
Warp warp(double rate, double hz, double q) {
    // Keeps w strictly between 0 and pi, where the sine is positive. At 44100 Hz the ceiling is
    // 19845 Hz.
    const double nyquistSafe = std::clamp(hz, 10.0, rate * 0.45);
    const double w = 2.0 * pi * nyquistSafe / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

void Biquad::lowpass(double rate, double hz, double q) {
    const auto [c, a] = warp(rate, hz, q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::highpass(double rate, double hz, double q) {
    const auto [c, a] = warp(rate, hz, q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::bandpass(double rate, double hz, double q) {
    // The numerator cancels at 0 Hz and at half the sample rate, and the gain at the centre is 1
    // whatever q is.
    const auto [c, a] = warp(rate, hz, q);
    set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void OnePole::setCutoff(double rate, double hz) { a_ = 1.0 - std::exp(-2.0 * pi * hz / rate); }

double OnePole::process(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

// right copies its length from left, so left must be declared before right in the class.
StereoBuffer::StereoBuffer(int sampleRate, double seconds)
    : rate(sampleRate),
      left(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0),
      right(left.size(), 0.0) {}

void StereoBuffer::add(std::size_t i, double value, double pan) {
    if (i >= left.size()) return;
    // Maps pan -1..1 to 0..pi/2, which keeps the summed power constant. The root of two makes a
    // centred value reach both sides unchanged, while a hard-panned one is 1.41 times larger on
    // its side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * pi / 4.0;
    left[i] += value * std::cos(angle) * std::sqrt(2.0);
    right[i] += value * std::sin(angle) * std::sqrt(2.0);
}

namespace {

// Echo that repeats every len samples. store_ smooths the fed-back signal, so high frequencies die
// away sooner, and feedback has to stay below 1 for the echo to fade.
class Comb {
public:
    Comb(std::size_t len, double feedback, double damping)
        : line_(std::max<std::size_t>(len, 1), 0.0), feedback_(feedback), damping_(damping) {}
    double process(double x) {
        const double out = line_[pos_];
        store_ = out * (1.0 - damping_) + store_ * damping_;
        line_[pos_] = x + store_ * feedback_;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }
private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
    double feedback_, damping_, store_ = 0.0;
};

// Smears each input into a quick series: a lone 1 comes out as -0.6 at once, then 1, 0.6, 0.36 at
// each further pass of the line.
class AllPass {
public:
    explicit AllPass(std::size_t len) : line_(std::max<std::size_t>(len, 1), 0.0) {}
    double process(double x) {
        const double delayed = line_[pos_];
        const double out = delayed - 0.6 * x;
        line_[pos_] = x + 0.6 * delayed;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }
private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
};

std::vector<double> roomSide(const std::vector<double>& in, int rate, double size, double decay,
                             double damping, const std::array<double, 4>& combMs,
                             const std::array<double, 2>& allPassMs) {
    // size stretches only the comb delays; the pass delays below stay fixed. 29.7 ms at size 0.5
    // and 44100 Hz becomes 654 samples.
    auto samples = [&](double ms) { return static_cast<std::size_t>(ms * size * rate / 1000.0); };
    std::vector<Comb> combs;
    for (double ms : combMs) combs.emplace_back(samples(ms), decay, damping);
    std::vector<AllPass> passes;
    for (double ms : allPassMs) passes.emplace_back(static_cast<std::size_t>(ms * rate / 1000.0));
    std::vector<double> out(in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i) {
        double sum = 0.0;
        for (auto& c : combs) sum += c.process(in[i]);
        sum *= 0.25;
        for (auto& p : passes) sum = p.process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

// Both sides hear the same mono mix through different delays, which spreads the echo. The dry
// signal keeps its full level, and a tail running past the buffer's end is cut.
void addRoom(StereoBuffer& buf, double size, double decay, double mix, double damping) {
    std::vector<double> mono(buf.frames());
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5 * (buf.left[i] + buf.right[i]);
    const auto wetL = roomSide(mono, buf.rate, size, decay, damping, {29.7, 37.1, 41.1, 43.7}, {5.0, 1.7});
    const auto wetR = roomSide(mono, buf.rate, size, decay, damping, {30.8, 35.9, 40.3, 45.2}, {5.3, 1.9});
    for (std::size_t i = 0; i < mono.size(); ++i) {
        buf.left[i] += mix * wetL[i];
        buf.right[i] += mix * wetR[i];
    }
}

void applyEdgeFades(StereoBuffer& buf, double fadeIn, double fadeOut) {
    const std::size_t n = buf.frames();
    const auto inLen = static_cast<std::size_t>(fadeIn * buf.rate);
    const auto outLen = static_cast<std::size_t>(fadeOut * buf.rate);
    for (std::size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < inLen) g *= 0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(inLen));
        // The last frame has fromEnd 0 and so gain 0, like the first. A fade of zero samples skips
        // its division, and overlapping fades multiply.
        const std::size_t fromEnd = n - 1 - i;
        if (fromEnd < outLen) g *= 0.5 - 0.5 * std::cos(pi * static_cast<double>(fromEnd) / static_cast<double>(outLen));
        buf.left[i] *= g;
        buf.right[i] *= g;
    }
}

double peakOf(const StereoBuffer& buf) {
    double peak = 0.0;
    for (std::size_t i = 0; i < buf.frames(); ++i)
        peak = std::max({peak, std::abs(buf.left[i]), std::abs(buf.right[i])});
    return peak;
}

double rmsOf(const StereoBuffer& buf) {
    double sum = 0.0;
    for (std::size_t i = 0; i < buf.frames(); ++i)
        sum += buf.left[i] * buf.left[i] + buf.right[i] * buf.right[i];
    return buf.frames() ? std::sqrt(sum / (2.0 * static_cast<double>(buf.frames()))) : 0.0;
}

// Slides a running sum of squares along the clip, adding the newest frame and dropping the one
// that leaves. Only full windows count, and a clip shorter than the window is measured whole.
double loudestWindowRms(const StereoBuffer& buf, double seconds) {
    const std::size_t n = buf.frames();
    const std::size_t win = std::min(n, std::max<std::size_t>(1, static_cast<std::size_t>(seconds * buf.rate)));
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += buf.left[i] * buf.left[i] + buf.right[i] * buf.right[i];
        if (i >= win) sum -= buf.left[i - win] * buf.left[i - win] + buf.right[i - win] * buf.right[i - win];
        if (i + 1 >= win) best = std::max(best, sum);
    }
    // Repeated subtraction can leave a tiny negative sum, which the square root must not see.
    return std::sqrt(std::max(best, 0.0) / (2.0 * static_cast<double>(win)));
}

void removeRumble(StereoBuffer& buf, double hz) {
    // Each channel needs its own filter because the history belongs to one signal.
    Biquad l, r;
    l.highpass(buf.rate, hz, 0.7071);
    r.highpass(buf.rate, hz, 0.7071);
    for (std::size_t i = 0; i < buf.frames(); ++i) {
        buf.left[i] = l.process(buf.left[i]);
        buf.right[i] = r.process(buf.right[i]);
    }
}

void normalise(StereoBuffer& buf, double peakDb, double maxShortRmsDb) {
    const double peak = peakOf(buf);
    // Silent and empty buffers stop here, before either level is used as a divisor.
    if (peak <= 0.0) return;
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    // The stricter limit wins. With limits of -3 and -11 dB, a peak of 0.5 allows a gain of 1.416,
    // but a loudest window of 0.25 allows only 1.127.
    gain = std::min(gain, std::pow(10.0, maxShortRmsDb / 20.0) / loudestWindowRms(buf, 0.05));
    for (std::size_t i = 0; i < buf.frames(); ++i) {
        buf.left[i] *= gain;
        buf.right[i] *= gain;
    }
}

}  // namespace sound_gen
