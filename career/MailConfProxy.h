#pragma once
// The mail texts, loaded on first use.

/** Lazy singleton over the mail texts; reset() makes the next use reload them. */
class MailConfProxy {
public:
    static MailConfProxy& instance();
    void reset() { loaded_ = false; }
    bool loaded() const { return loaded_; }
    void markLoaded() { loaded_ = true; }

private:
    bool loaded_ = false;
};
