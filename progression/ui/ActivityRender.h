#pragma once
// One tile of the activity hub: a tap tells the hub which tile it was.

#include "core/ui/ARender.h"

/** A tile of the activity hub; its place among its siblings is its index. */
class ActivityRender : public ARender {
public:
    void onClickRender() override;
};
