#pragma once
// The bracket's template, built in code: the halves "zone1" and "zone2" with
// their stage objects "g16", "g8" and "g4", the final "g1" and the
// third-place match "g2" between them, a slot marker per possible tie of each
// stage (depth first: the first half's last 16, quarter-finals and semi-final,
// then the second half's, then the third-place match and the final), the
// stage captions, and the connectors for a 32-team cup ("lines") and for a
// 16-team one ("lines2").

/** Builds "ui/cup/KnockoutView" and its box "ui/cup/KnockoutRender". */
struct KnockoutTemplate {
    static void registerTemplate();
};
