/*
 * Draws a clip column by column into one RGB buffer and saves it as a PNG. For each column,
 * writeSpectrogram draws a waveform bar, copies a window of samples around the column's start into
 * a scratch frame, has dft turn that into bin magnitudes, and lets heat colour each row from its
 * level in decibels. The scratch vectors are reused between columns, and dft reads exactly FFT_N
 * samples from the frame.
 */
#include "tools/sfxgen/Spectrogram.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <complex>
#include <stb_image_write.h>
#include <vector>

namespace sfx {

namespace {
constexpr int WAVE_H = 80, SPEC_H = 240;             ///< pixel heights of the waveform and the spectrogram
constexpr int FFT_N = 1024;                          ///< samples per spectrum (46 ms at 22050 Hz)
constexpr float LOW_HZ = 40.0f, HIGH_HZ = 11000.0f;  ///< frequency range shown, bottom to top

void dft(const float* x, std::vector<float>& mag) {
    // Plain radix-2 FFT of FFT_N Hann-windowed samples.
    std::vector<std::complex<float>> a(FFT_N);
    // The window falls to zero at both ends, so cutting the clip mid-wave does not smear energy
    // over all bins.
    for (int i = 0; i < FFT_N; ++i) a[i] = x[i] * (0.5f - 0.5f * std::cos(TWO_PI * i / (FFT_N - 1)));
    // Bit-reversed reordering needs FFT_N to be a power of two: index 1 swaps with 512. The i < j
    // test stops a pair being swapped back.
    for (int i = 1, j = 0; i < FFT_N; ++i) {
        int bit = FFT_N >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (int len = 2; len <= FFT_N; len <<= 1) {
        const std::complex<float> wl(std::cos(-TWO_PI / len), std::sin(-TWO_PI / len));
        for (int i = 0; i < FFT_N; i += len) {
            std::complex<float> w(1);
            for (int k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
    // Real input gives a mirrored upper half, so 512 bins of about 21.5 Hz each are enough.
    mag.resize(FFT_N / 2);
    for (int k = 0; k < FFT_N / 2; ++k) mag[k] = std::abs(a[k]);
}

void heat(float v, unsigned char* px) {
    v = std::clamp(v, 0.0f, 1.0f);
    px[0] = static_cast<unsigned char>(255 * std::min(1.0f, v * 3));
    px[1] = static_cast<unsigned char>(255 * std::clamp(v * 3 - 1, 0.0f, 1.0f));
    px[2] = static_cast<unsigned char>(255 * std::clamp(v * 3 - 2, 0.0f, 1.0f));
}
}  // namespace

bool writeSpectrogram(const Buf& b, const std::string& path) {
    const int hop = std::max(1, static_cast<int>(RATE * 0.005f));
    // One column per 110 samples: a one-second clip gets 200. Beyond 1600 columns, step grows
    // instead of the picture.
    const int w = std::clamp(static_cast<int>(b.size()) / hop, 1, 1600);
    const int h = WAVE_H + SPEC_H;
    std::vector<unsigned char> img(static_cast<size_t>(w) * h * 3, 0);
    const float step = static_cast<float>(b.size()) / w;
    std::vector<float> frame(FFT_N), mag;
    for (int x = 0; x < w; ++x) {
        const size_t s0 = static_cast<size_t>(x * step);
        // Waveform: the column's min..max.
        float lo = 0, hi = 0;
        // The extra sample is shared with the next column, so neighbouring bars join up.
        for (size_t i = s0; i < std::min(b.size(), static_cast<size_t>((x + 1) * step) + 1); ++i) {
            lo = std::min(lo, b[i]);
            hi = std::max(hi, b[i]);
        }
        const int y0 = static_cast<int>((1 - hi) * 0.5f * (WAVE_H - 1)),
                  y1 = static_cast<int>((1 - lo) * 0.5f * (WAVE_H - 1));
        for (int y = y0; y <= y1; ++y) {
            unsigned char* px = &img[(static_cast<size_t>(y) * w + x) * 3];
            px[0] = 120, px[1] = 220, px[2] = 120;
        }
        // Spectrum centred on the column.
        for (int i = 0; i < FFT_N; ++i) {
            const long at = static_cast<long>(s0) + i - FFT_N / 2;
            frame[i] = at >= 0 && at < static_cast<long>(b.size()) ? b[at] : 0.0f;
        }
        dft(frame.data(), mag);
        for (int y = 0; y < SPEC_H; ++y) {
            const float hz = LOW_HZ * std::pow(HIGH_HZ / LOW_HZ, 1.0f - static_cast<float>(y) / (SPEC_H - 1));
            const float bin = hz * FFT_N / RATE;
            const int k = std::clamp(static_cast<int>(bin), 0, FFT_N / 2 - 1);
            // A full-scale sine peaks near FFT_N / 4 under this window, which makes it 0 dB. The
            // small offset keeps silence from taking the log of zero.
            const float db = 20.0f * std::log10(mag[k] / (FFT_N / 4) + 1e-9f);
            heat((db + 80.0f) / 80.0f, &img[(static_cast<size_t>(WAVE_H + y) * w + x) * 3]);
        }
    }
    return stbi_write_png(path.c_str(), w, h, 3, img.data(), w * 3) != 0;
}

}  // namespace sfx
