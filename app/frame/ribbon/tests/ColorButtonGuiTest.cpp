// A ribbon colour button: its palette shows the theme's colours, their
// tints and shades and the standard colours, and a picked colour becomes
// the button's and reaches the frame as the button's command. Its
// sub-items stand under the colours: one runs its command, another opens
// its own drop-down where the palette was, and the one under the pointer
// is told until it leaves or the palette closes.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/shell/CommandIds.h"
#include "app/testing/WindowCapture.h"
#include "model/render/ThemeColor.h"

namespace {

// The fixture puts a fill colour button on the frame and records, in three vectors, the events
// that reach the frame from it: its own menu command, highlights and the notice sent before a
// palette opens. Mouse events go straight to the palette's grid or to a sub-item's button, with no
// real pointer involved. Highlights are checked right after the event that causes them, while
// commands are awaited by pumping the event loop. A palette lasts for one opening, so a test that
// opens it again takes the new pointer.
class ColorButtonGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    button = new CRibbonColorButton(frame, CommandIds::kFillColorButton, "Fill");
    // This binding takes the button's own id alone, so a sub-item's command does not land in
    // commands; the sub-item test relies on that when it expects the vector to stay empty. The two
    // bindings below have no id and also catch highlights sent under a sub-item's id.
    frame->Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event); }, CommandIds::kFillColorButton);
    frame->Bind(EVT_RIBBON_HIGHLIGHT_ITEM, [this](wxCommandEvent& event) { highlights.push_back(event); });
    frame->Bind(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, [this](wxCommandEvent& event) { beforeShows.push_back(event); });
  }
  // Opens the palette, waits until it is on screen and pumps once more, so that events still
  // queued are handled before a test captures or clicks. The checks are EXPECT because gtest's
  // ASSERT macros return without a value and cannot stand in a function that returns a reference.
  ColorPaletteGrid& OpenPalette() {
    button->OpenPalette();
    ColorPaletteGrid* palette = button->GetPalette();
    EXPECT_TRUE(palette);
    EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return palette->IsShownOnScreen(); }));
    QuilloGuiTest::PumpEvents();
    return *palette;
  }
  // Samples the middle of a box, so that its border or a neighbouring box does not decide the
  // colour.
  static wxColour Centre(const wxImage& shown, const wxRect& box) {
    return ribbon_test::PixelOf(shown, box.GetPosition() + wxPoint(box.width / 2, box.height / 2));
  }

  CRibbonColorButton* button = nullptr;
  std::vector<wxCommandEvent> commands;
  std::vector<wxCommandEvent> highlights;
  std::vector<wxCommandEvent> beforeShows;
};

// A scheme whose ten base colours are easy to tell apart.
ThemeColor DistinctScheme() {
  // The eleventh entry repeats the second's black; the palette test compares slots 0 to 9, whose
  // ten values all differ.
  const Gdiplus::ARGB bases[12] = {0xFFFFFFFF, 0xFF000000, 0xFFEEECE1, 0xFF1F497D, 0xFF4F81BD, 0xFFC0504D,
                                   0xFF9BBB59, 0xFF8064A2, 0xFF4BACC6, 0xFFF79646, 0xFF000000, 0xFF808080};
  Gdiplus::Color colours[12];
  for (int i = 0; i < 12; ++i) colours[i] = Gdiplus::Color(bases[i]);
  return ThemeColor(L"Distinct", colours, 12);
}

TEST_F(ColorButtonGuiTest, PaletteShowsTheThemesColoursAndTheStandardOnes) {
  const ThemeColor scheme = DistinctScheme();
  RibbonColorLists lists;
  lists.InitColorLists();
  lists.FillFromTheme(scheme);
  button->FillThemeColorPalette(lists);
  ColorPaletteGrid& palette = OpenPalette();
  const wxImage shown = QuilloGuiTest::CaptureWindow(palette);
  ASSERT_TRUE(shown.IsOk());
  for (int slot = 0; slot < 10; ++slot) {
    const Gdiplus::Color base = scheme.GetColorByPos(slot, 0).ToColor();
    EXPECT_EQ(Centre(shown, palette.BoxRect(0, slot)), wxColour(base.GetR(), base.GetG(), base.GetB())) << slot;
    // Variant 0 is the base in group 0, so group 1 starts with variant 1, in rows of ten. Variant
    // 6 of slot 3 is therefore read at (6 - 1) * 10 + 3 = 53.
    const Gdiplus::Color variant = scheme.GetColorByPos(slot, 6).ToColor();
    EXPECT_EQ(Centre(shown, palette.BoxRect(1, 50 + slot)), wxColour(variant.GetR(), variant.GetG(), variant.GetB()))
        << slot;
  }
  EXPECT_EQ(Centre(shown, palette.BoxRect(2, 1)), wxColour(255, 20, 24));
  // The tints and shades are contiguous rows.
  EXPECT_EQ(palette.BoxRect(1, 10).GetTop(), palette.BoxRect(1, 0).GetBottom() + 1);
}

TEST_F(ColorButtonGuiTest, PickedColourBecomesTheButtonsAndItsCommand) {
  RibbonColorLists lists;
  lists.InitColorLists();
  button->FillThemeColorPalette(lists);
  ColorPaletteGrid& palette = OpenPalette();
  const wxRect orange = palette.BoxRect(2, 2);
  // The release alone makes the pick; no press has to come before it. The offset of 8 pixels lands
  // inside the box.
  ribbon_test::SendMouse(palette, wxEVT_LEFT_UP, orange.GetPosition() + wxPoint(8, 8));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(button->GetColor(), wxColour(255, 191, 40));
  // The command carries the colour with red in the lowest byte, then green, then blue: 255 + 191 *
  // 256 + 40 * 65536 = 2670591.
  EXPECT_EQ(commands[0].GetInt(), 255 | 191 << 8 | 40 << 16);
  EXPECT_EQ(button->GetPalette(), nullptr);
}

TEST_F(ColorButtonGuiTest, TheColourUnderThePointerIsToldUntilThePointerLeaves) {
  RibbonColorLists lists;
  lists.InitColorLists();
  button->FillThemeColorPalette(lists);
  ColorPaletteGrid& palette = OpenPalette();
  ASSERT_EQ(beforeShows.size(), 1u) << "the frame is asked to fill the palette first";
  EXPECT_EQ(beforeShows[0].GetId(), CommandIds::kFillColorButton);
  const wxRect orange = palette.BoxRect(2, 2);
  ribbon_test::SendMouse(palette, wxEVT_MOTION, orange.GetPosition() + wxPoint(8, 8));
  // The pointer moves by one pixel but stays in the same box, so no second highlight may follow.
  ribbon_test::SendMouse(palette, wxEVT_MOTION, orange.GetPosition() + wxPoint(9, 9));
  ASSERT_EQ(highlights.size(), 1u) << "once per colour";
  EXPECT_EQ(highlights[0].GetId(), CommandIds::kFillColorButton);
  EXPECT_EQ(highlights[0].GetInt(), 255 | 191 << 8 | 40 << 16);
  // Leaving ends the preview with -1, a value no packed colour can take since those fill 24 bits.
  // The motion after it lies outside the boxes and must not send a second -1.
  ribbon_test::SendMouse(palette, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  ribbon_test::SendMouse(palette, wxEVT_MOTION, wxPoint(-5, -5));
  ASSERT_EQ(highlights.size(), 2u);
  EXPECT_EQ(highlights[1].GetInt(), -1) << "the preview ends once";
  // Back on the same box the colour is told anew, as the third highlight, because leaving forgot
  // it. The release then adds the fourth, the closing -1.
  ribbon_test::SendMouse(palette, wxEVT_MOTION, orange.GetPosition() + wxPoint(8, 8));
  ribbon_test::SendMouse(palette, wxEVT_LEFT_UP, orange.GetPosition() + wxPoint(8, 8));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !commands.empty(); }));
  ASSERT_EQ(highlights.size(), 4u);
  EXPECT_EQ(highlights[3].GetInt(), -1) << "a pick ends the preview";
}

// Command ids above the toolkit's window ids, as the font colour's.
TEST_F(ColorButtonGuiTest, AButtonWhoseCommandIsNoWindowIdSendsItsCommand) {
  // 32789 is past 32767, the largest signed 16-bit number. The button takes another window id and
  // keeps this one as its command id, so code that looks for such a button must compare
  // GetCommandId, not GetId.
  constexpr int kFontColor = 32789;
  auto* fontColor = new CRibbonColorButton(frame, kFontColor, "Font colour");
  EXPECT_NE(fontColor->GetId(), kFontColor);
  EXPECT_EQ(fontColor->GetCommandId(), kFontColor);
  std::vector<int> sent;
  frame->Bind(
      wxEVT_MENU, [&sent](wxCommandEvent& event) { sent.push_back(event.GetId()); }, kFontColor);
  RibbonColorLists lists;
  lists.InitColorLists();
  fontColor->FillThemeColorPalette(lists);
  fontColor->OpenPalette();
  ColorPaletteGrid& palette = *fontColor->GetPalette();
  ribbon_test::SendMouse(palette, wxEVT_LEFT_UP, palette.BoxRect(2, 2).GetPosition() + wxPoint(8, 8));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !sent.empty(); }));
  EXPECT_EQ(sent[0], kFontColor);
}

// The sub-items' buttons are siblings of the colour grid, hence the search through its parent's
// children. The caption is matched as a prefix because an item that opens a drop-down shows more
// than its caption. Returns null when no button matches.
wxButton* SubItemButton(const ColorPaletteGrid& palette, const wxString& caption) {
  for (wxWindow* child : palette.GetParent()->GetChildren())
    if (auto* shown = dynamic_cast<wxButton*>(child); shown && shown->GetLabelText().StartsWith(caption)) return shown;
  return nullptr;
}

TEST_F(ColorButtonGuiTest, SubItemsRunTheirCommandOrOpenTheirOwnDropDownAndAreToldWhileHovered) {
  constexpr int kNoFill = CommandIds::kNoFill;
  std::vector<int> ran;
  frame->Bind(
      wxEVT_MENU, [&ran](wxCommandEvent& event) { ran.push_back(event.GetId()); }, kNoFill);
  wxWindow* openedUnder = nullptr;
  // The first item has no opener and runs its command; the second has one, which is called with
  // the window to open under.
  button->SetSubItems({{kNoFill, "No Fill"},
                       {CommandIds::kFillGradientGallery, "Gradient", '\0',
                        [&openedUnder](wxWindow& anchor) { openedUnder = &anchor; }}});
  ColorPaletteGrid* palette = &OpenPalette();
  wxButton* noFill = SubItemButton(*palette, "No Fill");
  ASSERT_NE(noFill, nullptr);
  ASSERT_NE(SubItemButton(*palette, "Gradient"), nullptr);
  EXPECT_NE(SubItemButton(*palette, "Gradient")->GetLabelText(), "Gradient") << "it shows that it opens more";

  ribbon_test::SendMouse(*noFill, wxEVT_ENTER_WINDOW, wxPoint(2, 2));
  ASSERT_EQ(highlights.size(), 1u);
  EXPECT_EQ(highlights[0].GetId(), kNoFill);
  EXPECT_EQ(highlights[0].GetInt(), 0);
  // The pointer has sent no leave event here, so the ending -1 can come only from the closing
  // itself.
  button->ClosePalette();
  ASSERT_EQ(highlights.size(), 2u) << "closing ends it";
  EXPECT_EQ(highlights[1].GetInt(), -1);

  palette = &OpenPalette();
  QuilloGuiTest::PressButton(*SubItemButton(*palette, "No Fill"));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !ran.empty(); }));
  EXPECT_EQ(button->GetPalette(), nullptr) << "the palette closed";
  EXPECT_TRUE(commands.empty()) << "no colour was picked";

  palette = &OpenPalette();
  QuilloGuiTest::PressButton(*SubItemButton(*palette, "Gradient"));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return openedUnder != nullptr; }));
  EXPECT_EQ(openedUnder, button) << "where the palette was";
  // The vector is bound to No Fill's id, so a count still at 1 shows that opening the gradients
  // did not run No Fill again.
  EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
