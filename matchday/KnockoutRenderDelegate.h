#pragma once
// A slot marker of the bracket's template: where one box of a stage goes.
// The view puts a box on each marker and hides the marker.

#include "engine/core/Component.h"

/** A bracket slot marker (no behaviour of its own). */
class KnockoutRenderDelegate : public eng::Component {};
