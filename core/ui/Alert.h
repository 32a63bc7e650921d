#pragma once
// The confirmation box: a text with OK (and optionally Cancel). The back key
// cancels it. While it is open, back-key handlers of the views behind it
// stand still, whatever their place on screen. Alert2 is the variant with its own button labels.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng::ui {
class CanvasGroup;
}

/** A confirmation box ("ui/Alert"). */
class Alert : public eng::Component {
public:
    using Action = std::function<void()>;
    Action okHandler;
    Action cancelHandler;
    /** The open alert (registered by its first frame). */
    static inline eng::Weak<Alert> instance;
    eng::Weak<eng::ui::CanvasGroup> _canvasGroup;

    static constexpr float FADE_SECONDS = 0.3f;   ///< panel fade-in
    static constexpr float SCALE_SECONDS = 0.5f;  ///< panel zoom-in (OutBack)

    /** Opens an alert with a text, actions (either may be empty) and whether Cancel shows. */
    static Alert* create(const std::string& text, Action ok, Action cancel, bool showCancel);
    void onOk();
    void onCancel();
    /** Whether the back key's press in this frame was taken, by an alert or by the topmost view's back action
     *  (other handlers must not act on it too). */
    static bool backKeyUsedThisFrame();

    void start() override;
    void update() override;
    void onDestroy() override;

protected:
    /** Fills in a made alert. */
    static void setUp(Alert* a, const std::string& textPath, const std::string& text, Action ok, Action cancel,
                      bool showCancel);

private:
    void close(Action a);
    bool closing_ = false;
};

/** The alert with its own button labels ("ui/Alert2"). */
class Alert2 : public Alert {
public:
    static Alert2* create(const std::string& text, Action ok, Action cancel, bool showCancel);
    void setBtnStr(const std::string& okText, const std::string& cancelText);
};
