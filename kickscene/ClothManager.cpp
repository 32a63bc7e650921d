/*
 * Picks a kit number for a pose object from the player it belongs to and rebuilds its mesh in that
 * kit. refreshView() decides the number and ends in wearClothes(), which asks Mannequin for the
 * mesh of the current pose.
 */
#include "kickscene/ClothManager.h"

#include "ai/APlayer.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "kickscene/GameSession.h"
#include "kickscene/KitLibrary.h"
#include "kickscene/LeagueClothesSession.h"
#include "kickscene/Mannequin.h"

const std::vector<std::string>& ClothManager::parts() {
    static const std::vector<std::string> p = {"head",      "body",         "upArmLeft", "downArmLeft",
                                               "upArmRight", "downArmRight", "upLegLeft", "downLegLeft",
                                               "upLegRight", "downLegRight"};
    return p;
}

// Left and right share a name except for the lower arms, which keep their side; an unknown part
// comes back unchanged.
std::string ClothManager::GetMatName(const std::string& part) {
    if (part == "upArmLeft" || part == "upArmRight") return "upArm";
    if (part == "upLegLeft" || part == "upLegRight") return "upLeg";
    if (part == "downLegLeft" || part == "downLegRight") return "downLeg";
    return part;  // head, body, downArmLeft, downArmRight
}

void ClothManager::refreshView() {
    APlayer* p = object().getComponentInParent<APlayer>();
    // The double modulo keeps negative values in range: -1 gives 2, so kit 1002.
    if (p && p->isKeeper) clothID = 1000 + (GameSession::keeperCloth % 3 + 3) % 3;
    else if (p) clothID = p->isFriend() ? LeagueClothesSession::myKit : LeagueClothesSession::enemeyKit;
    // Without a player the present clothID stands, unless it is zero or less, which becomes 2.
    if (clothID <= 0) clothID = (p && p->isFriend()) ? 1 : 2;
    wearClothes();
}

void ClothManager::wearClothes() {
    auto* shape = getComponent<PoseShape>();
    auto* r = getComponent<eng::MeshRenderer>();
    if (shape && r) r->mesh = Mannequin::poseMesh(shape->pose, clothID);
}
