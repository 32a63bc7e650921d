#pragma once
// Opens the picture tutorial of the kick at the start of the very first
// lesson (tutorial 1), not while a replay is watched.

#include "engine/core/Component.h"

/** The first lesson's opening picture. */
class TutoListener : public eng::Component {
public:
    void awake() override;
    void start() override;
};
