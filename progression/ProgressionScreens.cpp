/*
 * Registers four screen templates in one call, which has to come before any of those screens is
 * instantiated by name.
 */
#include "progression/ProgressionScreens.h"

#include "progression/ActivityView.h"
#include "progression/DailyAwardView.h"
#include "progression/SkillView.h"
#include "progression/TopMainView.h"

void ProgressionScreens::registerTemplates() {
    TopMainView::registerTemplate();
    ActivityView::registerTemplate();
    DailyAwardView::registerTemplate();
    SkillView::registerTemplate();
}
