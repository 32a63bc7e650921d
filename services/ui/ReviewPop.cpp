/*
 * Checks mode, level and a stored flag when it starts, and shows an alert whose OK button opens
 * the store page.
 */
#include "services/ui/ReviewPop.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "core/ui/Alert.h"
#include "kickscene/AttemptSession.h"
#include "services/ui/GPlayService.h"

void ReviewPop::openStorePage() {
    const std::string url = GPlayService::PLUS_URL();
    if (url.empty()) {
        eng::Log::info("rating prompt: no store page is set on this computer, nothing opened");
        return;
    }
    eng::Device::openURL(url);
}

void ReviewPop::start() {
    const int level = AttemptSession::current().level;
    eng::Log::info(eng::cat("level : ", level));
    if (AttemptSession::current().mode != GameMode::CHALLANGE || level < FROM_LEVEL || Cookie::isReviewd()) return;
    // Stored before the alert appears, so leaving the game with the alert still open also counts
    // as having been asked.
    Cookie::setIsReviewd(true);
    Alert::create(
        LM::getText("review5Stars"), [] { openStorePage(); }, nullptr, true);
}
