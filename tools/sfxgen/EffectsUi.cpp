// Sounds of the menus and rewards: clicks, chimes, coins, fanfares, whooshes.
#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Voices.h"

#include <cmath>

namespace sfx {

namespace {

Buf decaying(float seconds, float hz, float tau, Wave w = Wave::Sine) {
    Buf b = tone(seconds, hz, w);
    envelope(b, [tau](float t) { return attackDecay(t, 0.001f, tau); });
    return b;
}

// Button click: a crisp high tick over a short two-tone blip.
Buf btnClickSound(Rng& r) {
    Buf b = burst(0.02f, 3500, 1.5f, 0.0003f, 0.003f, r);
    scale(b, 0.8f);
    mix(b, decaying(0.08f, 1900, 0.012f), 0, 0.5f);
    mix(b, decaying(0.08f, 950, 0.02f), 0, 0.25f);
    return b;
}

// A choice made: two bell notes rising a fourth (E6, A6).
Buf selectSomething(Rng& r) {
    Buf b = chime(midi(88), 0.35f, 0.15f, r);
    mix(b, chime(midi(93), 0.3f, 0.15f, r), 0.07f, 0.9f);
    return b;
}

// A view sliding in: an airy whoosh sweeping up from 400 Hz to 2.5 kHz.
Buf slide(Rng& r) {
    const float len = 0.3f;
    Buf b = noise(len, r, Noise::Pink);
    sweep(
        b, Biquad::BandPass, [](float t) { return 400.0f * std::pow(6.25f, t / 0.3f); }, 1.2f);
    envelope(b, [](float t) { return t < 0.12f ? t / 0.12f : std::max(0.0f, 1.0f - (t - 0.12f) / 0.18f); });
    return b;
}

// Tab switch: a soft two-layer "tock".
Buf tab(Rng& r) {
    Buf b = decaying(0.1f, 1200, 0.015f);
    scale(b, 0.6f);
    mix(b, decaying(0.1f, 600, 0.03f), 0, 0.5f);
    mix(b, burst(0.01f, 3000, 1.0f, 0.0003f, 0.002f, r), 0, 0.3f);
    return b;
}

// Error: two short low buzzes, a dissonant pair of square waves (155 + 164 Hz).
Buf error(Rng&) {
    Buf b;
    for (float at : {0.0f, 0.16f}) {
        Buf z = tone(0.12f, 155, Wave::Square);
        mix(z, tone(0.12f, 164, Wave::Square), 0, 0.8f);
        filter(z, Biquad::LowPass, 1800);
        envelope(z, [](float t) { return attackRelease(t, 0.005f, 0.03f, 0.12f); });
        mix(b, z, at, 1.0f);
    }
    return b;
}

// Right answer: a bright chime rising a fifth (C6, G6).
Buf right(Rng& r) {
    Buf b = chime(midi(84), 0.6f, 0.25f, r);
    mix(b, chime(midi(91), 0.5f, 0.25f, r), 0.09f, 1.0f);
    return b;
}

// Button lighting up: a soft swelling shine with glitter on top.
Buf btnLight(Rng& r) {
    Buf b = tone(0.45f, 1760);
    envelope(b, [](float t) { return attackDecay(t, 0.05f, 0.15f); });
    scale(b, 0.5f);
    mix(b, glitter(0.4f, 10, 2093, r), 0, 0.4f);
    return b;
}

// "Di": a short 1 kHz beep (played rising for each trajectory dot).
Buf di(Rng&) {
    Buf b = tone(0.08f, 1000);
    mix(b, tone(0.08f, 2000), 0, 0.15f);
    envelope(b, [](float t) { return attackRelease(t, 0.003f, 0.02f, 0.08f); });
    return b;
}

// "Dong": a low church-like bell on G3 (hum, prime, minor third, fifth, octave).
Buf dong(Rng& r) {
    Buf b = bell(196, 1.6f,
                 {{0.5f, 0.5f, 1.2f},
                  {1, 1, 1},
                  {1.2f, 0.45f, 0.7f},
                  {1.5f, 0.35f, 0.6f},
                  {2.0f, 0.4f, 0.5f},
                  {2.52f, 0.15f, 0.35f},
                  {3.0f, 0.12f, 0.3f}},
                 0.8f, r);
    mix(b, burst(0.03f, 1500, 1.0f, 0.0005f, 0.005f, r), 0, 0.2f);
    return b;
}

// Newspaper: paper crackle and a flap as the page turns.
Buf newsPaper(Rng& r) {
    const float len = 0.55f;
    Buf b = silence(len);
    for (int i = 0; i < 70; ++i) {
        const float at = r.range(0.0f, 0.35f);
        Buf g = noise(r.range(0.005f, 0.015f), r);
        filter(g, Biquad::HighPass, 1500);
        fadeOut(g, 0.004f);
        mix(b, g, at, r.range(0.1f, 0.6f) * (1.0f - at / 0.45f));
    }
    Buf flap = noise(0.25f, r, Noise::Pink);
    sweep(
        flap, Biquad::BandPass, [](float t) { return 1500.0f - 3000.0f * t; }, 1.0f);
    envelope(flap, [](float t) { return std::sin(PI * t / 0.25f); });
    normalize(flap, 0.7f);
    mix(b, flap, 0.25f, 1.0f);
    b.resize(frames(len));
    fadeOut(b, 0.05f);
    return b;
}

// "Woong": a deep swelling whoom for a big reveal.
Buf woong(Rng& r) {
    const float len = 0.9f;
    Buf b = tone(len, [](float t) { return 70.0f - 25.0f * std::min(1.0f, t / 0.9f); });
    Buf saw = tone(
        len, [](float t) { return 90.0f - 30.0f * std::min(1.0f, t / 0.9f); }, Wave::Saw);
    filter(saw, Biquad::LowPass, 300);
    mix(b, saw, 0, 0.5f);
    Buf air = noise(len, r, Noise::Pink);
    sweep(
        air, Biquad::BandPass, [](float t) { return 300.0f - 180.0f * std::min(1.0f, t / 0.9f); }, 1.0f);
    normalize(air, 0.6f);
    mix(b, air, 0, 1.0f);
    envelope(b, [](float t) { return attackDecay(t, 0.08f, 0.35f); });
    saturate(b, 1.5f);
    return b;
}

// Skill point assigned: a quick rising square arpeggio (C6 E6 G6).
Buf assignSkill(Rng&) {
    Buf b;
    const float notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) mix(b, decaying(0.15f, midi(notes[i]), 0.05f, Wave::Square), 0.045f * i, 0.6f);
    filter(b, Biquad::LowPass, 5000);
    return b;
}

// "Di-da": a clock's tick and lower tock.
Buf dida(Rng& r) {
    Buf b = decaying(0.05f, 2400, 0.008f);
    mix(b, burst(0.02f, 3000, 1.5f, 0.0005f, 0.004f, r), 0, 0.5f);
    Buf tock = decaying(0.05f, 1800, 0.01f);
    mix(tock, burst(0.02f, 2200, 1.5f, 0.0005f, 0.004f, r), 0, 0.5f);
    mix(b, tock, 0.11f, 0.8f);
    return b;
}

// Purchase done: a register's clunk, then a bright "ching" chord (E6 G#6 B6).
Buf pruchaseSuccess(Rng& r) {
    Buf b = burst(0.06f, 700, 1.0f, 0.001f, 0.02f, r);
    mix(b, thump(160, 90, 0.01f, 0.03f, 0.1f), 0, 0.6f);
    for (float n : {88.0f, 92.0f, 95.0f, 100.0f})
        mix(b, bell(midi(n), 0.9f, {{1, 1, 1}, {2.76f, 0.3f, 0.4f}, {5.4f, 0.1f, 0.2f}}, 0.35f, r), 0.06f, 0.45f);
    return b;
}

// Gift box shaken: a short rattle of small objects in a hollow box.
Buf shake(Rng& r) {
    Buf b = silence(0.12f);
    for (int i = 0; i < 5; ++i)
        mix(b, burst(0.02f, 2500, 2.0f, 0.0005f, 0.004f, r), r.range(0.0f, 0.08f), r.range(0.5f, 1.0f));
    Buf box = b;
    filter(box, Biquad::BandPass, 450, 8.0f);
    normalize(box, 0.5f);
    mix(b, box, 0, 1.0f);
    b.resize(frames(0.12f));
    fadeOut(b, 0.01f);
    return b;
}

// Award opening: a soft poof and bells climbing C6 to E7, sparkling.
Buf openAward(Rng& r) {
    Buf b = burst(0.4f, 1200, 0.7f, 0.005f, 0.1f, r, Noise::Pink);
    scale(b, 0.6f);
    const float notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) mix(b, chime(midi(notes[i]), 0.9f, 0.4f, r), 0.05f * i + 0.03f, 0.45f);
    mix(b, glitter(0.8f, 14, 2093, r), 0.2f, 0.25f);
    reverb(b, 0.5f, 0.5f, 0.2f, 0.3f);
    return b;
}

// Coin: the classic two-tone square pick-up (B5 then a ringing E6).
Buf coin(Rng&) {
    Buf b = tone(0.07f, midi(83), Wave::Square);
    envelope(b, [](float t) { return attackRelease(t, 0.002f, 0.002f, 0.07f); });
    Buf hi = tone(0.38f, midi(88), Wave::Square);
    envelope(hi, [](float t) { return attackDecay(t, 0.002f, 0.18f); });
    mix(b, hi, 0.07f, 1.0f);
    filter(b, Biquad::LowPass, 7000);
    return b;
}

// Equip: two metallic clinks and the low thunk of the item locking in.
Buf equip(Rng& r) {
    Buf b = bell(2600, 0.25f, {{1, 1, 1}, {1.47f, 0.6f, 0.8f}, {2.09f, 0.4f, 0.6f}, {2.56f, 0.3f, 0.5f}}, 0.06f, r);
    mix(b, bell(2200, 0.25f, {{1, 1, 1}, {1.47f, 0.6f, 0.8f}, {2.09f, 0.4f, 0.6f}}, 0.06f, r), 0.07f, 0.8f);
    mix(b, thump(180, 100, 0.01f, 0.04f, 0.2f), 0.07f, 0.7f);
    return b;
}

// Screenshot: a camera shutter, click and release 70 ms apart.
Buf screenShot(Rng& r) {
    Buf b;
    for (float at : {0.0f, 0.07f}) {
        mix(b, burst(0.03f, 2500, 1.0f, 0.0005f, 0.008f, r), at, 1.0f);
        mix(b, burst(0.06f, 900, 4.0f, 0.001f, 0.02f, r), at, 0.8f);
    }
    return b;
}

// Energy refilled: a power-up hum gliding up two octaves through an opening filter.
Buf energy(Rng&) {
    const float len = 0.6f;
    Buf b = tone(
        len, [](float t) { return 110.0f * std::pow(4.0f, std::min(1.0f, t / 0.5f)); }, Wave::Saw);
    sweep(
        b, Biquad::LowPass, [](float t) { return 300.0f + 2700.0f * std::min(1.0f, t / 0.5f); }, 4.0f);
    mix(b, tone(len, [](float t) { return 440.0f * std::pow(4.0f, std::min(1.0f, t / 0.5f)); }), 0, 0.3f);
    envelope(b, [len](float t) { return attackRelease(t, 0.03f, 0.12f, len); });
    return b;
}

// Loading: a gentle "bloop-bloop" (C5 then G5).
Buf loading(Rng&) {
    Buf b;
    for (auto [hz, at] : {std::pair{midi(72), 0.0f}, {midi(79), 0.14f}}) {
        Buf n = tone(0.25f, hz);
        envelope(n, [](float t) { return attackDecay(t, 0.015f, 0.07f); });
        mix(b, n, at, 1.0f);
    }
    return b;
}

// A point added: a quick "bling" that flicks up into E6.
Buf addPointSound(Rng&) {
    auto f = [](float t) { return midi(88) * (t < 0.015f ? 0.89f + 0.11f * t / 0.015f : 1.0f); };
    Buf b = tone(0.3f, f);
    mix(b, tone(0.3f, [&](float t) { return 2.0f * f(t); }), 0, 0.3f);
    envelope(b, [](float t) { return attackDecay(t, 0.002f, 0.12f); });
    return b;
}

// Target hit: a thwack and a ringing G6 "ding".
Buf hitBullEye(Rng& r) {
    Buf b = burst(0.04f, 1500, 1.0f, 0.0005f, 0.01f, r);
    mix(b, thump(200, 100, 0.01f, 0.04f, 0.15f), 0, 0.6f);
    mix(b, bell(midi(91), 0.7f, {{1, 1, 1}, {2.76f, 0.3f, 0.5f}, {5.4f, 0.1f, 0.3f}}, 0.35f, r), 0.005f, 0.8f);
    return b;
}

// Perfect: a sparkling arpeggio C6 E6 G6 C7 with glitter.
Buf perfect(Rng& r) {
    Buf b;
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        Buf n = chime(midi(notes[i]), 0.5f, 0.25f, r);
        Buf tri = decaying(0.5f, midi(notes[i]), 0.2f, Wave::Triangle);
        mix(n, tri, 0, 0.4f);
        mix(b, n, 0.06f * i, 1.0f);
    }
    mix(b, glitter(0.6f, 12, 2637, r), 0.15f, 0.3f);
    reverb(b, 0.4f, 0.5f, 0.15f, 0.25f);
    return b;
}

// Star: a twinkle -- an FM-shimmering C7 and a G7 after it.
Buf star(Rng&) {
    auto twinkle = [](float hz) {
        Buf b = silence(0.5f);
        float ph = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = static_cast<float>(i) / RATE;
            const float index = 2.0f * std::exp(-t / 0.08f);
            b[i] = std::sin(ph + index * std::sin(TWO_PI * 2.0f * hz * t));
            ph += TWO_PI * hz / RATE;
        }
        envelope(b, [](float t) { return attackDecay(t, 0.002f, 0.15f); });
        return b;
    };
    Buf b = twinkle(midi(96));
    mix(b, twinkle(midi(103)), 0.08f, 0.7f);
    return b;
}

// A fanfare: quick brass pick-up notes into a held major chord.
Buf fanfare(Rng& r, std::initializer_list<float> pickup, float step, float chordRoot, float hold) {
    Buf b;
    float at = 0;
    for (float n : pickup) {
        mix(b, brass(midi(n), step * 1.1f, 5.0f), at, 0.7f);
        at += step;
    }
    for (float n : {chordRoot, chordRoot + 4, chordRoot + 7, chordRoot + 12})
        mix(b, brass(midi(n), hold, 4.0f), at, 0.5f);
    reverb(b, 0.55f, 0.45f, 0.2f, 0.35f);
    (void)r;
    return b;
}

// New record: a brass fanfare G4 C5 E5 G5 into a held C major chord.
Buf newRecord(Rng& r) {
    return fanfare(r, {67, 72, 76, 79}, 0.11f, 72, 0.75f);
}

// Level up: a brass run C5 E5 G5 into a big C chord with a drum hit and bells on top.
Buf levelUp(Rng& r) {
    Buf b = fanfare(r, {72, 76, 79}, 0.1f, 72, 0.95f);
    mix(b, thump(120, 55, 0.05f, 0.12f, 0.5f), 0.3f, 0.5f);
    const float bells[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) mix(b, chime(midi(bells[i]), 0.6f, 0.3f, r), 0.3f + 0.05f * i, 0.3f);
    return b;
}

// Goal-attempt token flying off: a rising whoosh with a gliding tone and sparkles.
Buf goalAttemptFly(Rng& r) {
    const float len = 0.55f;
    Buf b = noise(len, r, Noise::Pink);
    sweep(
        b, Biquad::BandPass, [](float t) { return 600.0f * std::pow(6.6f, std::min(1.0f, t / 0.45f)); }, 2.0f);
    normalize(b, 1.0f);
    mix(b, tone(len, [](float t) { return 700.0f * std::pow(3.0f, std::min(1.0f, t / 0.45f)); }), 0, 0.25f);
    envelope(b, [len](float t) { return std::sin(PI * t / len); });
    mix(b, glitter(0.4f, 6, 2637, r), 0.15f, 0.2f);
    return b;
}

// Goal-attempt token activated: a fast shimmering bell arpeggio over a soft pad (E major).
Buf goalAttemptActive(Rng& r) {
    Buf b;
    const float notes[] = {88, 92, 95, 100};
    for (int i = 0; i < 4; ++i) mix(b, chime(midi(notes[i]), 0.8f, 0.35f, r), 0.03f * i, 0.5f);
    Buf pad = tone(0.9f, midi(64), Wave::Saw);
    mix(pad, tone(0.9f, midi(68) * 1.003f, Wave::Saw), 0, 0.8f);
    filter(pad, Biquad::LowPass, 1200);
    envelope(pad, [](float t) { return attackDecay(t, 0.08f, 0.4f); });
    mix(b, pad, 0, 0.3f);
    return b;
}

// Goal-attempt token used: a zap down and a pop.
Buf goalAttemptUse(Rng& r) {
    Buf b = tone(
        0.1f, [](float t) { return 1800.0f * std::pow(1.0f / 3.0f, t / 0.08f); }, Wave::Square);
    filter(b, Biquad::LowPass, 4000);
    envelope(b, [](float t) { return attackRelease(t, 0.002f, 0.03f, 0.1f); });
    scale(b, 0.6f);
    mix(b, thump(300, 150, 0.02f, 0.04f, 0.2f), 0.08f, 1.0f);
    mix(b, glitter(0.3f, 5, 2093, r), 0.1f, 0.25f);
    return b;
}

// Super-power shot: a charging chord gliding up through an opening resonant filter,
// a rising rush of air, then a boom.
Buf superPowerEffect(Rng& r) {
    const float charge = 0.6f;
    auto rise = [](float t) { return std::pow(4.0f, std::min(1.0f, t / 0.6f)); };
    Buf b = tone(
        charge, [&](float t) { return 80.0f * rise(t); }, Wave::Saw);
    mix(b,
        tone(
            charge, [&](float t) { return 120.0f * rise(t); }, Wave::Saw),
        0, 0.7f);
    sweep(
        b, Biquad::LowPass, [](float t) { return 200.0f * std::pow(25.0f, std::min(1.0f, t / 0.6f)); }, 6.0f);
    normalize(b, 0.7f);
    Buf air = noise(charge, r, Noise::Pink);
    sweep(
        air, Biquad::BandPass, [](float t) { return 500.0f * std::pow(8.0f, std::min(1.0f, t / 0.6f)); }, 1.5f);
    normalize(air, 0.5f);
    mix(b, air, 0, 1.0f);
    envelope(b, [charge](float t) { return std::min(1.0f, t / charge) * std::min(1.0f, t / charge); });
    Buf boom = thump(90, 40, 0.05f, 0.25f, 0.6f);
    mix(boom, burst(0.3f, 1200, 0.7f, 0.001f, 0.05f, r), 0, 0.4f);
    mix(b, boom, charge, 1.0f);
    saturate(b, 1.3f);
    reverb(b, 0.6f, 0.4f, 0.2f, 0.3f);
    return b;
}

}  // namespace

void addUiEffects(std::vector<Effect>& out) {
    out.insert(out.end(), {
                              {"btnClickSound", 0.6f, btnClickSound},
                              {"selectSomething", 0.6f, selectSomething},
                              {"slide", 0.5f, slide},
                              {"tab", 0.55f, tab},
                              {"error", 0.6f, error},
                              {"right", 0.6f, right},
                              {"btnLight", 0.5f, btnLight},
                              {"di", 0.6f, di},
                              {"dong", 0.7f, dong},
                              {"newsPaper", 0.6f, newsPaper},
                              {"woong", 0.8f, woong},
                              {"assignSkill", 0.55f, assignSkill},
                              {"dida", 0.6f, dida},
                              {"pruchaseSuccess", 0.65f, pruchaseSuccess},
                              {"shake", 0.6f, shake},
                              {"openAward", 0.7f, openAward},
                              {"coin", 0.55f, coin},
                              {"equip", 0.6f, equip},
                              {"screenShot", 0.6f, screenShot},
                              {"energy", 0.6f, energy},
                              {"loading", 0.5f, loading},
                              {"addPointSound", 0.6f, addPointSound},
                              {"hitBullEye", 0.7f, hitBullEye},
                              {"perfect", 0.65f, perfect},
                              {"star", 0.55f, star},
                              {"newRecord", 0.7f, newRecord},
                              {"levelUp", 0.75f, levelUp},
                              {"goalAttemptFly", 0.55f, goalAttemptFly},
                              {"goalAttemptActive", 0.6f, goalAttemptActive},
                              {"goalAttemptUse", 0.6f, goalAttemptUse},
                              {"superPowerEffect", 0.8f, superPowerEffect},
                          });
}

}  // namespace sfx
