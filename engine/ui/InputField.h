#pragma once
// A one-line text field: a tap gives it the focus (and starts the system's
// text input), typed text goes in at the caret up to a character limit,
// Backspace/Delete/arrows/Home/End edit, Enter or a tap elsewhere ends the
// edit. The placeholder shows while the text is empty.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace eng::ui {

class Text;
class Image;

/** An editable line of text. */
class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };

    int characterLimit = 0;  ///< code points; 0: no limit
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;  ///< blinks per second
    Color caretColor = Color::hex(0x1c2733);
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /** Sets the text (cut to the limit, filtered by the content type) without editing. */
    void setText(const std::string& t);
    void setTextComponent(Text* t) {
        textComponent_ = t;
        refreshShown();
    }
    void setPlaceholder(Graphic* g) {
        placeholder_ = g;
        refreshShown();
    }
    Text* textComponent() const { return textComponent_.get(); }

    bool isFocused() const { return focused_; }
    /** Caret position in code points from the start. */
    int caretPosition() const { return caret_; }
    void setCaretPosition(int p);
    void activate();
    void deactivate();

    void onPointerClick(PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;
    void update() override;
    void onDisable() override;
    void awake() override;

    /** Inserts typed UTF-8 text at the caret (what the frame's text input does). */
    void insert(const std::string& utf8);
    void backspace();
    void deleteForward();

private:
    bool accepts(uint32_t cp, size_t at) const;
    void refreshShown();
    void updateCaret();
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float blinkStart_ = 0;
    Weak<Text> textComponent_;
    Weak<Graphic> placeholder_;
    Weak<Image> caretImage_;
};

}  // namespace eng::ui
