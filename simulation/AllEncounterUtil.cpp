#include "simulation/AllEncounterUtil.h"

std::shared_ptr<EncounterVO> AllEncounterUtil::getEncounterVO(int, int, const std::string&, bool) { return nullptr; }
