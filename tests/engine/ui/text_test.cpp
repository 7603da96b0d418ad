/*
 * Checks font lookup and measuring, and the layout that a text component generates from its
 * string, font size and box. Most tests set up one label, call GenerateLayout and inspect the
 * lines and runs it returns, so no frame has to run.
 */
#include "engine/ui/text.h"

#include "engine/ui/font.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class TextTest : public UiTest {};

TEST_F(TextTest, ArialNamesTheShippedFontAndMeasuresFromIt) {
    Font* font = Font::GetBuiltin("Arial.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, Font::Default());
    EXPECT_NE(font->FilePath().find("DejaVuSans.ttf"), std::string::npos);
    // Advance widths differ per letter in a proportional face; the bold face is wider.
    EXPECT_GT(font->LineWidth("W", 20), font->LineWidth("i", 20));
    EXPECT_GT(font->LineWidth("Hello", 20, true), font->LineWidth("Hello", 20));
    // Widths scale linearly with the font size, with no rounding to whole pixels.
    EXPECT_NEAR(font->LineWidth("ab", 40), 2 * font->LineWidth("ab", 20), 1e-3f);
    EXPECT_GT(font->LineWidth("Язык", 20), 0) << "Cyrillic captions are measured too";
    EXPECT_EQ(Font::GetBuiltin("NoSuchFont.ttf"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Font 'NoSuchFont.ttf' not found"));
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    RectTransform* rect = MakeRect("Label", nullptr, {0, 0}, {200, 30});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetText("Please wait");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(60);
    TextLayout layout = text->GenerateLayout();
    // Staying strictly between the limits shows that the box decided the size. The line height is
    // what stops the search here: it fits into 30 at this size and no longer at the next.
    int size = layout.font_size;
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 60);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_LE(text->GetFont()->LineHeight(static_cast<float>(size)), 30.0f);
    EXPECT_GT(text->GetFont()->LineHeight(static_cast<float>(size + 1)), 30.0f) << "one size more would not fit";

    // The height of 200 now leaves room for larger type, so the width of 60 is what forces the
    // break.
    rect->SetSizeDelta({60, 200});
    EXPECT_GT(text->GenerateLayout().lines.size(), 1u) << "a narrow box wraps at the space";
}

TEST_F(TextTest, RichTextMarkupStylesRunsAndLeavesOtherTextAlone) {
    RectTransform* rect = MakeRect("Label", nullptr, {0, 0}, {400, 100});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetText("Audience:<b>all</b> <color=red>FPS: 9</color> a<c");
    TextLayout layout = text->GenerateLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.PlainText(), "Audience:all FPS: 9 a<c");
    // A run ends where the style changes, so the plain pieces count too: run 0 is the text before
    // the bold part and run 2 the space after it, which makes the red text run 3. The lone < in
    // a<c opens no known tag and stays as text.
    const auto& runs = layout.lines[0].runs;
    ASSERT_GE(runs.size(), 3u);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].text, "all");
    EXPECT_TRUE(runs[3].has_color);
    EXPECT_EQ(runs[3].color, Color::Red);

    text->SetSupportRichText(false);
    EXPECT_EQ(text->GenerateLayout().PlainText(), "Audience:<b>all</b> <color=red>FPS: 9</color> a<c");
    EXPECT_EQ(TextGenerator::StripRichText("<size=30>big</size> <i>x</i>"), "big x");
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
    RectTransform* rect = MakeRect("Label", nullptr, {0, 0}, {300, 100});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetText("hi");
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::LowerRight);
    TextLayout layout = text->GenerateLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    // Line positions are relative to the box, with y counted from its top. Lower right therefore
    // means that the line's far edges meet the box size, 300 and 100.
    EXPECT_NEAR(line.x + line.width, 300, 1e-3f);
    EXPECT_NEAR(line.y + line.height, 100, 1e-3f);
}

}  // namespace
}  // namespace engine
