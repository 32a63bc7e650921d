#pragma once
// The component of the first scene: picks the text language and opens the start page.

#include "engine/core/Component.h"

#include <string>

/** Start-up: on its first frame it sets the language and loads "StartScene" (the boot scene has
 *  already tidied the replay folder). */
class InitApplication : public eng::Component {
public:
    void start() override;
    /** On the very first run, stores the language id chosen from the system language; then sets
     *  the current language from the stored id. */
    static void initLang();
    /** The language id for a system locale name: Chinese 2, Spanish 3, Portuguese 4, Italian 5, else 1. */
    static int langIdForLocale(const std::string& locale);
    /** Set for a Portuguese or Spanish system language (and by the debug panel); nothing reads it. */
    static inline bool isBrzil = false;
};
