/*
 * Runs one routine that refreshes the text, the ready mark and the button tint about once a second
 * from the career's last training time. Each of the three widgets is optional and is looked up
 * again on every pass.
 */
#include "modes/CoinKickLeftTime.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "modes/CoinKickView.h"

#include <algorithm>
#include <cmath>

void CoinKickLeftTime::start() {
    startRoutine(countDown());
}

eng::Routine CoinKickLeftTime::countDown() {
    // Fetched once and held for the whole routine; without a career the last training time counts
    // as 0.
    const std::shared_ptr<LeagueStatusVO> record = CookieForLeague::currentLeagueData();
    for (;;) {
        const double left = std::max(0.0, CoinKickView::leftSeconds(record ? record->lastTrainTime : 0));
        // Rounded up, so 0.4 s left still reads as 1 and zero appears only together with the ready
        // mark.
        if (eng::ui::Text* t = timeTxt.get())
            t->setText(TimeUtil::GetTimeString(static_cast<int64_t>(std::ceil(left))));
        if (eng::Object* hint = readyHint.get()) hint->setActive(left <= 0);
        if (eng::ui::Button* b = btn.get())
            if (auto* g = b->targetGraphic()) g->color = left <= 0 ? READY_TINT : eng::Color::white();
        co_await eng::WaitSeconds{1.0f};
    }
}
