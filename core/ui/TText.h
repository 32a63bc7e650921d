#pragma once
// The label component that shows a keyed text: at creation it writes the
// key's text in the current language into the text element it sits on and
// sets the line spacing. A later language change reaches it only when its
// view is made again.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng::ui {
class Text;
}

/** A keyed label. */
class TText : public eng::Component {
public:
    TText() = default;
    explicit TText(std::string k) : key(std::move(k)) {}

    std::string key;
    eng::Weak<eng::ui::Text> _txt;
    float lineSpace = 1.35f;  ///< line spacing of the label (times the font's line height)

    /** Applies the line spacing to the text element. */
    void setFont();
    void awake() override;
};
