#include "core/ui/ScreenLinks.h"

ScreenLinks& screenLinks() {
    static ScreenLinks links;
    return links;
}
