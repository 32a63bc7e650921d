#pragma once
// Objects that only a debug run shows: the career hub's debug panel and the
// start page's clear-cache button.

#include "engine/core/Component.h"

/** Shows its object on its first frame when the debug switch is on, hides it otherwise. */
class ShowInDebugMode : public eng::Component {
public:
    void start() override;
};

/** The start page's clear-cache button: shown only in debug runs (the page handles its click). */
class clearCacheBtn : public eng::Component {
public:
    void start() override;
};
