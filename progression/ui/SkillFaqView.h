#pragma once
// The help page of the skills: what skill points are and how to earn them.

#include "engine/core/Component.h"

#include <string>

/** The skill help page ("ui/league/SkillFaqView"). */
class SkillFaqView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/SkillFaqView";
    static SkillFaqView* create();
    void close();
    static void registerTemplate();

private:
    bool closing_ = false;
};
