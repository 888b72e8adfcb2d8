// The options sheet's pages: what they show of the settings and write back
// (the view page's paper rules, the general page's minutes and ranges, the
// snap and glue bits), and the sheet worked in the program.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/frame/options/COptionsGeneral.h"
#include "app/frame/options/COptionsSheet.h"
#include "app/frame/options/CSnapGlueDlg.h"
#include "app/frame/options/OptionsValues.h"
#include "app/testing/ScriptedDialogs.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGUnits.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

TEST(OptionsValuesTest, APaperChoiceSetsItsMeasuringSystemAndUnit) {
  const struct {
    int row;
    int unitEntry;
    unsigned metric;
    unsigned unit;
  } cases[] = {
      {0, 1, 2, DGUnit_IN},                          // Letter: inch, whatever unit was chosen
      {13, 5, 1, DGUnit_MM},                         // A4
      {7, 0, 3, DGUnit_IN},                          // Tabloid
      {12, 5, 3, DGUnit_MM},                         // A3
      {25, 0, 3, DGUnit_IN},                         // a fanfold
      {43, 0, 3, DGUnit_IN}, {44, 5, 3, DGUnit_MM},  // ARCH A
  };
  for (const auto& c : cases) {
    Config settings;
    // No row matches 99, so every case below counts as a change of paper, the A4 row included,
    // although the page already shows row 13.
    settings.PaperSizeIndex = 99;
    OptionsValues::ViewPage page = OptionsValues::ShownView(settings);
    EXPECT_EQ(page.paperRow, 13) << "a paper beyond the table shows A4";
    page.paperRow = c.row;
    page.unitEntry = c.unitEntry;
    OptionsValues::ApplyView(page, settings);
    EXPECT_EQ(settings.PaperSizeIndex, static_cast<unsigned>(c.row));
    EXPECT_EQ(settings.PrintPaperSizeIndex, static_cast<unsigned>(c.row));
    EXPECT_EQ(settings.MetricUnits, c.metric) << c.row;
    EXPECT_EQ(settings.PageUnit, c.unit) << c.row;
  }
  // The paper row is left as shown here, so the unit comes from the chosen entry and not from the
  // paper.
  Config same;
  OptionsValues::ViewPage page = OptionsValues::ShownView(same);
  page.unitEntry = 2;
  // The page's colour has a zero top byte; applying fills it, so 0x00123456 is stored as
  // 0xFF123456.
  page.colors[0] = 0x00123456;
  OptionsValues::ApplyView(page, same);
  EXPECT_EQ(same.PageUnit, static_cast<unsigned>(DGUnit_M)) << "the paper already set keeps the chosen unit";
  EXPECT_EQ(same.PaperColor, 0xFF123456u);
}

TEST(OptionsValuesTest, TheGeneralPageShowsMinutesAndDefaultsForCountsBeyondIt) {
  const struct {
    unsigned seconds;
    // Seconds are cut down to whole minutes, but a non-zero time never shows as 0: 119 gives 1,
    // 150 gives 2, and 1 second still gives 1. Only 0 stays 0.
    int minutes;
  } intervals[] = {{600, 10}, {90, 1}, {1, 1}, {119, 1}, {0, 0}, {150, 2}};
  for (const auto& c : intervals) {
    Config settings;
    settings.AutoSaveElapse = c.seconds;
    EXPECT_EQ(OptionsValues::ShownGeneral(settings).autoSaveMinutes, c.minutes) << c.seconds;
  }
  Config settings;
  // A count beyond its range is replaced by a default and not cut to the nearest bound: 300 undo
  // levels show as 60, and 40 recent files as 4. The 31 templates are within range and stay.
  settings.UndoLevel = 300;
  settings.RecentFiles = 40;
  settings.RecentTemplates = 31;
  OptionsValues::GeneralPage page = OptionsValues::ShownGeneral(settings);
  EXPECT_EQ(page.undoLevel, 60);
  EXPECT_EQ(page.recentFiles, 4);
  EXPECT_EQ(page.recentTemplates, 31);
  page.autoSaveMinutes = 2;
  OptionsValues::ApplyGeneral(page, settings);
  EXPECT_EQ(settings.AutoSaveElapse, 120u);
}

TEST(OptionsValuesTest, CountsOutsideTheirRangeOrNotWholeAreRefused) {
  const struct {
    const wchar_t* text;
    int value;  // -1: refused
  } cases[] = {{L"256", 256}, {L"257", -1}, {L" 12 ", 12}, {L"0", 0},    {L"-1", -1},  {L"", -1},
               {L"abc", -1},  {L"1.5", -1}, {L"1e2", -1},  {L"nan", -1}, {L"inf", -1}, {L"99999999999999", -1}};
  // Both bounds are accepted, 0 and 256, and spaces around the digits are ignored. Forms that a
  // floating-point reader would take, such as "1e2" or "nan", are refused.
  for (const auto& c : cases) {
    const std::optional<int> value = OptionsValues::RangedWhole(c.text, OptionsValues::kUndoLevels);
    EXPECT_EQ(value.value_or(-1), c.value) << c.text;
  }
}

TEST(OptionsValuesTest, OnlyTheBitsWithBoxesChange) {
  EXPECT_EQ(OptionsValues::AppliedSnapFlags(0x30FF, 0x7F), 0x30FFu) << "0x80 and 0x3000 have no box and stay";
  // The bits with boxes make up 0x17F. Clearing them from 0x30FF leaves 0x3080, and the ticked
  // boxes are then added to that.
  EXPECT_EQ(OptionsValues::AppliedSnapFlags(0x30FF, 0), 0x3080u);
  // Bits outside 0x17F in the second argument are dropped, so the boxes cannot set a flag that has
  // none.
  EXPECT_EQ(OptionsValues::AppliedSnapFlags(0, 0xFFFFFFFF), 0x17Fu);
}

// Works the sheet: the snap and glue boxes as they were shown, an undo
// depth typed, then OK; a refusal's message box is read and closed.
class OptionsUser : public QuilloGuiTest::ScriptedDialogs {
 public:
  // The answer runs later, while the sheet is shown, and reads the members at that moment. The
  // test can therefore change undoLevel between two showings of the same user, which must outlive
  // both.
  OptionsUser() {
    AnswerMessages();
    Answer<COptionsSheet>([this](COptionsSheet& sheet) {
      for (const int id : CSnapGlueDlg::kBoxes)
        checkedBoxes += static_cast<wxCheckBox*>(sheet.FindWindow(id))->GetValue() ? 1 : 0;
      static_cast<wxTextCtrl*>(sheet.FindWindow(COptionsGeneral::kUndoLevel))->SetValue(undoLevel);
      // After a refusal the answer is Cancel, so the modal call can end and the test can look at
      // the settings.
      confirmed = sheet.Confirm();
      return confirmed ? wxID_OK : wxID_CANCEL;
    });
  }
  wxString undoLevel = "30";
  bool confirmed = false;
  // Adds up over all showings and is not reset, so it is read after the first one.
  int checkedBoxes = 0;
};

TEST(OptionsSheetTest, OkKeepsTheSnapBitsWithoutBoxesAndTakesTheUndoDepth) {
  // The general page writes the settings into the program folder.
  TestFolder program;
  program.Write("config/settings.xml", "");
  const std::filesystem::path realProgram = Platform::ProgramFolder();
  Platform::SetProgramFolder(program.Path());
  Config& settings = GetGlobalConfig();
  // A copy by value, since settings refers to the program-wide configuration that the sheet
  // changes.
  const Config saved = settings;
  // Of the bits with boxes, 0x7F is set and 0x100 is not, which gives seven ticked boxes. The bits
  // 0x80 and 0x3000 are there to show that OK carries them through.
  settings.SnapFlags = 0x30FF;
  OptionsUser user;
  COptionsSheet(nullptr, nullptr).ShowModal();
  EXPECT_TRUE(user.confirmed);
  EXPECT_EQ(user.checkedBoxes, 7) << "all but 0x100";
  EXPECT_EQ(settings.SnapFlags, 0x30FFu);
  EXPECT_EQ(settings.UndoLevel, 30);
  EXPECT_TRUE(std::filesystem::exists(program.Path() / "config" / "settings.xml")) << "saved at once";
  // One above the upper bound of 256. The depth of 30 stored by the first showing must survive the
  // refusal.
  user.undoLevel = "257";
  COptionsSheet(nullptr, nullptr).ShowModal();
  EXPECT_FALSE(user.confirmed) << "the range check refuses 257";
  EXPECT_EQ(user.messages.size(), 1u) << "and says so";
  EXPECT_EQ(settings.UndoLevel, 30);
  // The checks above are all EXPECT, which carries on after a failure, so the settings and the
  // program folder are put back even when one fails.
  settings = saved;
  Platform::SetProgramFolder(realProgram);
}

}  // namespace
