/*
 * Hands the career record's byte form to SaveFile in both directions; a failed decode is logged
 * with its reason before the decoder's record is returned.
 */
#include "core/career/SeralizeUtil.h"

#include "core/career/SaveFile.h"

std::vector<uint8_t> SeralizeUtil::SerializeObject(const LeagueStatusVO& object) {
    return SaveFile::encode(object);
}

std::shared_ptr<LeagueStatusVO> SeralizeUtil::DeserializeObject(const std::vector<uint8_t>& bytes) {
    SaveFile::Result r = SaveFile::decode(bytes);
    if (r.status != SaveFile::Status::Ok) eng::Log::warn("not a readable career: " + r.reason);
    return r.record;
}
