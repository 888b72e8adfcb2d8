// Themes and quick styles applied to items, their text blocks and their
// children.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/mmTheme.h"
#include "model/testing/PageWithLayer.h"
#include "model/testing/ParsedXml.h"
#include "model/text/DGText.h"

namespace {

using Gdiplus::Color;
using Lock = DGProtectionSheetU;

// The palette runs from 0xFF000010 to 0xFF0000C0, so this grey cannot be mistaken for one of its
// colours.
constexpr Gdiplus::ARGB kPlaceholder = 0xFF808080;

// Palette row r has base colour 0xFF0000(r + 1)0; effect row r has line
// weight r + 1, a placeholder fill with tint 10 * r and shadow preset r + 1;
// text row r has size 8 + 2 * r.
Theme Sample() {
  Theme theme;
  theme.SetName(L"Sample");
  Color colors[12];
  // Colour indices in the tests count from one: index 6 reads colors[5], which is 0xFF000060.
  for (int i = 0; i < 12; ++i) colors[i] = Color(0xFF000000 | static_cast<unsigned>((i + 1) << 4));
  theme.GetThemeColor().SetColors(colors, 12);
  for (int row = 0; row < ThemeScheme::kRows; ++row) {
    ShapeFormat& format = theme.GetThemeEffect().RowAt(row);
    // Seven styles share a row, so style n uses row n / 7. Style 8 therefore gets line weight 2
    // and text size 10, numbers the tests below rely on.
    format.m_line.m_weight = static_cast<float>(row + 1);
    format.m_fill.SetType(Paint::ePaintSolid);
    format.m_fill.SetSolidColor(DGColor(Color(kPlaceholder), 10 * row, ThemeColor::kPlaceholderIndex));
    format.m_line.m_paint.SetType(Paint::ePaintSolid);
    format.m_line.m_paint.SetSolidColor(DGColor(Color(kPlaceholder), 0, ThemeColor::kPlaceholderIndex));
    format.m_effect.SetPreShadow(row + 1);
    theme.GetThemeText().FontSchemeAt(row).m_size = 8 + 2 * row;
  }
  return theme;
}

// Items that record the formats the item-level setters are given.
class Recording : public TestItem {
 public:
  explicit Recording(DGObject_Type type) : TestItem(type) {}
  // Nothing is passed on to the base class, so the item itself stays unformatted and the lists
  // show exactly what the caller handed over. Entries at the same index of formats and codes
  // belong to one call.
  void SetFormat(const ShapeFormat& format, unsigned code) override {
    formats.push_back(format);
    codes.push_back(code);
  }
  void SetTextFormat(const TextFormat& format, unsigned mask, bool force) override {
    texts.push_back(format);
    masks.push_back(mask);
    forced.push_back(force);
  }
  std::vector<ShapeFormat> formats;
  std::vector<unsigned> codes;
  std::vector<TextFormat> texts;
  std::vector<unsigned> masks;
  std::vector<bool> forced;
};

class ItemThemesTest : public ::testing::Test {
 protected:
  // The theme is in place before a test adds its first item, so every lookup through the page sees
  // the sample values.
  ItemThemesTest() { m_document.GetTheme() = Sample(); }

  // Forcing the word does not apply the style: the format keeps its defaults until a theme call.
  // Tests can thus compare with a default ShapeFormat to prove that an item was skipped.
  TestItem& Add(int word, DGObject* parent = nullptr) {
    TestItem& item = m_page.Add(parent);
    item.GetFormat().SetQuickMaskForce(word);
    return item;
  }
  DGText* AddText(DGItem& item) { return item.GetTextSheet().AppendText(std::make_unique<DGText>(&item)); }
  // The page's own Add makes plain test items, so a recording item is appended to the layer by
  // hand, and the layer keeps it.
  Recording& AddRecording(DGObject_Type type) {
    auto* item = new Recording(type);
    m_page.Layer().AppendChild(item, true);
    item->SetMaster();
    return *item;
  }
  const Theme& theme() const { return m_document.GetTheme(); }
  // The fill of quick style n as the theme gives it.
  DGColor StyleFill(int n) const {
    ShapeFormat format;
    theme().GetQuickShapeFormat(format, n);
    return format.m_fill.GetColorAt(0);
  }

  // Declared before the page, which takes its address; members are destroyed in reverse order, so
  // the document outlives the page.
  DGDocument m_document;
  PageWithLayer m_page{&m_document};
};

// A plain word is one more than its index, so 23 gives 22 and 50 gives 49, while 60 gives 27 and
// not 59. Zero, negative words and the two words with bits above the low byte give -1.
TEST_F(ItemThemesTest, QuickFormatIndexOfTheWord) {
  struct Case {
    int word;
    int index;
  };
  for (const Case& c :
       {Case{0, -1}, Case{23, 22}, Case{0x117, -1}, Case{60, 27}, Case{50, 49}, Case{-1, -1}, Case{0x200005, -1}}) {
    TestItem item;
    item.GetFormat().SetQuickMaskForce(c.word);
    EXPECT_EQ(item.GetQuickFmtIndex(), c.index) << c.word;
  }
}

TEST_F(ItemThemesTest, OffsetQuickStyleMovesAlongTheRow) {
  // The word less one splits into a row and one of seven columns. For 14 that is row 1, column 6;
  // adding 3 gives column 9 % 7 = 2, so the word becomes 7 + 2 + 1 = 10. The bit 0x800 survives
  // the move and 0x10000000 does not.
  struct Case {
    int word;
    int offset;
    int expected;
  };
  // Columns wrap within the row for any offset; no quick style (0 or a
  // negative word) is left alone.
  for (const Case& c : {Case{14, 3, 10}, Case{1, 3, 4}, Case{7, 10, 3}, Case{1, -1, 7}, Case{0x800 | 3, 1, 0x800 | 4},
                        Case{0, 3, 0}, Case{-1, 3, -1}, Case{0x10000005, 1, 6}}) {
    TestItem& item = Add(c.word);
    TestItem& child = Add(2, &item);
    item.OffsetQuickStyle(c.offset);
    EXPECT_EQ(item.GetFormat().GetQuickMask(), c.expected) << c.word << "+" << c.offset;
    // The child starts in column 1 and moves even when its parent has no quick style. Adding 7
    // before the second remainder keeps a negative offset in range, as % takes the sign of its
    // left side in C++.
    EXPECT_EQ(child.GetFormat().GetQuickMask(), 1 + (((c.offset + 1) % 7 + 7) % 7)) << c.word << "+" << c.offset;
    // Words with 0x800 are left out here; the next test checks the fill of such an item.
    if (c.expected > 0 && !(c.expected & 0x800)) {
      EXPECT_EQ(item.GetFormat().m_fill.GetColorAt(0), StyleFill((c.expected & 0xFF) - 1)) << c.word;
    }
  }
}

TEST_F(ItemThemesTest, OffsetQuickStyleKeepsWhatTheWordProtects) {
  // The bit 0x800 guards the line colour and 0x100000 the shadow. The fill has no guard in this
  // word, so it alone moves on to style 3.
  TestItem& item = Add(0x800 | 0x100000 | 3);
  item.GetFormat().m_line.m_paint.SetSolidColor(DGColor(Color(0xFF123456)));
  item.GetFormat().m_effect.SetPreShadow(5);
  const EffectFormat shadow = item.GetFormat().m_effect;
  DGText* text = AddText(item);
  text->GetTextFormat().m_font.lfHeight = 40;
  // The mask marks the size as the block's own, so 40 stays instead of the 8 that row 0 would
  // give.
  text->GetTextFormat().SetFormatMask(TextFormat::kSetSize);
  item.OffsetQuickStyle(1);
  EXPECT_EQ(item.GetFormat().GetQuickMask(), 0x800 | 0x100000 | 4);
  EXPECT_EQ(item.GetFormat().m_line.m_paint.GetColorAt(0).ToColor().GetValue(), 0xFF123456u);
  EXPECT_EQ(item.GetFormat().m_fill.GetColorAt(0), StyleFill(3));
  EXPECT_EQ(item.GetFormat().m_effect, shadow);
  EXPECT_EQ(text->GetTextFormat().m_font.lfHeight, 40);
}

TEST_F(ItemThemesTest, ApplyThemeWithALockedShadowProtectsIt) {
  TestItem& item = Add(5);
  // The lock becomes part of the word: applying the theme adds 0x100000 and skips the shadow,
  // while line and fill still come from style 4.
  item.GetProtectionSheet().LockFlag(Lock::kLockShadow);
  const EffectFormat shadow = item.GetFormat().m_effect;
  item.ApplyTheme(theme());
  EXPECT_EQ(item.GetFormat().GetQuickMask(), 0x100000 | 5);
  EXPECT_EQ(item.GetFormat().m_effect, shadow);
  EXPECT_EQ(item.GetFormat().m_line.m_weight, 1.0f);
  EXPECT_EQ(item.GetFormat().m_fill.GetColorAt(0), StyleFill(4));
}

TEST_F(ItemThemesTest, ApplyThemeStylesTextsAndReachesChildren) {
  TestItem& item = Add(9);  // style 8: text row 1
  DGText* text = AddText(item);
  TestItem& locked = Add(9, &item);
  // This lock ends the walk, so the item below it keeps its defaults too, although it has no lock
  // of its own.
  locked.GetProtectionSheet().LockFlag(Lock::kLockFromTheme);
  TestItem& below = Add(9, &locked);
  TestItem& child = Add(-1, &item);  // no quick style: no text style either
  DGText* plain = AddText(child);
  plain->GetTextFormat().m_font.lfHeight = 30;
  item.ApplyTheme(theme());
  // Style 8 is in row 1, so the text size is 8 + 2 = 10 and the line weight 2.
  EXPECT_EQ(text->GetTextFormat().m_font.lfHeight, 10);
  EXPECT_EQ(item.GetFormat().m_line.m_weight, 2.0f);
  EXPECT_EQ(locked.GetFormat().m_line.m_weight, ShapeFormat().m_line.m_weight);
  EXPECT_EQ(below.GetFormat().m_line.m_weight, ShapeFormat().m_line.m_weight);
  EXPECT_EQ(plain->GetTextFormat().m_font.lfHeight, 30);
}

// A block that protects its colour still follows its theme colour.
TEST_F(ItemThemesTest, ApplyThemeRederivesAProtectedThemeColour) {
  TestItem& item = Add(-1);
  DGText* indexed = AddText(item);
  // Index 6 ties the colour to the palette, so it is worked out again as 0xFF000060 despite the
  // mask. The second block has the same mask but no index, and its grey stays. The size has no
  // such tie, so its mask holds.
  indexed->GetTextFormat().m_color = DGColor(Color(0xFF999999), 0, 6);
  indexed->GetTextFormat().SetFormatMask(TextFormat::kSetColor | TextFormat::kSetSize);
  indexed->GetTextFormat().m_font.lfHeight = 30;
  DGText* plain = AddText(item);
  plain->GetTextFormat().m_color = DGColor(Color(0xFF999999));
  plain->GetTextFormat().SetFormatMask(TextFormat::kSetColor);
  item.ApplyTheme(theme());
  EXPECT_EQ(indexed->GetTextFormat().m_color.ToColor().GetValue(), 0xFF000060u);
  EXPECT_EQ(indexed->GetTextFormat().m_font.lfHeight, 30);
  EXPECT_EQ(plain->GetTextFormat().m_color.ToColor().GetValue(), 0xFF999999u);
}

TEST_F(ItemThemesTest, ApplyThemeColorRecoloursFormatAndTexts) {
  // A word of 0 means no quick style, but recolouring goes by the colour indices and needs none.
  // Black is replaced by palette entries 6 and 7.
  TestItem& item = Add(0);
  item.GetFormat().m_fill.SetType(Paint::ePaintSolid);
  item.GetFormat().m_fill.SetSolidColor(DGColor(Color(0xFF000000), 0, 6));
  DGText* text = AddText(item);
  text->GetTextFormat().m_color = DGColor(Color(0xFF000000), 0, 7);
  text->GetTextFormat().SetFormatMask(TextFormat::kSetColor);
  item.ApplyThemeColor(theme().GetThemeColor());
  EXPECT_EQ(item.GetFormat().m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF000060u);
  EXPECT_EQ(text->GetTextFormat().m_color.ToColor().GetValue(), 0xFF000070u);
}

TEST_F(ItemThemesTest, ALockedShadowKeepsTheEffectSetFromTheWholeSubtree) {
  TestItem& item = Add(8);
  item.GetProtectionSheet().LockFlag(Lock::kLockShadow);
  TestItem& child = Add(8, &item);
  // The locked shadow stops the call at this item, before it reaches the child. The direct call on
  // the child below shows that the child itself would have taken weight 2.
  item.ApplyThemeEffect(theme().GetThemeEffect(), theme().GetThemeColor());
  EXPECT_EQ(child.GetFormat().m_line.m_weight, ShapeFormat().m_line.m_weight);
  child.ApplyThemeEffect(theme().GetThemeEffect(), theme().GetThemeColor());
  EXPECT_EQ(child.GetFormat().m_line.m_weight, 2.0f);
}

TEST_F(ItemThemesTest, ApplyThemeTextNeverChangesTheColour) {
  TestItem& item = Add(8);  // style 7: text row 1
  DGText* text = AddText(item);
  // No mask protects this colour, so it stays because the text part of a theme brings sizes and
  // not colours, not because the block asked for it.
  text->GetTextFormat().m_color = DGColor(Color(0xFF445566));
  item.ApplyThemeText(theme().GetThemeText());
  EXPECT_EQ(text->GetTextFormat().m_font.lfHeight, 10);
  EXPECT_EQ(text->GetTextFormat().m_color.ToColor().GetValue(), 0xFF445566u);
}

TEST_F(ItemThemesTest, ApplyDefaultThemeUsesTheDocumentTheme) {
  TestItem& item = Add(1);
  item.ApplyDefaultTheme();
  EXPECT_EQ(item.GetFormat().m_fill.GetColorAt(0), StyleFill(0));
  // Without a page there is no document to ask for a theme, so the call leaves the item as it is.
  TestItem loose;
  loose.GetFormat().SetQuickMaskForce(8);
  loose.ApplyDefaultTheme();  // no page: nothing
  EXPECT_EQ(loose.GetFormat().m_line.m_weight, ShapeFormat().m_line.m_weight);
}

TEST_F(ItemThemesTest, SingleRefColourFollowsTheGroupLocks) {
  TestItem& group = Add(0);
  TestItem& member = Add(0, &group);
  // The fill lock passes down: inner has no lock of its own, yet its fill stays black as well.
  // Lines are not locked, so all three change.
  member.GetProtectionSheet().LockFlag(Lock::kLockGrpFill);
  TestItem& inner = Add(0, &member);
  for (TestItem* item : {&group, &member, &inner}) {
    item->GetFillFormat().SetSolidColor(DGColor(Color(0xFF000000)));
    item->GetLineFormat().m_paint.SetSolidColor(DGColor(Color(0xFF000000)));
  }
  // A selector of 0 recolours fill and line together; the later call with 0x1 touches the fill
  // alone.
  group.SetSingleRefColor(DGColor(Color(0xFF00FF00), 0, 6), 0, false);
  const auto fill = [](TestItem& item) { return item.GetFillFormat().GetColorAt(0).ToColor().GetValue(); };
  const auto line = [](TestItem& item) { return item.GetLineFormat().m_paint.GetColorAt(0).ToColor().GetValue(); };
  EXPECT_EQ(fill(group), 0xFF00FF00u);
  EXPECT_EQ(line(group), 0xFF00FF00u);
  EXPECT_EQ(fill(member), 0xFF000000u);
  EXPECT_EQ(line(member), 0xFF00FF00u);
  EXPECT_EQ(fill(inner), 0xFF000000u);
  EXPECT_EQ(line(inner), 0xFF00FF00u);

  // A locked format stops the walk; the selector keeps the line.
  member.GetProtectionSheet().LockFlag(Lock::kLockFormat);
  group.OffsetTint(20, 0x1, false);
  EXPECT_NE(fill(group), 0xFF00FF00u);
  EXPECT_EQ(line(group), 0xFF00FF00u);
  EXPECT_EQ(line(inner), 0xFF00FF00u);
}

TEST_F(ItemThemesTest, DependTintMarksOnlyAQuickStyle) {
  struct Case {
    int word;
    bool depend;
    int expected;
  };
  // The mark is the bit 0x200000. It is set just where a quick style exists, so 0 stays 0, but it
  // is cleared even from a negative word, whose other bits are kept.
  for (const Case& c :
       {Case{5, true, 0x200005}, Case{0, true, 0},
        Case{static_cast<int>(0x80200000), false, static_cast<int>(0x80000000)}, Case{0x200005, false, 5}}) {
    TestItem& item = Add(c.word);
    TestItem& child = Add(5, &item);
    item.SetDependTint(c.depend, false);
    EXPECT_EQ(item.GetFormat().GetQuickMask(), c.expected) << c.word;
    EXPECT_EQ(child.GetFormat().GetQuickMask(), 5);
  }
  TestItem& item = Add(5);
  TestItem& child = Add(5, &item);
  // The second argument takes the mark to the children; in the loop above it is false and each
  // child keeps its 5.
  item.SetDependTint(true, true);
  EXPECT_EQ(child.GetFormat().GetQuickMask(), 0x200005);
}

TEST_F(ItemThemesTest, SetQMIndexRenumbersOrClears) {
  // Here 255 replaces a low byte of 30 and keeps 0x800, but leaves 29 alone. Zero clears the word,
  // except that -1 stays while -2 does not. Another number, such as 7, changes nothing.
  struct Case {
    int word;
    int n;
    int expected;
  };
  for (const Case& c : {Case{30, 255, 255}, Case{0x800 | 30, 255, 0x800 | 255}, Case{29, 255, 29}, Case{30, 0, 0},
                        Case{-1, 0, -1}, Case{-2, 0, 0}, Case{30, 7, 30}}) {
    TestItem& item = Add(c.word);
    TestItem& child = Add(30, &item);
    item.SetQMIndex(c.n, true);
    EXPECT_EQ(item.GetFormat().GetQuickMask(), c.expected) << c.word << "/" << c.n;
    // The child starts at 30 in each case, so it follows the number even where its parent is left
    // as it was.
    EXPECT_EQ(child.GetFormat().GetQuickMask(), c.n == 255 ? 255 : c.n == 0 ? 0 : 30);
  }
}

TEST_F(ItemThemesTest, ClearColorIndexDropsTheThemeTies) {
  TestItem& item = Add(5);
  item.GetFillFormat().SetSolidColor(DGColor(Color(0xFF112233), 20, 6));
  DGText* text = AddText(item);
  text->GetTextFormat().m_color = DGColor(Color(0xFF000000), 0, 4);
  TestItem& child = Add(5, &item);
  child.GetFillFormat().SetSolidColor(DGColor(Color(0xFF112233), 20, 6));
  DGText* childText = AddText(child);
  childText->GetTextFormat().m_color = DGColor(Color(0xFF000000), 0, 4);

  // The colour stays as it looks, but its index goes, so later palette changes can no longer reach
  // it. The text block also gets the colour mask, which keeps a theme from replacing its colour.
  item.ClearColorIndex(false, true);
  EXPECT_EQ(item.GetFormat().GetQuickMask(), 0);
  EXPECT_EQ(item.GetFillFormat().GetColorAt(0).ColorIndex(), 0);
  EXPECT_EQ(item.GetFillFormat().GetColorAt(0).ToColor().GetValue(), 0xFF112233u);
  EXPECT_EQ(text->GetTextFormat().m_color.ColorIndex(), 0);
  EXPECT_EQ(text->GetTextFormat().GetFormatMask(), TextFormat::kSetColor);
  EXPECT_EQ(child.GetFillFormat().GetColorAt(0).ColorIndex(), 0);
  EXPECT_EQ(childText->GetTextFormat().m_color.ColorIndex(), 4);  // child texts are not touched
  EXPECT_EQ(childText->GetTextFormat().GetFormatMask(), 0u);

  TestItem& kept = Add(5);
  kept.GetFillFormat().SetSolidColor(DGColor(Color(0xFF112233), 20, 6));
  // A first argument of true keeps the fill's index of 6. The quick style word is cleared all the
  // same.
  kept.ClearColorIndex(true, false);
  EXPECT_EQ(kept.GetFillFormat().GetColorAt(0).ColorIndex(), 6);
  EXPECT_EQ(kept.GetFormat().GetQuickMask(), 0);
}

TEST_F(ItemThemesTest, DefaultFormatsFollowTheObjectType) {
  m_document.GetDocConfig().DefaultQuickFmt = 10;
  struct Case {
    DGObject_Type type;
    bool connector;
    int quick;
  };
  // Lines and connectors use the connector formats, while arcs and curves count as shapes. A text
  // block takes style 1 whatever the document's default is.
  for (const Case& c : {Case{eObjBezier, false, 10}, Case{eObjArc, false, 10}, Case{eObjConnectLine, true, 10},
                        Case{eObjLine, true, 10}, Case{eObjTextBlock, false, 1}, Case{eObjShape, false, 10}}) {
    Recording& item = AddRecording(c.type);
    item.SetDefaultFormats();
    ShapeFormat shape;
    TextFormat text;
    if (c.connector) {
      theme().GetQuickConnectorFormat(shape, c.quick);
      theme().GetQuickConnectorTextFormat(text, c.quick);
    } else {
      theme().GetQuickShapeFormat(shape, c.quick);
      theme().GetQuickTextFormat(text, c.quick);
    }
    // Exactly one call is expected, so a default that was applied twice or in parts would fail
    // here.
    ASSERT_EQ(item.formats.size(), 1u) << c.type;
    EXPECT_EQ(item.formats[0], shape) << c.type;
    EXPECT_EQ(item.codes[0], 7u);
    ASSERT_EQ(item.texts.size(), 1u);
    EXPECT_EQ(item.texts[0], text) << c.type;
    EXPECT_EQ(item.masks[0], 0xFFFFFF02u);
    EXPECT_FALSE(item.forced[0]);
  }
  // With no page there is no document to give a theme or a default, so no setter is called.
  Recording loose(eObjShape);
  loose.SetDefaultFormats();
  EXPECT_TRUE(loose.formats.empty());
}

// The document's mind-map theme reaches a page with the page's colour
// variant.
class ThemedDocument : public DGDocument {
 public:
  // Just ID 2 is answered, so the page finds this theme only if it asks for that number.
  mmTheme* GetMMTheme(int id) override { return id == 2 ? &theme : nullptr; }
  mmTheme theme{nullptr};
};

TEST(DocumentThemeTest, PagesReachTheDocumentThemes) {
  ThemedDocument document;
  EXPECT_EQ(document.GetTheme().GetName(), L"NoTheme");
  PageWithLayer page(&document);
  // The addresses are compared, not the values: the page must hand out the document's own theme,
  // so that a change to it is seen at once.
  EXPECT_EQ(&page.Page().GetCurrentTheme(), &document.GetTheme());
  EXPECT_EQ(&page.Page().GetCurrentThemeText(), &document.GetTheme().GetThemeText());
  page.Page().SetMMThemeClrID(4);
  EXPECT_EQ(page.Page().GetMMTheme(), &document.theme);
  EXPECT_EQ(document.theme.GetThemeClrID(), 4);

  // Theme changes reach every page and give the mind-map themes the
  // colour set's ID as their colour variant.
  DGPage* listed = document.AppendPage(L"P");
  ASSERT_NE(listed, nullptr);
  for (const bool whole : {true, false}) {
    // The variant is reset to -1 on each pass, so the 0 checked below has to come from the change
    // just made.
    listed->SetMMThemeClrID(-1);
    if (whole)
      document.ChangeTheme(Theme());
    else
      document.ChangeThemeColor(ThemeColor());
    EXPECT_EQ(listed->GetMMThemeClrID(), 0) << whole;
  }

  PageWithLayer loose;
  // A page without a document still returns a theme, equal to an empty one, but gives null for the
  // mind-map theme, so callers must check the latter.
  EXPECT_EQ(loose.Page().GetCurrentTheme(), Theme());
  EXPECT_EQ(loose.Page().GetMMTheme(), nullptr);
}

// Items read onto a page of a document: the quick style words of their
// records are made anew from the document's theme.
class ItemReadThemeTest : public ::testing::Test {
 protected:
  // The page lives on the heap and is held by the reference taken here, which the destructor gives
  // back. The theme is set first because formats are worked out while an item is being read.
  ItemReadThemeTest() : m_page(new DGPage(&m_document)), m_layer(new DGLayer) {
    m_document.GetTheme() = Sample();
    m_page->AddRef();
    m_page->SetMaster();
    m_layer->SetPage(m_page);
    m_page->AppendChild(m_layer, true);
  }
  ~ItemReadThemeTest() override { m_page->Release(); }

  // The new item becomes the layer's last child and belongs to the layer, so the returned
  // reference outlives the parsed text.
  DGItem& Read(const std::string& text, unsigned flags = XmlFlags::WithVersion(0, 7, 9)) {
    ParsedXml xml(text);
    m_layer->OnBuildChild(xml.Root(), flags, 0);
    return *m_layer->GetLastChild()->ObjToItem();
  }
  ShapeFormat Style(int n) const {
    ShapeFormat format;
    m_document.GetTheme().GetQuickShapeFormat(format, n);
    return format;
  }

  DGDocument m_document;
  DGPage* m_page;
  DGLayer* m_layer;
};

TEST_F(ItemReadThemeTest, QuickStyleWordsTakeTheirFormatFromTheTheme) {
  const int quick = m_document.GetDocConfig().DefaultQuickFmt;
  const float unstyled = ShapeFormat().m_line.m_weight;
  // The word 250 asks for the document's default style and is stored as that style plus one. A
  // word of -1 stays unstyled unless fresh IDs are asked for. For 506 the low byte is renumbered,
  // but no format is applied. An expected word of -2 means that the word is not checked, and the
  // connector weight 7 is that of row 6.
  struct Case {
    const char* word;
    unsigned flags;
    int expectedWord;
    float lineWeight;  // the theme row's weight, or the format's own
  };
  const unsigned current = XmlFlags::WithVersion(0, 7, 9);
  const Case cases[] = {
      {"5", current, 5, Style(4).m_line.m_weight},
      {"250", current, quick + 1, Style(quick).m_line.m_weight},
      {"-1", current, -1, unstyled},
      {"-1", current | XmlFlags::kFreshIDs, quick + 1, Style(quick).m_line.m_weight},
      {"506", current, 0x100 | (quick + 1), unstyled},  // low byte 250 under a protection bit
      {"251", current, -2, 7},                          // the connector row
  };
  for (const Case& c : cases) {
    DGItem& item =
        Read(std::string(R"(<Shape Type="Shape"><ShapeFormat QuickMask=")") + c.word + R"("/></Shape>)", c.flags);
    if (c.expectedWord != -2) {
      EXPECT_EQ(item.GetFormat().GetQuickMask(), c.expectedWord) << c.word;
    }
    EXPECT_FLOAT_EQ(item.GetFormat().m_line.m_weight, c.lineWeight) << c.word;
  }
  EXPECT_EQ(Read(R"(<Shape Type="Shape"><ShapeFormat QuickMask="5"/></Shape>)").GetFormat().m_fill, Style(4).m_fill);
}

TEST_F(ItemReadThemeTest, TextsWithoutAFormatTakeTheThemesQuickTextFormat) {
  DGItem& item = Read(R"(<Shape Type="Shape"><Texts><Text/></Texts></Shape>)");
  ASSERT_EQ(item.GetTextSheet().GetCount(), 1);
  const DGText& text = *item.GetTextSheet().GetAt(0);
  TextFormat expected;
  m_document.GetTheme().GetQuickTextFormat(expected, m_document.GetDocConfig().DefaultQuickFmt);
  EXPECT_EQ(text.GetTextFormat().m_font.lfHeight, expected.m_font.lfHeight);
  // The flag must be gone after reading, or the block would still count as having no format
  // although it now has the theme's.
  EXPECT_FALSE(text.IsTextFlag(DGText::kFlagNoFormat));
}

TEST_F(ItemReadThemeTest, OldClassMinusOneNamesTheThemesQuickFormat) {
  // In this old version -1 stands for the default style, whereas in a current record the same
  // number leaves the item unstyled.
  DGItem& item = Read(R"(<shape type="shape" id="9" class="-1"/>)", XmlFlags::WithVersion(0, 3, 0));
  const int quick = m_document.GetDocConfig().DefaultQuickFmt;
  EXPECT_EQ(item.GetFormat().GetQuickMask(), quick + 1);
  EXPECT_FLOAT_EQ(item.GetFormat().m_line.m_weight, Style(quick).m_line.m_weight);
}

}  // namespace
