#pragma once
// Dresses one pose object of a body in a kit. The kit comes from the body's
// side (the next match's two kits in the LeagueSession, the recording's in a
// replay, the keeper's own); each of the ten part objects of the pose then
// wears that kit's look for its material name, in order, stopping at the
// first part the pose lacks. Every pose object of a body carries its own
// ClothManager.

#include "engine/core/Component.h"

#include "kickscene/Pose.h"

#include <array>
#include <string>
#include <vector>

/** The pose a pose object shows (its mesh is made from it for the kits worn). */
class PoseShape : public eng::Component {
public:
    Pose pose;
};

/** The kit dresser of one pose object. */
class ClothManager : public eng::Component {
public:
    /** Kits a field player wears while his side's kit is not chosen (0 or below): the first two. */
    static constexpr int UNCHOSEN_FRIEND_KIT = 1, UNCHOSEN_ENEMY_KIT = 2;
    /** The kit every keeper wears, whatever the sides wear (and in a replay too). */
    static constexpr int KEEPER_KIT = 0;

    /** The part objects of a pose, in dressing order. */
    static const std::vector<std::string>& parts();
    /** The material name a part uses. */
    static std::string GetMatName(const std::string& partName);

    /** The kit worn. */
    int clothID = 1;

    /** Chooses the kit for its body (keeper, team-mate or opponent, or the replay's) and dresses it. */
    void refreshView();
    /** Puts clothID's look on each part the pose has, in order; a part without that kit's material
     *  wears the default skin. */
    void wearClothes();
    void forceSetclothID(int id) {
        clothID = id;
        wearClothes();
    }
    /** The kit each part wears now (ClothManager::parts order). */
    const std::array<int, 10>& partKits() const { return _partKits; }

    void awake() override { refreshView(); }
    void start() override { refreshView(); }

private:
    std::array<int, 10> _partKits{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
