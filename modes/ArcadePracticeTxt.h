#pragma once
// The "practice" mark of a training run that pays nothing.

#include "engine/core/Component.h"

#include <memory>

class LeagueStatusVO;

/** Shown only in a practice training run of the career it is given. */
class ArcadePracticeTxt : public eng::Component {
public:
    std::weak_ptr<const LeagueStatusVO> career;  ///< the career whose run it is (none: a run from the start page)
    void start() override;
};
