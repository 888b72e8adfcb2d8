// The formula functions that restyle a shape's texts, run as a library
// shape's event cell runs them: a title in red 14 points over a plain body.
// Each changes its one field on the blocks it names and leaves the rest.
#include <functional>
#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/render/TextFormat.h"

namespace {

constexpr Gdiplus::ARGB kStyleRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kStyleBlue = 0xFF0000FF;

class TextStyleFunctionsTest : public FunctionTest {
 protected:
  TextStyleFunctionsTest() {
    title = AddStyledBlock("Title", L"Quarterly plan");
    TextFormat red;
    red.m_color = DGColor(Gdiplus::Color(kStyleRed));
    red.m_font.lfHeight = 14;
    title->SetTextFormat(red, TextFormat::kChangeColor | TextFormat::kChangeSize);
    body = AddStyledBlock("Body", L"Owner and dates");
  }
  DGText* AddStyledBlock(const std::string& name, const std::wstring& content) {
    DGText* block = AddText(*shape, name, 100);
    block->CreateTextFromPlainText(content);
    return block;
  }
  // The title keeps its size and colour whatever a function changed.
  void ExpectTitleKept() const {
    EXPECT_EQ(title->GetTextFormat().m_font.lfHeight, 14);
    EXPECT_EQ(title->GetTextFormat().m_color.GetColor().GetValue(), kStyleRed);
    EXPECT_EQ(title->GetPlainText(), L"Quarterly plan");
  }

  DGText* title = nullptr;
  DGText* body = nullptr;
};

TEST_F(TextStyleFunctionsTest, SetFontStyleSwitchesOneStyleOnTheBlocksItNames) {
  using Font = TextFormat::Font;
  const struct {
    const char* formula;
    std::function<bool(const Font&)> titleHas;
    std::function<bool(const Font&)> bodyHas;
  } cases[] = {
      {"SETFONTSTYLE(1,1)", [](const Font& f) { return f.lfWeight == 700; },
       [](const Font& f) { return f.lfWeight == 700; }},
      {"SETFONTSTYLE(0,1,1)", [](const Font& f) { return f.lfWeight == 700; },
       [](const Font& f) { return f.lfWeight == 400; }},
      {"SETFONTSTYLE(2,2,0)", [](const Font& f) { return f.lfItalic == 1; },
       [](const Font& f) { return f.lfItalic == 0; }},
      {"SETFONTSTYLE(1,3)", [](const Font& f) { return f.lfUnderline == 1; },
       [](const Font& f) { return f.lfUnderline == 1; }},
      {"SETFONTSTYLE(1,4,1)", [](const Font& f) { return f.lfStrikeOut == 0; },
       [](const Font& f) { return f.lfStrikeOut == 1; }},
      {"SETFONTSTYLE(-1,3)", [](const Font& f) { return f.lfUnderline == 0; },
       [](const Font& f) { return f.lfUnderline == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    CheckNumbers({{c.formula, 1, 0}});
    EXPECT_TRUE(c.titleHas(title->GetTextFormat().m_font));
    EXPECT_TRUE(c.bodyHas(body->GetTextFormat().m_font));
    ExpectTitleKept();
  }
}

// The RTF control word of bold, ended by a space or the next word.
bool HasBoldWord(const std::wstring& rtf) {
  return rtf.find(L"\\b ") != std::wstring::npos || rtf.find(L"\\b\\") != std::wstring::npos;
}

// The rich text the block draws from carries the style, not just the
// block's record of it.
TEST_F(TextStyleFunctionsTest, SetFontStyleReachesTheRichText) {
  CheckNumbers({{"SETFONTSTYLE(1,1,0)", 1, 0}});
  EXPECT_TRUE(HasBoldWord(title->GetTextRTF()));
  EXPECT_FALSE(HasBoldWord(body->GetTextRTF()));
}

TEST_F(TextStyleFunctionsTest, SetFontStyleIgnoresOtherFormsAndStyles) {
  const TextFormat before = body->GetTextFormat();
  for (const char* formula : {"SETFONTSTYLE(1,5)", "SETFONTSTYLE(1,0)", "SETFONTSTYLE(1)", "SETFONTSTYLE(\"1\",1)",
                              "SETFONTSTYLE(1,1,7)", "SETFONTSTYLE(1,1,-1)", "SETFONTSTYLE(1,1,0,0)"}) {
    CheckNumbers({{formula, 1, 0}});
    EXPECT_EQ(body->GetTextFormat(), before) << formula;
  }
}

TEST_F(TextStyleFunctionsTest, SetTextColorTakesTheListsFirstColour) {
  CheckNumbers({{"SETTEXTCOLOR(\"#FF0000FF;#FF00FF00\",1)", 1, 1}});
  EXPECT_EQ(body->GetTextFormat().m_color.GetColor().GetValue(), kStyleBlue);
  ExpectTitleKept();
  CheckNumbers({{"SETTEXTCOLOR(\"#FF0000FF\")", 1, 1}});
  EXPECT_EQ(title->GetTextFormat().m_color.GetColor().GetValue(), kStyleBlue);
  EXPECT_EQ(title->GetTextFormat().m_font.lfHeight, 14) << "only the colour changes";
  CheckNumbers({{"SETTEXTCOLOR(\"\")", 7, 0},
                {"SETTEXTCOLOR(1)", 1, 0},
                {"SETTEXTCOLOR(\"#FFFF0000\",\"1\")", 1, 0},
                {"SETTEXTCOLOR(\"#FFFF0000\",9)", 1, 1}});
  EXPECT_EQ(body->GetTextFormat().m_color.GetColor().GetValue(), kStyleBlue) << "no block 9, no change";
}

// Bit 0x08 of SETCOLOR colours the texts with the first colour, beside the
// fill that bit 0x01 asks for.
TEST_F(TextStyleFunctionsTest, SetColorsTextBitColoursEveryBlock) {
  CheckNumbers({{"SETCOLOR(\"#FF0000FF;#FF00FF00\",9)", 1, 1}});
  for (const DGText* block : {title, body})
    EXPECT_EQ(block->GetTextFormat().m_color.GetColor().GetValue(), kStyleBlue) << block->GetTextName();
  EXPECT_EQ(shape->GetFillFormat().GetColorAt(0).GetColor().GetValue(), kStyleBlue);
  EXPECT_EQ(title->GetTextFormat().m_font.lfHeight, 14);
  CheckNumbers({{"SETCOLOR(\"#FFFF0000\",2)", 1, 1}});
  EXPECT_EQ(body->GetTextFormat().m_color.GetColor().GetValue(), kStyleBlue) << "the text bit was not asked for";
}

}  // namespace
