/*
 * Picks the kit number for a body and turns it into the mesh and material of one pose object.
 * refreshView settles clothID and hands over to wearClothes, which fills _partKits and has the
 * mesh made from it; forceSetclothID skips the choosing. With no KickBody above it, clothID stays
 * as it was.
 */
#include "kickscene/scene/ClothManager.h"

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

#include "core/career/LeagueSession.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/KitLibrary.h"
#include "replay/ui/ReplayManager.h"

const std::vector<std::string>& ClothManager::parts() {
    static const std::vector<std::string> p = {"head",       "body",         "upArmLeft", "downArmLeft",
                                               "upArmRight", "downArmRight", "upLegLeft", "downLegLeft",
                                               "upLegRight", "downLegRight"};
    return p;
}

std::string ClothManager::GetMatName(const std::string& part) {
    if (part == "upArmLeft" || part == "upArmRight") return "upArm";
    if (part == "upLegLeft" || part == "upLegRight") return "upLeg";
    if (part == "downLegLeft" || part == "downLegRight") return "downLeg";
    return part;  // head, body, downArmLeft, downArmRight
}

void ClothManager::refreshView() {
    KickBody* p = object().getComponentInParent<KickBody>();
    if (p) {
        const bool mate = p->isFriend();
        const LeagueSession::MatchKits kits = LeagueSession::currentKits();
        clothID = mate ? kits.mine : kits.theirs;
        if (GameSession::sceneAttempt().isReplay && ReplayManager::data)
            clothID = mate ? ReplayManager::data->kit1 : ReplayManager::data->kit2;
        // Tested before the not-chosen case because KEEPER_KIT is 0, which the clothID <= 0 branch
        // would otherwise replace with kit 1 or 2.
        if (p->isKeeper) {
            clothID = KEEPER_KIT;
        } else if (clothID <= 0) {
            // Not chosen (cleared after a match): the two sides must still look apart.
            clothID = mate ? UNCHOSEN_FRIEND_KIT : UNCHOSEN_ENEMY_KIT;
        }
    }
    wearClothes();
}

void ClothManager::wearClothes() {
    const auto& names = parts();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!object().find(names[i])) break;  // the rest keep what they wear
        const std::string mat = GetMatName(names[i]);
        // i indexes the ten entries of _partKits, so parts() must not grow past them. If kit 7 has
        // no "upArm" material, entries 2 and 4 get the default skin, while parts whose material
        // exists get 7.
        _partKits[i] = KitLibrary::hasMaterial(clothID, mat) ? clothID : KitLibrary::DEFAULT_SKIN;
    }
    auto* shape = getComponent<PoseShape>();
    auto* r = getComponent<eng::MeshRenderer>();
    if (!shape || !r) return;
    r->mesh = KitLibrary::poseMesh(shape->pose, _partKits);
    r->material = KitLibrary::bodyMaterial();
}
