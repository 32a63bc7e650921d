#include "simulation/CupEncounterUtil.h"

std::vector<EncounterVO> CupEncounterUtil::getEncounterList(int, const CupStatusVO&) {
    return {};
}

std::shared_ptr<EncounterVO> CupEncounterUtil::getEncounterVO(int, int, const CupStatusVO&) {
    return nullptr;
}
