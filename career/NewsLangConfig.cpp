#include "career/NewsLangConfig.h"

NewsLangConfig& NewsLangConfig::instance() {
    static NewsLangConfig c;
    return c;
}
