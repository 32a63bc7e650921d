// Sounds of the pitch: the ball against boots, bodies, gloves, the frame, the
// net and the grass; the referee's whistle; the crowd.
#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Voices.h"

#include <cmath>

namespace sfx {

namespace {

// Ball struck by a boot: a deep thump whose pitch drops fast (180 -> 55 Hz)
// under the leather's short band-passed smack.
Buf kickBallSound(Rng& r) {
    Buf b = thump(180, 55, 0.03f, 0.09f, 0.4f);
    mix(b, burst(0.06f, 1800, 0.9f, 0.0005f, 0.012f, r), 0, 0.9f);
    Buf body = tone(0.1f, 320);
    envelope(body, [](float t) { return attackDecay(t, 0.001f, 0.03f); });
    mix(b, body, 0, 0.3f);
    reverb(b, 0.3f, 0.5f, 0.12f, 0.15f);
    return b;
}

// Ball against a player's body: a muffled low thud, little high end.
Buf bodyHitBallSound(Rng& r) {
    Buf b = thump(140, 70, 0.02f, 0.07f, 0.3f);
    Buf soft = noise(0.2f, r, Noise::Brown);
    filter(soft, Biquad::LowPass, 500);
    envelope(soft, [](float t) { return attackDecay(t, 0.002f, 0.04f); });
    mix(b, soft, 0, 0.7f);
    mix(b, burst(0.05f, 900, 1.0f, 0.001f, 0.015f, r), 0, 0.2f);
    return b;
}

// Goal frame: the ball's knock followed by the ringing of a metal tube --
// inharmonic bending modes (1, 2.76, 5.40, 8.93 x 610 Hz), each doubled a
// little sharp so the ring beats and shimmers as it dies away.
Buf barHitBallSound(Rng& r) {
    const float len = 1.8f;
    Buf b = bell(610, len,
                 {{1, 1, 1},
                  {1.004f, 0.5f, 0.9f},
                  {2.756f, 0.7f, 0.6f},
                  {2.766f, 0.35f, 0.55f},
                  {5.404f, 0.45f, 0.33f},
                  {8.933f, 0.25f, 0.2f}},
                 0.9f, r);
    mix(b, thump(200, 90, 0.02f, 0.05f, 0.25f), 0, 0.6f);
    mix(b, burst(0.05f, 2000, 0.8f, 0.0005f, 0.008f, r), 0, 0.5f);
    reverb(b, 0.5f, 0.4f, 0.15f, 0.3f);
    return b;
}

// Keeper's gloves: a padded smack (noise around 1.1 kHz) with a second,
// smaller slap of the fingers and a low thump.
Buf keeperHitBallSound(Rng& r) {
    Buf b = burst(0.12f, 1100, 0.7f, 0.001f, 0.025f, r);
    mix(b, burst(0.1f, 1400, 0.9f, 0.001f, 0.018f, r), 0.008f, 0.4f);
    mix(b, thump(200, 90, 0.02f, 0.06f, 0.25f), 0, 0.7f);
    return b;
}

// Training mannequin: a hollow plastic knock -- resonances at 380, 610 and
// 1150 Hz rung by a short burst, over a small thump.
Buf modelHitBallSound(Rng& r) {
    Buf hit = noise(0.01f, r);
    hit.resize(frames(0.35f), 0.0f);
    Buf b = silence(0.35f);
    for (auto [hz, g] : {std::pair{380.0f, 1.0f}, {610.0f, 0.7f}, {1150.0f, 0.4f}}) {
        Buf m = hit;
        filter(m, Biquad::BandPass, hz, 18.0f);
        mix(b, m, 0, g);
    }
    normalize(b, 1.0f);
    mix(b, thump(150, 80, 0.02f, 0.05f, 0.2f), 0, 0.5f);
    return b;
}

// Ball bouncing on grass: a soft low thud with a hint of rustle.
Buf groundHitBallSound(Rng& r) {
    Buf b = thump(110, 60, 0.015f, 0.05f, 0.25f);
    Buf soft = noise(0.15f, r, Noise::Brown);
    filter(soft, Biquad::LowPass, 350);
    envelope(soft, [](float t) { return attackDecay(t, 0.002f, 0.03f); });
    mix(b, soft, 0, 0.6f);
    Buf grass = noise(0.08f, r);
    filter(grass, Biquad::HighPass, 3000);
    envelope(grass, [](float t) { return attackDecay(t, 0.001f, 0.02f); });
    mix(b, grass, 0, 0.08f);
    return b;
}

// The net taking the ball: a bright swish (high band noise, quick rise, long
// tail) with the meshes' rattle and the low whump of the net bulging.
Buf netHitBallSound(Rng& r) {
    const float len = 0.7f;
    Buf b = noise(len, r);
    filter(b, Biquad::HighPass, 1500);
    filter(b, Biquad::BandPass, 3500, 0.6f);
    const float rate = r.range(38.0f, 48.0f);
    envelope(b, [rate](float t) {
        const float rattle = 1.0f - 0.35f * std::exp(-t / 0.25f) * (0.5f + 0.5f * std::sin(TWO_PI * rate * t));
        return rattle * attackDecay(t, 0.025f, 0.12f);
    });
    Buf whump = noise(0.4f, r, Noise::Brown);
    filter(whump, Biquad::LowPass, 250);
    envelope(whump, [](float t) { return attackDecay(t, 0.02f, 0.1f); });
    mix(b, whump, 0, 0.4f);
    return b;
}

// A light touch of the ball while dribbling.
Buf dribble(Rng& r) {
    Buf b = thump(150, 80, 0.015f, 0.04f, 0.15f);
    mix(b, burst(0.03f, 1500, 1.0f, 0.0005f, 0.006f, r), 0, 0.4f);
    return b;
}

// Tapping the ball's contact point: a short woody "tock".
Buf clickBall(Rng& r) {
    Buf b = tone(0.15f, 700);
    envelope(b, [](float t) { return attackDecay(t, 0.001f, 0.03f); });
    mix(b, thump(250, 120, 0.01f, 0.03f, 0.12f), 0, 0.5f);
    mix(b, burst(0.02f, 2500, 1.0f, 0.0005f, 0.004f, r), 0, 0.2f);
    return b;
}

// Ball brought under control: a soft thump and a rising "bloop".
Buf getBall(Rng&) {
    Buf b = thump(160, 80, 0.015f, 0.05f, 0.3f);
    scale(b, 0.7f);
    Buf up = tone(0.3f, [](float t) { return 500.0f * std::pow(2.0f, std::min(t, 0.12f) / 0.12f); });
    envelope(up, [](float t) { return attackDecay(t, 0.005f, 0.06f); });
    mix(b, up, 0.01f, 0.4f);
    return b;
}

// Referee: one long blast for kick-off, two for half time, three (short,
// short, long) for full time; a pea whistle near 2.95 kHz in a stadium.
Buf blasts(Rng& r, std::initializer_list<std::pair<float, float>> at) {
    Buf b;
    for (auto [start, len] : at) mix(b, whistle(len, r), start, 1.0f);
    reverb(b, 0.6f, 0.4f, 0.15f, 0.4f);
    return b;
}
Buf matchStartSound(Rng& r) {
    return blasts(r, {{0.0f, 1.0f}});
}
Buf firstHalfEndSound(Rng& r) {
    return blasts(r, {{0.0f, 0.35f}, {0.5f, 0.7f}});
}
Buf secondHalfEndSound(Rng& r) {
    return blasts(r, {{0.0f, 0.3f}, {0.42f, 0.3f}, {0.84f, 1.1f}});
}

// Crowd cheer: the stand rises to a roar of "yeah" (pitch lifting on the
// onset), with applause, holds, and fades -- about 3 s.
Buf cheerSound(Rng& r) {
    CrowdShape s;
    s.voices = 80;
    s.lowHz = 180;
    s.highHz = 520;
    s.f1 = 700;
    s.f2 = 1600;
    s.pitch = [](float t) { return 1.0f + 0.12f * std::min(1.0f, t / 0.3f); };
    s.level = [](float t) {
        if (t < 0.35f) return (t / 0.35f) * (t / 0.35f);
        if (t < 1.4f) return 1.0f;
        return std::exp(-(t - 1.4f) / 0.6f);
    };
    s.roar = 0.6f;
    s.clapsPerSecond = 60;
    return crowd(3.0f, s, r);
}

// Crowd groan: a falling "ohhh" of disappointment, darker and slower.
Buf disappointSound(Rng& r) {
    CrowdShape s;
    s.voices = 70;
    s.lowHz = 140;
    s.highHz = 380;
    s.f1 = 450;
    s.f2 = 850;
    s.pitch = [](float t) { return 1.05f - 0.25f * std::min(1.0f, t / 2.0f); };
    s.level = [](float t) { return t < 0.25f ? t / 0.25f : std::exp(-(t - 0.25f) / 0.7f); };
    s.roar = 0.35f;
    s.brightness = 2000;
    return crowd(2.2f, s, r);
}

// The opponent misses: the ball whooshes wide and the crowd goes "oooh" up and down.
Buf enemeyMiss(Rng& r) {
    CrowdShape s;
    s.voices = 60;
    s.lowHz = 160;
    s.highHz = 420;
    s.f1 = 350;
    s.f2 = 750;
    s.pitch = [](float t) {
        return t < 0.35f ? 0.95f + 0.15f * t / 0.35f : 1.1f - 0.2f * std::min(1.0f, (t - 0.35f) / 1.0f);
    };
    s.level = [](float t) { return t < 0.15f ? t / 0.15f : (t < 0.55f ? 1.0f : std::exp(-(t - 0.55f) / 0.35f)); };
    s.roar = 0.3f;
    s.brightness = 2500;
    Buf b = crowd(1.4f, s, r);
    Buf whoosh = noise(0.35f, r, Noise::Pink);
    sweep(
        whoosh, Biquad::BandPass, [](float t) { return 800.0f + 2200.0f * std::sin(PI * t / 0.35f); }, 1.5f);
    envelope(whoosh, [](float t) { return std::sin(PI * t / 0.35f); });
    normalize(whoosh, 0.5f);
    mix(b, whoosh, 0, 1.0f);
    return b;
}

// A goal in the academy: the net's swish, a small crowd's cheer and a bright jingle.
Buf academyGoalSound(Rng& r) {
    Buf b = netHitBallSound(r);
    scale(b, 0.5f);
    CrowdShape s;
    s.voices = 40;
    s.pitch = [](float t) { return 1.0f + 0.1f * std::min(1.0f, t / 0.3f); };
    s.level = [](float t) { return t < 0.3f ? t / 0.3f : std::exp(-(t - 0.3f) / 0.5f); };
    s.clapsPerSecond = 40;
    Buf c = crowd(1.6f, s, r);
    normalize(c, 0.6f);
    mix(b, c, 0.05f, 1.0f);
    const float notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) mix(b, chime(midi(notes[i]), 0.6f, 0.25f, r), 0.1f + 0.08f * i, 0.35f);
    return b;
}

// Academy failure: a sad two-note "wah-wah" falling a semitone, muted horn.
Buf academyLoseSound(Rng&) {
    Buf b;
    const float notes[][2] = {{55, 0.3f}, {54, 0.55f}};  // G3, F#3
    float at = 0;
    for (auto& n : notes) {
        Buf w = tone(
            n[1], [hz = midi(n[0])](float t) { return hz * (1.0f + 0.01f * std::sin(TWO_PI * 5.0f * t)); }, Wave::Saw);
        const float len = n[1];
        sweep(
            w, Biquad::LowPass, [len](float t) { return 350.0f + 1300.0f * std::sin(PI * std::min(1.0f, t / len)); },
            2.0f);
        envelope(w, [len](float t) { return attackRelease(t, 0.03f, 0.12f, len); });
        mix(b, w, at, 1.0f);
        at += n[1] + 0.04f;
    }
    return b;
}

// A match report line appearing: a soft ticker blip.
Buf matchRender(Rng& r) {
    Buf b = tone(0.1f, 1600);
    envelope(b, [](float t) { return attackDecay(t, 0.001f, 0.015f); });
    Buf n = noise(0.02f, r);
    filter(n, Biquad::HighPass, 4000);
    envelope(n, [](float t) { return attackDecay(t, 0.0005f, 0.003f); });
    mix(b, n, 0, 0.3f);
    return b;
}

}  // namespace

void addMatchEffects(std::vector<Effect>& out) {
    out.insert(out.end(), {
                              {"kickBallSound", 0.9f, kickBallSound},
                              {"bodyHitBallSound", 0.85f, bodyHitBallSound},
                              {"barHitBallSound", 0.85f, barHitBallSound},
                              {"keeperHitBallSound", 0.85f, keeperHitBallSound},
                              {"modelHitBallSound", 0.85f, modelHitBallSound},
                              {"groundHitBallSound", 0.8f, groundHitBallSound},
                              {"netHitBallSound", 0.8f, netHitBallSound},
                              {"dribble", 0.7f, dribble},
                              {"clickBall", 0.7f, clickBall},
                              {"getBall", 0.75f, getBall},
                              {"matchStartSound", 0.7f, matchStartSound},
                              {"firstHalfEndSound", 0.7f, firstHalfEndSound},
                              {"secondHalfEndSound", 0.7f, secondHalfEndSound},
                              {"cheerSound", 0.8f, cheerSound},
                              {"disappointSound", 0.75f, disappointSound},
                              {"enemeyMiss", 0.75f, enemeyMiss},
                              {"academyGoalSound", 0.75f, academyGoalSound},
                              {"academyLoseSound", 0.7f, academyLoseSound},
                              {"matchRender", 0.55f, matchRender},
                          });
}

}  // namespace sfx
