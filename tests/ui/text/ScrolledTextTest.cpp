/*
 * Runs the scrolling text lines in a small widget world with real fonts, because whether a line
 * scrolls depends on the measured width of its text against its strip. `strip()` builds a
 * background with a text child, `UIScrolledTextMgr` takes the background's transform, and
 * `frames()` moves the lines along.
 */
#include <filesystem>

#include "../common/WidgetWorld.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StandardFonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"
#include "ui/text/UIScrolledTextMgr.h"

using namespace widgettest;

class ScrolledText : public WidgetWorld {
protected:
    ScrolledText() {
        auto library = std::make_shared<text::FontLibrary>();
        const std::filesystem::path folders[] = {"/usr/share/fonts"};
        text::loadStandardFonts(*library, folders);
        UiFonts::setLibrary(library);
    }
    // The font library is shared by the whole UI, so it is taken out again and does not leak into
    // the next test.
    ~ScrolledText() override { UiFonts::setLibrary(nullptr); }

    /// A strip `width` wide holding a text.
    Transform& strip(const std::string& name, float width, const std::string& words) {
        Object& bg = box(name, nullptr, {0, 0}, {width, 40});
        Text& text = box("Text", &bg, {0, 0}, {10, 40}).addComponent<Text>();
        text.setFontSize(30);
        text.setText(words);
        return bg.transform();
    }
};

TEST_F(ScrolledText, WideLinesSlideToTheirEndAndBackWhileFittingOnesStay) {
    Transform& wide = strip("Wide", 200, "A message far wider than its strip");
    Transform& narrow = strip("Narrow", 600, "Fits");
    Object& holder = box("Marquee", nullptr, {0, 0}, {1, 1});
    // Keeps the component from waking before `Init` has given it its strips.
    holder.setActive(false);
    auto& marquee = holder.addComponent<ui::UIScrolledTextMgr>();
    marquee.Init({&wide, &narrow});
    holder.setActive(true);
    auto& lines = marquee._listTweenText();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].m_bCanTween);
    EXPECT_FALSE(lines[1].m_bCanTween);
    EXPECT_EQ(wide.pivot(), glm::vec2(0, 0.5f)) << "a centred strip moves its pivot to its left edge";

    Transform& text = *lines[0].m_rtfText;
    // Negative for a text wider than its strip: a 500 wide text would end at 200 - 500 = -300,
    // where its right edge meets the strip's.
    const float end = 200 - text.rect().size.x;
    frames(2 + 4 * 30);
    EXPECT_NEAR(text.localPosition().x, end, 0.5f) << "the end of the text meets the right edge";
    EXPECT_EQ(lines[1].m_rtfText->localPosition().x, 0);
    frames(2 + 2 * 30);
    // Both values are negative, so greater means nearer to the start: about halfway through the
    // time of the return, more than half the way is done.
    EXPECT_GT(text.localPosition().x, end / 2) << "on its way back, eased out";
    frames(2 * 30);
    EXPECT_NEAR(text.localPosition().x, 0, 0.5f);

    marquee.Refresh(0, "Short");
    EXPECT_FALSE(lines[0].m_bCanTween);
    EXPECT_FALSE(marquee.Remove(nullptr));
    EXPECT_FALSE(marquee.RemoveAt(-1));
    EXPECT_TRUE(marquee.RemoveAt(1));
    EXPECT_EQ(marquee._listTweenText().size(), 1u);
}

TEST_F(ScrolledText, ATextExactlyAsWideAsItsStripStays) {
    Transform& bg = strip("Exact", 100, "Exactly");
    Object& holder = box("Marquee", nullptr, {0, 0}, {1, 1});
    auto& marquee = holder.addComponent<ui::UIScrolledTextMgr>();
    marquee.Add(&bg);
    auto& line = marquee._listTweenText().at(0);
    // The width depends on the installed fonts, so the strip is fitted to the measured text.
    // `Refresh` then decides again, and equal widths must not count as too wide.
    bg.setSizeDelta({line.m_rtfText->rect().size.x, 40});
    marquee.Refresh(0, "Exactly");
    EXPECT_FALSE(line.m_bCanTween);
}
