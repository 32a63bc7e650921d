// sfxgen: writes the game's sound effects and background music.
//
//   sfxgen <resource folder> [--seed N] [--pictures DIR]
//
// Writes <folder>/sounds/<name>.wav for each of the 50 effects and
// <folder>/music/bgMusic.wav (16-bit PCM, mono, 22050 Hz), then prints each
// clip's length, peak, RMS, attack, dominant frequency and brightness. The
// output depends only on the seed, so a run reproduces the committed files.
// --pictures writes a PNG per clip (waveform over spectrogram) for checking by eye.
#include "engine/audio/Wav.h"

#include "tools/sfxgen/Analysis.h"
#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Music.h"
#include "tools/sfxgen/Spectrogram.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

/** The seed the committed sounds were made with. */
constexpr uint32_t DEFAULT_SEED = 20240611u;
/** Loudness of the music bed (RMS, full scale 1), well under the effects' peaks. */
constexpr float MUSIC_RMS = 0.12f;

uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

bool write(const std::string& path, const sfx::Buf& b) {
    const auto bytes = eng::wav::encode16(b, 1, sfx::RATE);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

std::string g_pictures;

void report(const std::string& name, const sfx::Buf& b) {
    if (!g_pictures.empty() && !sfx::writeSpectrogram(b, g_pictures + "/" + name + ".png"))
        std::fprintf(stderr, "cannot write the picture of %s\n", name.c_str());
    const sfx::Stats s = sfx::analyse(b);
    std::printf("%-20s %6.2fs peak %.2f rms %.3f attack %5.3fs loudest %5.2fs dominant %6.0f Hz centroid %6.0f Hz\n",
                name.c_str(), s.seconds, s.peak, s.rms, s.attack, s.loudestAt, s.dominantHz, s.centroidHz);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sfxgen <resource folder> [--seed N] [--pictures DIR]\n");
        return 2;
    }
    const std::string root = argv[1];
    uint32_t seed = DEFAULT_SEED;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seed")
            seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::string(argv[i]) == "--pictures")
            g_pictures = argv[i + 1];
    if (!g_pictures.empty()) std::filesystem::create_directories(g_pictures);
    std::filesystem::create_directories(root + "/sounds");
    std::filesystem::create_directories(root + "/music");

    std::vector<sfx::Effect> effects;
    sfx::addMatchEffects(effects);
    sfx::addUiEffects(effects);
    size_t bytes = 0;
    for (const sfx::Effect& e : effects) {
        sfx::Rng rng(seed ^ fnv1a(e.name));  // each effect has its own stream: order does not matter
        sfx::Buf b = e.make(rng);
        sfx::removeDc(b);
        sfx::trimTail(b);
        sfx::normalize(b, e.peak);
        if (!write(root + "/sounds/" + e.name + ".wav", b)) {
            std::fprintf(stderr, "cannot write %s\n", e.name.c_str());
            return 1;
        }
        bytes += 44 + 2 * b.size();
        report(e.name, b);
    }
    sfx::Rng rng(seed ^ fnv1a("bgMusic"));
    sfx::Buf music = sfx::backgroundMusic(rng);
    // A bed under the effects: about -18 dBFS RMS.
    sfx::scale(music, MUSIC_RMS / sfx::rmsOf(music));
    if (sfx::peakOf(music) > 0.9f) sfx::normalize(music, 0.9f);
    if (!write(root + "/music/bgMusic.wav", music)) return 1;
    bytes += 44 + 2 * music.size();
    report("bgMusic", music);
    std::printf("%zu effects and the music, %.2f MB\n", effects.size(), bytes / 1048576.0);
    return effects.size() == 50 ? 0 : 1;
}
