/*
 * Builds a row's picture address from its id, checking for an empty id before choosing the host.
 */
#include "services/FBScoreVO.h"

#include "services/ServiceSettings.h"

std::string FBScoreVO::icon() const {
    if (id.empty()) return "";
    if (isFBAccount) return ServiceSettings::socialPictureBase() + id + "/picture?width=128&height=128";
    const std::string host = ServiceSettings::scoreImageBase();
    return host.empty() ? "" : host + id + ".png";
}
