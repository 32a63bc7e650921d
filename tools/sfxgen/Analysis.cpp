/*
 * Measures a clip in two passes over the same samples. A 10 ms RMS envelope gives the attack and
 * the loudest moment, and that moment then decides which 4096 samples go through the FFT for the
 * dominant and centroid frequencies. An empty clip returns the default zeros before anything
 * divides or indexes.
 */
#include "tools/sfxgen/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace sfx {

namespace {
// In-place radix-2 transform: bit-reversal reordering, then butterflies of doubling length. The
// size must be a power of two.
void fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const float ang = -TWO_PI / static_cast<float>(len);
        const std::complex<float> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}
}  // namespace

Stats analyse(const Buf& b, int rate) {
    Stats s;
    if (b.empty()) return s;
    s.seconds = static_cast<float>(b.size()) / rate;
    s.peak = peakOf(b);
    s.rms = rmsOf(b);
    s.seam = std::fabs(b.back() - b.front());
    // 10 ms RMS envelope.
    const size_t win = std::max<size_t>(1, static_cast<size_t>(rate / 100));
    std::vector<float> env;
    for (size_t i = 0; i < b.size(); i += win) {
        double e = 0;
        const size_t end = std::min(b.size(), i + win);
        for (size_t j = i; j < end; ++j) e += static_cast<double>(b[j]) * b[j];
        // Dividing by the actual count keeps a short final window from reading too quiet.
        env.push_back(static_cast<float>(std::sqrt(e / (end - i))));
    }
    const size_t loud = static_cast<size_t>(std::max_element(env.begin(), env.end()) - env.begin());
    s.loudestAt = static_cast<float>(loud * win) / rate;
    // Stops at the loudest window at the latest; silence matches at index 0.
    for (size_t i = 0; i < env.size(); ++i)
        if (env[i] >= 0.9f * env[loud]) {
            s.attack = static_cast<float>(i * win) / rate;
            break;
        }
    // Spectrum of a Hann-windowed 4096-sample stretch starting just before the loudest moment.
    const size_t n = 4096;
    // Clamped so the stretch stays full near the end: loudest at 10000 of 12000 samples gives
    // min(9488, 7904) = 7904. Clips under 4096 samples start at 0 and are zero-padded.
    const size_t start = loud * win > n / 8 ? std::min(loud * win - n / 8, b.size() > n ? b.size() - n : 0) : 0;
    std::vector<std::complex<float>> a(n);
    for (size_t i = 0; i < n; ++i) {
        const float x = start + i < b.size() ? b[start + i] : 0.0f;
        a[i] = x * (0.5f - 0.5f * std::cos(TWO_PI * i / (n - 1)));
    }
    fft(a);
    double best = 0, sum = 0, weighted = 0;
    size_t bestBin = 0;
    // Keeps DC and the lowest bins out of both results; at 44100 Hz this is bin 2.
    const size_t minBin = static_cast<size_t>(30.0 * n / rate);
    for (size_t k = minBin; k < n / 2; ++k) {
        const double m = std::abs(a[k]);
        sum += m;
        weighted += m * k;
        if (m > best) {
            best = m;
            bestBin = k;
        }
    }
    // Parabolic interpolation of the peak bin.
    float delta = 0;
    // Both neighbours must lie in the searched range. Magnitudes 1, 3, 2 give delta = 0.5 * -1 /
    // -3, about 0.17 bin upward.
    if (bestBin > minBin && bestBin + 1 < n / 2) {
        const float l = std::abs(a[bestBin - 1]), c = std::abs(a[bestBin]), r = std::abs(a[bestBin + 1]);
        const float den = l - 2 * c + r;
        if (den != 0) delta = 0.5f * (l - r) / den;
    }
    s.dominantHz = (bestBin + delta) * rate / static_cast<float>(n);
    s.centroidHz = sum > 0 ? static_cast<float>(weighted / sum * rate / n) : 0.0f;
    return s;
}

}  // namespace sfx
