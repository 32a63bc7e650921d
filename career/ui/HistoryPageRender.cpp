/*
 * Fixes a page's preferred width once, in start: canvas width less margin, with 720 standing in
 * when no canvas is found (720 - 50 = 670).
 */
#include "career/ui/HistoryPageRender.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

using namespace eng;
using namespace eng::ui;

void HistoryPageRender::start() {
    Canvas* canvas = object().getComponentInParent<Canvas>();
    RectTransform* rt = canvas ? canvas->getComponent<RectTransform>() : nullptr;
    const float width = (rt ? rt->size().x : 720.0f) - margin;
    object().getOrAddComponent<LayoutElement>()->preferredWidth = width;
}
