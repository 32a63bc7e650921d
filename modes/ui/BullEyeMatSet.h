#pragma once
// Puts a target's normal look on its mesh when it first shows.

#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Material;
}

/** The target's two materials (normal and bolt); the normal one is used. */
class BullEyeMatSet : public eng::Component {
public:
    std::shared_ptr<eng::Material> normalMat;
    std::shared_ptr<eng::Material> boltMat;

    void start() override;
};
