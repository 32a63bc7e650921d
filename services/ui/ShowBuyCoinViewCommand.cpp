/*
 * Forwards both choices unchanged to the coinShop screen link.
 */
#include "services/ui/ShowBuyCoinViewCommand.h"

#include "core/ui/ScreenLinks.h"

void ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    screenLinks().coinShop(backToReplayView, gemFirst);
}
