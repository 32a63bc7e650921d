/*
 * Turns a kit id into colours and those into lit materials, one for each pair of id and part name.
 * material takes its colour from colors, or from skin for the head and forearms, and keeps the
 * result in a static cache. Both colour functions depend on the id alone, so a kit looks the same
 * each time. As the materials are shared, a change to one shows on every body that uses it.
 */
#include "kickscene/KitLibrary.h"

#include "engine/render/Material.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

// Takes the hue in turns, so 1.2 wraps to 0.2. Times six that is 1.2: sector 1 with a fraction of
// 0.2. With s 0.75 and v 0.85, p is 0.2125 and q is 0.7225, which gives the yellowish green
// (0.7225, 0.85, 0.2125).
eng::Color hsv(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

} // namespace

KitColors KitLibrary::colors(int id) {
    // The first kits are the classic looks; the rest spread over the colour wheel.
    static const std::map<int, KitColors> fixed = {
        {1, {eng::Color::hex(0xd22630), eng::Color::hex(0xd22630), eng::Color::hex(0xffffff), eng::Color::hex(0xd22630)}},
        {2, {eng::Color::hex(0x1f4ea3), eng::Color::hex(0x1f4ea3), eng::Color::hex(0x1b2a4a), eng::Color::hex(0x1f4ea3)}},
        {3, {eng::Color::hex(0xf4f4f4), eng::Color::hex(0xf4f4f4), eng::Color::hex(0x202020), eng::Color::hex(0xf4f4f4)}},
        {4, {eng::Color::hex(0xf2c318), eng::Color::hex(0x1a7a3c), eng::Color::hex(0x1a7a3c), eng::Color::hex(0xf2c318)}},
        {5, {eng::Color::hex(0x6cabdd), eng::Color::hex(0x6cabdd), eng::Color::hex(0xffffff), eng::Color::hex(0x1c2c5b)}},
        {6, {eng::Color::hex(0x111111), eng::Color::hex(0x111111), eng::Color::hex(0x111111), eng::Color::hex(0xe8e8e8)}},
        {7, {eng::Color::hex(0xf47a20), eng::Color::hex(0xf47a20), eng::Color::hex(0xffffff), eng::Color::hex(0xf47a20)}},
        {8, {eng::Color::hex(0x0b7a3e), eng::Color::hex(0xffffff), eng::Color::hex(0xffffff), eng::Color::hex(0x0b7a3e)}},
        {9, {eng::Color::hex(0x7a1f3d), eng::Color::hex(0x8fc1e3), eng::Color::hex(0xffffff), eng::Color::hex(0x7a1f3d)}},
        {10, {eng::Color::hex(0x5b2c83), eng::Color::hex(0x5b2c83), eng::Color::hex(0x5b2c83), eng::Color::hex(0xffffff)}},
        // Keeper kits (1000 + n).
        {1000, {eng::Color::hex(0x2fbf4a), eng::Color::hex(0x2fbf4a), eng::Color::hex(0x111111), eng::Color::hex(0x2fbf4a)}},
        {1001, {eng::Color::hex(0xe6e61a), eng::Color::hex(0x222222), eng::Color::hex(0x222222), eng::Color::hex(0xe6e61a)}},
        {1002, {eng::Color::hex(0xff5fa2), eng::Color::hex(0xff5fa2), eng::Color::hex(0x222222), eng::Color::hex(0xff5fa2)}},
        // Training mannequins.
        {2000, {eng::Color::hex(0xf28a1e), eng::Color::hex(0xf28a1e), eng::Color::hex(0xe07a12), eng::Color::hex(0xf28a1e)}},
    };
    auto it = fixed.find(id);
    if (it != fixed.end()) return it->second;
    // The multiplier puts neighbouring ids far apart on the wheel: 11 gives a hue of about 0.80,
    // 12 about 0.42 and 13 about 0.03.
    float h = std::fmod(static_cast<float>(id) * 0.618034f, 1.0f);
    eng::Color main = hsv(h, 0.75f, 0.85f);
    // Ids divisible by three get white as their second colour, the others a dark tone half a turn
    // away. The sum may pass 1, which hsv wraps.
    eng::Color second = (id % 3 == 0) ? eng::Color::hex(0xffffff) : hsv(h + 0.5f, 0.6f, 0.35f);
    // Odd ids have sleeves like the shirt, even ids take the second colour.
    return {main, (id % 2) ? main : second, second, main};
}

eng::Color KitLibrary::skin(int id) {
    // The size of the id picks the tone, so 7 and -7 both take index 2.
    static const uint32_t tones[] = {0xe8b894, 0xc68e63, 0x8d5a3b, 0xf1cba8, 0xb07850};
    return eng::Color::hex(tones[static_cast<unsigned>(id < 0 ? -id : id) % 5]);
}

std::shared_ptr<eng::Material> KitLibrary::material(int kitId, const std::string& matName) {
    static std::map<std::pair<int, std::string>, std::shared_ptr<eng::Material>> cache;
    auto key = std::make_pair(kitId, matName);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    KitColors k = colors(kitId);
    // The shirt colour is the fallback: "body" and any name not tested below keep it.
    eng::Color c = k.shirt;
    if (matName == "head" || matName == "downArmLeft" || matName == "downArmRight") c = skin(kitId);
    else if (matName == "upArm") c = k.sleeve;
    else if (matName == "upLeg") c = k.shorts;
    else if (matName == "downLeg") c = k.socks;
    else if (matName == "foot") c = eng::Color::hex(0x1a1a1a);
    auto m = eng::Material::lit(c);
    m->name = "clothes/" + std::to_string(kitId) + "/" + matName;
    cache[key] = m;
    return m;
}
