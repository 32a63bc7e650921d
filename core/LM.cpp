/*
 * Looks up on-screen texts by key in the current language. Choosing a language only empties the
 * dictionary; the next lookup refills it from the language resource through SetSource(). Listeners
 * are told of a switch by a separate call to languageSwitched(), which setCURRENT_LANG() does not
 * make.
 */
#include "core/LM.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

void LM::setCURRENT_LANG(int id) {
    // Also catches Cookie::LANG_NOT_A_NUMBER (-1), which initLang() can pass on.
    if (id < 0 || id >= static_cast<int>(LANG_ARR.size())) {
        eng::Log::warn(eng::cat("unknown language id ", id, ", using English"));
        id = 1;
    }
    _currentLang = id;
    loaded_ = false;
    m_pDictionary.clear();
}

namespace {

std::vector<std::function<void()>>& switchListeners() {
    // Built on first use, so registering works even during static initialisation.
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

}  // namespace

void LM::onLanguageSwitch(std::function<void()> follow) {
    switchListeners().push_back(std::move(follow));
}

void LM::languageSwitched() {
    // A listener must not register another from inside this loop, since growing the vector
    // invalidates the iteration.
    for (const std::function<void()>& follow : switchListeners()) follow();
}

std::string LM::getLangNameByID(int id) {
    if (id < 0 || id >= static_cast<int>(LANG_ARR.size())) return LANG_ARR[1];
    return LANG_ARR[static_cast<size_t>(id)];
}

void LM::SetSource() {
    m_pDictionary.clear();
    // Set before the load, so a missing resource is not tried again on every lookup, only after
    // the next setCURRENT_LANG().
    loaded_ = true;
    const std::string code = currentLangName();
    eng::XmlDoc doc;
    if (!doc.loadResource("lang/lang")) return;
    for (eng::XmlNode entry : doc.query("Langs>0>lang")) {
        LangVO vo;
        vo.key = entry.queryText("id>0>_text");
        auto texts = entry.query(code + ">0");
        vo.str = texts.empty() ? std::string() : texts.front().text();  // absent text reads as empty
        // When an id occurs twice, the last entry wins.
        m_pDictionary[vo.key] = vo;
    }
}

std::string LM::missing(const std::string& key) {
    std::string r("UD-");
    r.append(key);
    return r;
}

bool LM::hasKey(const std::string& key) {
    if (!loaded_) SetSource();
    return m_pDictionary.count(key) > 0;
}

std::string LM::getText(const std::string& key) {
    if (!loaded_) SetSource();
    auto it = m_pDictionary.find(key);
    if (it == m_pDictionary.end()) return missing(key);
    return it->second.str;
}

std::string LM::getText(const std::string& key, const std::vector<std::string>& params) {
    // With no parameters, marks such as "#0#" stay in the text.
    if (params.empty()) return getText(key);
    if (!loaded_) SetSource();
    auto it = m_pDictionary.find(key);
    if (it == m_pDictionary.end()) return missing(key);
    std::string text = it->second.str;
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string mark = "#" + std::to_string(i) + "#";
        std::string out;
        size_t from = 0, pos;
        while ((pos = text.find(mark, from)) != std::string::npos) {
            out.append(text, from, pos - from);
            out.append(params[i]);
            // Resuming after the mark keeps inserted text from being searched again for the same
            // index. Later indexes do see it: "#0#" with the parameters "#1#" and "x" ends as "x".
            from = pos + mark.size();
        }
        out.append(text, from, std::string::npos);
        text.swap(out);
    }
    return text;
}
