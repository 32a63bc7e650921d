#pragma once
// Where the game reads its resources and writes its data.

#include <string>

namespace eng {

/** Folders of the game. */
class Paths {
public:
    /** The data folder: --data-dir, else TOUCHLINE_DATA_DIR, else $XDG_DATA_HOME/touchline,
     *  else ~/.local/share/touchline. Created on first use. */
    static const std::string& dataDir();
    static void setDataDir(const std::string& dir);
    /** A sub-folder of the data folder (created on first use), e.g. "leaguedata". */
    static std::string dataSubdir(const std::string& name);

    /** The read-only resource folder: --resources, else TOUCHLINE_RESOURCES, else the build's default. */
    static const std::string& resourceDir();
    static void setResourceDir(const std::string& dir);

    static bool makeDirs(const std::string& dir);
    static bool exists(const std::string& path);
};

}  // namespace eng
