#pragma once
// The news texts of the current language, loaded on first use.

/** Lazy singleton over the news text tree; reset() makes the next use reload it. */
class NewsLangConfig {
public:
    static NewsLangConfig& instance();
    void reset() { loaded_ = false; }
    bool loaded() const { return loaded_; }
    void markLoaded() { loaded_ = true; }

private:
    bool loaded_ = false;
};
