#include "replay/CookieForReplay.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <charconv>

std::string CookieForReplay::folderPath() { return eng::Paths::dataDir() + "/replays/"; }

int CookieForReplay::slotOfFileName(const std::string& fileName) {
    static const std::string ext = ".rp0";
    if (fileName.rfind("R_", 0) != 0 || fileName.size() <= ext.size() + 2 ||
        fileName.compare(fileName.size() - ext.size(), ext.size(), ext) != 0)
        return -1;
    std::string stem = fileName.substr(0, fileName.size() - ext.size());
    size_t cut = stem.rfind('_');
    int slot = -1;
    const char* b = stem.data() + cut + 1;
    const char* e = stem.data() + stem.size();
    auto [p, ec] = std::from_chars(b, e, slot);
    if (ec != std::errc() || p != e || b == e) return -1;
    return slot;
}

void CookieForReplay::deleteSlot(int slot) {
    std::string dir = folderPath();
    if (!eng::Paths::exists(dir)) return;
    for (const std::string& name : eng::Files::list(dir))
        if (slotOfFileName(name) == slot) {
            if (!eng::Files::remove(dir + name)) eng::Log::warn("cannot delete the replay " + name);
        }
}
