#include "services/ShowBuyCoinViewCommand.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "engine/core/Log.h"
#include "engine/ui/Style.h"

void ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    eng::Log::info(eng::cat("coin and gem shop asked for (back to replays ", backToReplayView, ", gems first ",
                            gemFirst, "): the shop is not open yet"));
    GameHint::create(LM::getText("shopNotOpen"), eng::ui::Palette::textMuted);
}
