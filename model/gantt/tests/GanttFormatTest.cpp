// Format commands on a Gantt chart: the chart itself without a task
// selected, the selected tasks' cell texts otherwise; the snapshots the
// undo steps keep; and each change filed as a step, undone and redone
// against the saved page, with the selection changed meanwhile.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/FormatCodes.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/TextFormatAction.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using Gdiplus::Color;
using saved_state::Edit;

constexpr Gdiplus::ARGB kRed = 0xFFFF0000;

// Everything but the fill is left at its default. That matters when the format is applied whole,
// because the other parts are then applied as well, as the line weight in the whole-format test
// shows.
ShapeFormat RedFill() {
  ShapeFormat format;
  format.m_fill.SetSolidColor(DGColor(Color(kRed)));
  return format;
}

Gdiplus::ARGB FillOf(const ShapeFormat& format) { return format.m_fill.GetColorAt(0).GetColor().GetValue(); }

class GanttFormatTest : public saved_state::SavedStateTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  GanttFormatTest() : chart(gantt_test::NewChart(*page, 3)) {}

  void Select(std::initializer_list<int> rows) {
    for (const auto& task : chart.Tasks) task->SetSelected(false);
    for (int row : rows) chart.Tasks[row]->SetSelected(true);
  }
  // Whether every cell text of the row has the fill.
  bool RowFilled(int row, Gdiplus::ARGB color) const {
    for (const DGGanttCell& cell : chart.Tasks[row]->Cells)
      if (cell.Text && FillOf(cell.Text->GetCellFormat()) != color) return false;
    return true;
  }

  DGGantt& chart;
};

TEST_F(GanttFormatTest, FillsGoToTheChartOrToTheSelectedRows) {
  const Gdiplus::ARGB own = FillOf(chart.GetFormat());
  chart.SetFormat(RedFill(), FormatCodes::kFill);
  EXPECT_EQ(FillOf(chart.GetFormat()), kRed) << "no task selected: the chart's background";
  EXPECT_FALSE(RowFilled(0, kRed));
  // The chart's own fill is put back first; otherwise the red left from above would hide a second
  // change to the chart.
  chart.GetFillFormat().SetSolidColor(DGColor(Color(own)));
  Select({0, 2});
  chart.SetFormat(RedFill(), FormatCodes::kFill);
  EXPECT_EQ(FillOf(chart.GetFormat()), own);
  EXPECT_TRUE(RowFilled(0, kRed));
  EXPECT_FALSE(RowFilled(1, kRed));
  EXPECT_TRUE(RowFilled(2, kRed));
}

TEST_F(GanttFormatTest, AWholeFormatReachesTheChartAndTheSelectedRows) {
  // Unlike a fill alone, a whole format is not diverted to the selection: the chart takes it and
  // the selected row gets the fill too. The weight of 3 shows that the line went along.
  Select({1});
  ShapeFormat whole = RedFill();
  whole.m_line.m_weight = 3;
  chart.SetFormat(whole, FormatCodes::kWhole);
  EXPECT_EQ(FillOf(chart.GetFormat()), kRed);
  EXPECT_EQ(chart.GetFormat().m_line.m_weight, 3);
  EXPECT_TRUE(RowFilled(1, kRed));
  EXPECT_FALSE(RowFilled(0, kRed));
}

TEST_F(GanttFormatTest, ShadowsOnlyWithoutASelectionAndNothingUnderAFormatLock) {
  ShapeFormat shadowed;
  shadowed.m_effect.SetPreShadow(1);
  Select({0});
  chart.SetFormat(shadowed, FormatCodes::kEffect);
  EXPECT_EQ(chart.GetFormat().m_effect.GetMode(), Shadow::kNone);
  Select({});
  chart.SetFormat(shadowed, FormatCodes::kEffect);
  EXPECT_NE(chart.GetFormat().m_effect.GetMode(), Shadow::kNone);
  // Row 0 has not been filled so far, so a red row at the end could only come from a fill that the
  // lock let through.
  chart.GetProtectionSheet().LockFlag(DGProtectionSheetU::kLockFormat);
  Select({0});
  chart.SetFormat(RedFill(), FormatCodes::kFill);
  EXPECT_FALSE(RowFilled(0, kRed));
}

TEST_F(GanttFormatTest, AlignmentSparesTheTaskNameOfSelectedRows) {
  Select({0});
  TextFormat right;
  right.m_hAlign = DGText_Align_Right;
  chart.SetTextFormat(right, TextFormat::kChangeHAlign, false);
  for (const DGGanttCell& cell : chart.Tasks[0]->Cells) {
    if (!cell.Text) continue;
    EXPECT_EQ(cell.Text->GetCellTextFormat().m_hAlign == DGText_Align_Right, cell.Type != DGGantt::kTaskNameColumn)
        << cell.Type;
  }
  EXPECT_NE(chart.Columns[0]->Header->GetCellTextFormat().m_hAlign, DGText_Align_Right);
  Select({});
  chart.SetTextFormat(right, TextFormat::kChangeHAlign, false);
  for (const auto& column : chart.Columns) EXPECT_EQ(column->Header->GetCellTextFormat().m_hAlign, DGText_Align_Right);
}

TEST_F(GanttFormatTest, SnapshotsHoldTheChartAndEveryCellOfTheSelectedRows) {
  Select({0, 2});
  std::vector<ShapeFormat*> formats;
  chart.GetModifySFormats(formats, FormatCodes::kFill);
  // The vector holds raw pointers that the caller has to free, so they are wrapped before the
  // first ASSERT can leave the test. The plain vector stays usable for SetModifySFormats
  // meanwhile.
  std::vector<std::unique_ptr<ShapeFormat>> owned(formats.begin(), formats.end());
  const int cellsPerRow = static_cast<int>(chart.Columns.size());
  // There is one snapshot for the chart and one for each cell of the two rows: with six columns
  // that would be 1 + 2 * 6 = 13.
  ASSERT_EQ(formats.size(), 1u + 2 * cellsPerRow);
  int index = 0;
  // The index is moved on by the number of snapshots used, so writing back must take just as many
  // as reading stored. The two codes tried below use none and have to leave the index where it is.
  chart.SetModifySFormats(formats, FormatCodes::kFill, index);
  EXPECT_EQ(index, 1 + 2 * cellsPerRow);
  for (unsigned code : {3u, 400u}) {
    index = 0;
    chart.SetModifySFormats(formats, code, index);
    EXPECT_EQ(index, 0) << code;
  }
  std::vector<TextFormat*> texts;
  std::vector<std::wstring> rtfs;
  chart.GetModifyTFormats(texts, rtfs, 0);
  std::vector<std::unique_ptr<TextFormat>> ownedTexts(texts.begin(), texts.end());
  size_t cellTexts = 0;
  for (int row : {0, 2})
    for (const DGGanttCell& cell : chart.Tasks[row]->Cells) cellTexts += cell.Text ? 1 : 0;
  EXPECT_EQ(texts.size(), cellTexts);
  EXPECT_EQ(rtfs.size(), cellTexts);
}

TEST_F(GanttFormatTest, FormatChangesAreUndoneAndRedoneWhole) {
  const std::vector<DGItem*> items{&chart};
  const ShapeFormat fill = RedFill();
  TextFormat bold;
  bold.m_font.lfWeight = 700;
  // Each kind of step is tried without a selection, where the chart itself changes, and with two
  // rows selected, where their cells do.
  for (const auto& rows : {std::vector<int>{}, std::vector<int>{0, 2}}) {
    for (const auto& task : chart.Tasks) task->SetSelected(false);
    for (int row : rows) chart.Tasks[row]->SetSelected(true);
    // Each edit pairs a factory for the step with the change itself, since the step has to be
    // built from the state before the change.
    const Edit edits[] = {
        {"fill", [&] { return new ShapeFormatAction(items, fill, FormatCodes::kFill, L"Fill"); },
         [&] { chart.SetFormat(fill, FormatCodes::kFill); }},
        {"whole format", [&] { return new ShapeFormatAction(items, fill, FormatCodes::kWhole, L"Style"); },
         [&] { chart.SetFormat(fill, FormatCodes::kWhole); }},
        {"bold text", [&] { return new TextFormatAction(items, bold, 0xFFFFFF02, L"Bold", false); },
         [&] { chart.SetTextFormat(bold, 0xFFFFFF02, false); }},
    };
    for (const Edit& edit : edits) EXPECT_TRUE(RoundTrip(edit)) << rows.size() << " rows";
  }
}

TEST_F(GanttFormatTest, UndoActsOnTheRowsSelectedWhenTheStepWasMade) {
  Select({1});
  const ShapeFormat fill = RedFill();
  // The step is built while row 1 is selected and before SetFormat, so that it can keep the old
  // fill. The redo stack is emptied before the new step goes on, as steps undone earlier no longer
  // follow from the chart's state.
  Action* step = new ShapeFormatAction({&chart}, fill, FormatCodes::kFill, L"Fill");
  Manager().EmptyRedoStack();
  Manager().AddUndoAction(step);
  chart.SetFormat(fill, FormatCodes::kFill);
  ASSERT_TRUE(RowFilled(1, kRed));
  // From here the current selection and the step disagree; an undo that looked at the selection
  // would leave row 1 red.
  Select({0});
  Manager().Undo(1);
  EXPECT_FALSE(RowFilled(1, kRed)) << "the row formatted then";
}

}  // namespace
