/*
 * Logs each request for a review and returns null without reading the contract.
 */
#include "career/ContractResultView.h"

#include "engine/core/Log.h"

ContractResultView* ContractResultView::create(const ContractVO&) {
    eng::Log::info("contract review asked: it is not in this build yet");
    return nullptr;
}
