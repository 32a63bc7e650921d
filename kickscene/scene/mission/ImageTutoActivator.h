#pragma once
// The picture tutorial that challenge level 21 opens once per installation
// (the first level where the kick picture helps again).

#include "engine/core/Component.h"

#include <string>

/** Opens picture tutorial 0 on challenge level 21, once. */
class ImageTutoActivator : public eng::Component {
public:
    /** The challenge level that shows it. */
    static constexpr int LEVEL = 21;
    /** The stored preference that marks it as seen. */
    std::string tuto0 = "imageTuto0";
    void awake() override;
    void start() override;

private:
    bool opensThePicture() const;
};
