#pragma once
// A page of a swiped list that takes the width of its canvas less a margin
// on its first frame.

#include "core/ui/ARender.h"

/** A full-width page row. */
class HistoryPageRender : public ARender {
public:
    /** Canvas units left free beside the page. */
    float margin = 50;
    void start() override;
    void update() override {}
};
