// The theme colour set dialog: its colour buttons show the set's twelve
// colours in order and give back picked colours opaque; a new set from a
// copy goes to the front of the list under a unique name, no longer
// predefined; an edited set changes in place and keeps its flag.
#include <gtest/gtest.h>

#include <wx/clrpicker.h>
#include <wx/textctrl.h>

#include <array>
#include <string>

#include "app/frame/CCreateThemeClrDlg.h"
#include "app/frame/ThemeColorSetEdit.h"
#include "model/render/ThemeColor.h"
#include "model/render/ThemeColors.h"

namespace {

using ThemeColorSetEdit::Colors;

// The red part carries the index, so a test can tell the place of a colour from its value:
// Numbered(100) runs from red 100 at index 0 to red 111 at index 11. Base plus index has to stay
// below 256, or the cast wraps round.
Colors Numbered(unsigned char base) {
  Colors colors;
  for (size_t i = 0; i < colors.size(); ++i)
    colors[i] = Gdiplus::Color(255, static_cast<unsigned char>(base + i), 10, 20);
  return colors;
}

ThemeColor Set(const std::wstring& name, const Colors& colors, bool predefined) {
  ThemeColor set(name, colors.data(), static_cast<int>(colors.size()));
  set.SetPreDefine(predefined);
  return set;
}

TEST(ThemeColorSetEditTest, ACopyGetsTheColoursAndAUniqueNameAtTheFront) {
  ThemeColors list;
  ThemeColor office = Set(L"Office", Numbered(0), true);
  ThemeColor office1 = Set(L"Office1", Numbered(0), false);
  list.AddClrTheme(office1);
  list.AddClrTheme(office);
  const Colors picked = Numbered(100);
  // Both Office and Office1 are taken, so the wanted name Office grows by a 1 at a time until it
  // is free: Office, Office1, Office11.
  ASSERT_TRUE(
      ThemeColorSetEdit::Apply(list, *list.GetThemeClrAt(0), ThemeColorSetEdit::kCreateCopy, picked, L"Office"));
  ASSERT_EQ(list.GetCount(), 3);
  const ThemeColor& created = *list.GetThemeClrAt(0);
  EXPECT_EQ(created.GetName(), L"Office11");
  EXPECT_FALSE(created.IsPreDefine());
  EXPECT_EQ(created.GetColors(), picked);
  EXPECT_EQ(list.GetThemeClrAt(1)->GetColors(), Numbered(0)) << "the source stays";
  // The source is now the copy made above; the empty name is refused before the list changes, so
  // the count stays at 3.
  EXPECT_FALSE(ThemeColorSetEdit::Apply(list, *list.GetThemeClrAt(0), ThemeColorSetEdit::kCreateCopy, picked, L""));
  EXPECT_EQ(list.GetCount(), 3) << "an empty name adds nothing";
}

TEST(ThemeColorSetEditTest, EditingInPlaceKeepsThePredefinedFlag) {
  ThemeColors list;
  ThemeColor office = Set(L"Office", Numbered(0), true);
  list.AddClrTheme(office);
  // The set passed in is the list's own element, and the checks read it back through the list.
  ASSERT_TRUE(
      ThemeColorSetEdit::Apply(list, *list.GetThemeClrAt(0), ThemeColorSetEdit::kEditInPlace, Numbered(50), L"Mine"));
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetThemeClrAt(0)->GetName(), L"Mine");
  EXPECT_TRUE(list.GetThemeClrAt(0)->IsPreDefine());
  EXPECT_EQ(list.GetThemeClrAt(0)->GetColors(), Numbered(50));
}

TEST(ThemeColorSetDialogTest, TheButtonsShowTheSetAndGivePickedColoursOpaque) {
  const ThemeColor set = Set(L"Harbour", Numbered(0), false);
  CCreateThemeClrDlg dialog(nullptr, set, ThemeColorSetEdit::kCreateCopy);
  for (size_t i = 0; i < 12; ++i) {
    // The cast gives null for a missing window as well as for one of another type, and the ASSERT
    // stops before the pointer is used.
    auto* button = dynamic_cast<wxColourPickerCtrl*>(dialog.FindWindow(CCreateThemeClrDlg::kColorButtons[i]));
    ASSERT_NE(button, nullptr) << i;
    // Numbered(0) gives colour i the red value i, so a button out of order shows a wrong number.
    EXPECT_EQ(button->GetColour().Red(), static_cast<int>(i)) << i;
  }
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CCreateThemeClrDlg::kNameEdit))->GetValue(), "Harbour");
  auto* accent3 = dynamic_cast<wxColourPickerCtrl*>(dialog.FindWindow(1157));
  // The colour has alpha 7 while the check below wants 255, so the dialog must drop the picked
  // alpha. The button with id 1157 stands for index 7 of the set.
  wxColourPickerEvent picked(accent3, accent3->GetId(), wxColour(1, 2, 3, 7));
  // The event is handled before this call returns, so the dialog need not be shown or run.
  accent3->ProcessWindowEvent(picked);
  EXPECT_EQ(dialog.GetColors()[7].GetValue(), Gdiplus::Color(255, 1, 2, 3).GetValue());
  EXPECT_EQ(dialog.GetSetName(), L"Harbour");
}

}  // namespace
