/*
 * Answers each request for the inbox with a log line and null.
 */
#include "career/MailView.h"

#include "engine/core/Log.h"

MailView* MailView::create() {
    eng::Log::info("inbox asked: it is not in this build yet");
    return nullptr;
}
