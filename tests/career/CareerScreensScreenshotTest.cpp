// The season-end screens drawn by the real renderer, to be looked at: the
// review after its marks, the transfer list, an offer, a negotiation's
// answer, the inbox with an opened mail (English and Simplified Chinese)
// and a history page.
#include "GLScene.h"
#include "career/SeasonEndFlow.h"
#include "core/LM.h"
#include "core/SwitchLangCommand.h"
#include "core/ui/BaseCanvas.h"

#include <gtest/gtest.h>

TEST(CareerScreensShots, SeasonEnd) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    s.drawOnlyShots();
    seasonend::Flow f(*s.h);
    f.shot = [&](const std::string& name) {
        s.h->runFor(0.3f);
        s.check(name);
    };
    ASSERT_NO_FATAL_FAILURE(f.play());

    // The inbox again, in Simplified Chinese, with its newest mail open.
    SwitchLangCommand::excute(2);
    for (eng::ui::Canvas* c : eng::Object::findObjectsOfType<eng::ui::Canvas>())
        if (c->isRoot() && c->getComponent<BaseCanvas>() && !c->object().persistent())
            eng::Object::destroy(&c->object());
    s.h->step(2);
    MailView* inbox = MailView::create();
    ASSERT_TRUE(inbox);
    s.h->runFor(2.0f);
    auto rows = standings::rowsOf<MailRender>(*inbox->object().find("Panel/mask/list"));
    ASSERT_FALSE(rows.empty());
    rows.front()->onClickTitle();
    s.h->runFor(0.6f);
    s.check("inbox_opened_cn");
    SwitchLangCommand::excute(1);
}
