#pragma once
// Dresses one pose object of a body in a kit: each of the ten part objects
// of the pose gets the kit's material for that part. Every pose object of a
// body carries its own ClothManager. (The kit picker and the match's kit
// rules come with the kits; this is the dressing the bodies need.)

#include "engine/core/Component.h"
#include "kickscene/Pose.h"

#include <string>
#include <vector>

/** The pose a pose object shows (its mesh is made from it for the kit worn). */
class PoseShape : public eng::Component {
public:
    Pose pose;
};

/** The kit dresser of one pose object. */
class ClothManager : public eng::Component {
public:
    /** The part objects of a pose, in dressing order. */
    static const std::vector<std::string>& parts();
    /** The material name a part uses. */
    static std::string GetMatName(const std::string& partName);

    /** The kit worn. */
    int clothID = 1;

    /** Chooses the kit for its body (keeper, team-mate or opponent) and dresses it. */
    void refreshView();
    /** Applies clothID's colours to the parts: the pose's mesh in that kit. */
    void wearClothes();
    void forceSetclothID(int id) {
        clothID = id;
        wearClothes();
    }

    void awake() override { refreshView(); }
    void start() override { refreshView(); }
};
