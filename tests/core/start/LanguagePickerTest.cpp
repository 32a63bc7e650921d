// The language picker reached from the start page: its rows, a choice that
// switches every text, and closing without a choice.
#include "engine/core/Prefs.h"
#include "engine/ui/Graphic.h"

#include "StartFixture.h"
#include "core/ui/start/ChooseLangView.h"

using namespace eng;
using namespace eng::ui;

namespace {

using LanguagePicker = StartFixture;

/** Opens the picker from the start page's language button and waits for its rows and its zoom-in. */
ChooseLangView* openPicker(StartFixture& f) {
    // The tap goes through the real button, so the page's outro runs first. The picker takes the
    // page's place about a second later, which the first 1.1 s covers. The further second lets the
    // rows and the zoom settle before a test taps or measures them.
    f.tapOnPage("Panel/OtherBtns/langBtn");
    f.h.runFor(1.1f);
    f.h.runFor(1.0f);
    return Object::findObjectOfType<ChooseLangView>();
}

std::vector<LangRender*> rowsOf(ChooseLangView* v) {
    return v->object().getComponentsInChildren<LangRender>();
}

}  // namespace

TEST_F(LanguagePicker, ListsTheFiveLanguagesAndTintsTheCurrentOne) {
    ASSERT_NE(openStartPage(), nullptr);
    ChooseLangView* v = openPicker(*this);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(StartPageView::instance);
    auto rows = rowsOf(v);
    ASSERT_EQ(rows.size(), 5u);
    // Rows are zero-based and languages start at 1, so row 0 must carry id 1 and row 4 id 5.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        ASSERT_NE(rows[i]->dataAs<int>(), nullptr);
        EXPECT_EQ(*rows[i]->dataAs<int>(), id);
        EXPECT_EQ(textAt(&rows[i]->object(), "Text"), LM::getText("lang" + std::to_string(id)));
        // The fixture sets language 1 before each test, so the first row is the one to be tinted
        // and ticked.
        const bool current = id == 1;
        Color c = rows[i]->getComponent<Image>()->color;
        EXPECT_EQ(c, current ? LangRender::SELECTED_TINT : Color::white()) << id;
        EXPECT_EQ(rows[i]->object().find("selectedImg")->activeSelf(), current) << id;
        // The flags are indexed by language id and not by row: row 4 reads iconArr[5], so the
        // array needs at least six entries.
        EXPECT_EQ(rows[i]->object().find("icon")->getComponent<Image>()->sprite,
                  rows[i]->iconArr[static_cast<size_t>(id)]);
        // The comparison above would also hold if both sprites were null, so the flag itself is
        // checked too.
        EXPECT_TRUE(rows[i]->iconArr[static_cast<size_t>(id)]) << "a flag for language " << id;
    }
}

TEST_F(LanguagePicker, ChoosingSpanishSwitchesTheTextsAndTheStartPageComesBackInSpanish) {
    ASSERT_NE(openStartPage(), nullptr);
    ChooseLangView* v = openPicker(*this);
    ASSERT_NE(v, nullptr);
    // Taken before the tap, this weak handle can tell later that the picker was destroyed without
    // keeping a raw pointer to it.
    Weak<Object> view(&v->object());
    tap(&rowsOf(v)[2]->object());
    EXPECT_EQ(Prefs::getInt("langID"), 3);
    EXPECT_EQ(LM::CURRENT_LANG(), 3);
    // The rows redraw in the new language while the picker zooms out.
    auto rows = rowsOf(v);
    EXPECT_EQ(textAt(&rows[0]->object(), "Text"), "Inglés (English)");
    EXPECT_EQ(rows[2]->getComponent<Image>()->color, LangRender::SELECTED_TINT);
    EXPECT_EQ(rows[0]->getComponent<Image>()->color, Color::white());
    // The picker must be gone after 0.75 s, and the start page must be back 0.1 s after that.
    h.runFor(0.75f);
    EXPECT_FALSE(view);
    h.runFor(0.1f);
    ASSERT_TRUE(StartPageView::instance);
    EXPECT_EQ(textAt(&StartPageView::instance->object(), "Panel/btns/newBtn/Text"), "Nueva partida");
    EXPECT_EQ(textAt(&StartPageView::instance->object(), "Panel/title/tagline"), "CARRERA DE FÚTBOL");
}

TEST_F(LanguagePicker, ClosingWithoutAChoiceKeepsTheLanguage) {
    // The stored id and the live language are set to the same value, so the picker opens on a
    // language other than the fixture's 1.
    Prefs::setInt("langID", 5);
    LM::setCURRENT_LANG(5);
    ASSERT_NE(openStartPage(), nullptr);
    ChooseLangView* v = openPicker(*this);
    ASSERT_NE(v, nullptr);
    tap(&v->object(), "Panel/closeBtn");
    h.runFor(0.7f);
    // The page is still absent at 0.7 s and present at 0.85 s, which pins its return to that gap.
    EXPECT_FALSE(StartPageView::instance);
    h.runFor(0.15f);
    ASSERT_TRUE(StartPageView::instance);
    EXPECT_EQ(LM::CURRENT_LANG(), 5);
    EXPECT_EQ(textAt(&StartPageView::instance->object(), "Panel/btns/newBtn/Text"), "Nuova partita");
}
