#pragma once
// Components without behaviour that templates and scenes carry as markers.

#include "engine/core/Component.h"

/** Marks a view that shows the banner ad. */
class ShowBanner : public eng::Component {};
/** Marks where on a view the banner ad goes. */
class ShowBannerHere : public eng::Component {};
/** Marks the goal of a scene. */
class Door : public eng::Component {};
/** Marks the light that casts the dynamic shadows. */
class DynamicShadowLight : public eng::Component {};
