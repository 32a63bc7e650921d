/*
 * Logs each request for the transfer list and returns null, which callers must expect.
 */
#include "career/ContractListView.h"

#include "engine/core/Log.h"

ContractListView* ContractListView::create() {
    eng::Log::info("transfer list asked: it is not in this build yet");
    return nullptr;
}
