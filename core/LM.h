#pragma once
// Every user-visible text is a key looked up in the text table "lang/lang"
// in the current language. A missing key shows "UD-" and the key.
// Parameters fill "#0#", "#1#", ... in the text.

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

/** One loaded text. */
struct LangVO {
    std::string key;
    std::string str;
};

/** The current language and its text table. */
class LM {
public:
    /** Language codes by id: 0 "zh" (never offered), 1 "en", 2 "cn", 3 "es", 4 "pt", 5 "it". */
    static inline const std::vector<std::string> LANG_ARR = {"zh", "en", "cn", "es", "pt", "it"};

    static int CURRENT_LANG() { return _currentLang; }
    /** Sets the language and drops the loaded table (the next lookup loads it).
     *  An id outside the table falls back to English with a warning. */
    static void setCURRENT_LANG(int id);

    static std::string getLangNameByID(int id);
    static std::string currentLangName() { return getLangNameByID(_currentLang); }

    static std::string getText(const std::string& key);
    static std::string getText(const std::string& key, const std::vector<std::string>& params);
    /** getText with parameters given directly; numbers are written in plain decimal form. */
    template <class A, class... R>
    static std::string getText(const std::string& key, const A& first, const R&... rest) {
        return getText(key, std::vector<std::string>{toParam(first), toParam(rest)...});
    }

    /** Loads the table for the current language. */
    static void SetSource();
    /** True when the table holds the key (tests and tools). */
    static bool hasKey(const std::string& key);

    /** A text table of its own that follows the language (the commentary, the news and the mail
     *  texts) asks once, when it is made, to hear of every switch (SwitchLangCommand); a table not
     *  made yet reads the new language when it is first used. Main thread. */
    static void onLanguageSwitch(std::function<void()> follow);
    /** Tells every table that asked, in the order they asked (SwitchLangCommand, after the switch). */
    static void languageSwitched();

private:
    static std::string missing(const std::string& key);
    static std::string toParam(const std::string& s) { return s; }
    static std::string toParam(const char* s) { return s; }
    template <class T>
    static std::string toParam(const T& v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    static inline int _currentLang = 1;
    static inline bool loaded_ = false;
    static inline std::map<std::string, LangVO> m_pDictionary;
};
