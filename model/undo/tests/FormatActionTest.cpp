// The format steps: shape formats, quick styles, text formats of items and
// of one block, and picture adjustments, each done, undone, redone and
// undone again against what the page saves; records of items that went
// away meanwhile.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/chart/DGChart.h"
#include "model/chart/DGSeriesCollection.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/core/FormatCodes.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGGroup.h"
#include "model/picture/DGImage.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/undo/ImageFormatAction.h"
#include "model/undo/QuickFormatAction.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/TextFormatAction.h"
#include "model/undo/tests/FormattedPage.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/FontSystem.h"

using format_items::Adjusted;
using format_items::Colored;
using Gdiplus::Color;
using saved_state::Edit;

namespace {

ShapeFormat Heavy(float weight) {
  ShapeFormat format;
  format.m_line.m_weight = weight;
  return format;
}

// Colors are ARGB, so 0xFFFF0000 gives opaque red, 0xFF00FF00 green and 0xFF0000FF blue.
ShapeFormat Filled(Gdiplus::ARGB color) {
  ShapeFormat format;
  format.m_fill.SetType(Paint::ePaintSolid);
  format.m_fill.SetSolidColor(DGColor(Color(color)));
  return format;
}

class FormatActionTest : public format_items::FormattedPage {};

// Each edit pairs a function that builds the step with one that makes the change itself. The step
// is built while the items still have their old formats, because that is when it records what undo
// gives back.
TEST_F(FormatActionTest, EachFormatChangeIsUndoneAndRedoneWhole) {
  DGRect& a = Labelled(100, L"alpha");
  DGRect& b = Labelled(200, L"beta");
  DGImage& first = Picture(100);
  DGImage& second = Picture(200);
  const std::vector<DGItem*> boxes{&a, &b};
  const std::vector<DGItem*> pictures{&first, &second};
  DGText* caption = b.GetTextSheet().GetAt(0);
  const ShapeFormat line = Heavy(6);
  const ShapeFormat fill = Filled(0xFFFF0000);
  const TextFormat red = Colored(0xFFFF0000);
  TextFormat bold;
  bold.m_font.lfWeight = 700;
  const ImageFormat bright = Adjusted(40, 0, -1, 255);
  auto* chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
  page->GetActiveLayer()->AppendChild(chart, true);
  chart->InitChart(100, 400, 300, 200);
  chart_test::AddSeries(*chart, eChartColumn, {1, 2}, L"A");
  chart_test::AddSeries(*chart, eChartColumn, {3, 4}, L"B");
  // Picks the second series, B, so the chart's fill edit below applies to that series rather than
  // to the chart as a whole.
  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);
  const Edit edits[] = {
      {"line weight", [&] { return new ShapeFormatAction(boxes, line, 101, L"Line"); },
       [&] {
         for (DGItem* item : boxes) item->SetFormat(line, 101);
       }},
      {"fill", [&] { return new ShapeFormatAction(boxes, fill, FormatCodes::kFill, L"Fill"); },
       [&] {
         for (DGItem* item : boxes) item->SetFormat(fill, FormatCodes::kFill);
       }},
      {"fill of a chart series", [&] { return new ShapeFormatAction({chart}, fill, FormatCodes::kFill, L"Fill"); },
       [&] { chart->SetFormat(fill, FormatCodes::kFill); }},
      {"quick style", [&] { return new QuickFormatAction(boxes, fill, red, FormatCodes::kWhole, L"Quick"); },
       [&] {
         for (DGItem* item : boxes) {
           item->SetFormat(fill, FormatCodes::kWhole);
           item->SetTextFormat(red, 0xFFFFFF0C, false);
         }
       }},
      {"text colour of items",
       [&] { return new TextFormatAction(boxes, red, TextFormat::kChangeColor, L"Colour", false); },
       [&] {
         // The direct change carries kChangeOutline while the step is given kChangeColor alone,
         // and still redo has to end in the same saved page.
         for (DGItem* item : boxes) item->SetTextFormat(red, TextFormat::kChangeColor | DGText::kChangeOutline, false);
       }},
      {"bold text of one block",
       [&] { return new TextFormatAction(caption, bold, TextFormat::kChangeWeight, L"Bold", false); },
       [&] { caption->SetTextFormat(bold, TextFormat::kChangeWeight | DGText::kChangeOutline); }},
      {"picture reset", [&] { return new ImageFormatAction(pictures, ImageFormat(), DGImage::kFormatReset, L"Reset"); },
       [&] {
         for (DGItem* item : pictures) item->SetImageFormat(ImageFormat(), nullptr, DGImage::kFormatReset);
       }},
      {"brightness", [&] { return new ImageFormatAction(pictures, bright, DGImage::kFormatBrightness, L"Brightness"); },
       [&] {
         for (DGItem* item : pictures) item->SetImageFormat(bright, nullptr, DGImage::kFormatBrightness);
       }},
  };
  // The edits share one page. Each round trip ends undone, so the next edit starts from the same
  // formats and does not build on the one before.
  for (const Edit& edit : edits) EXPECT_TRUE(RoundTrip(edit));
}

TEST_F(FormatActionTest, APictureReplacementGivesEachItemItsOwnPicture) {
  DGImage& first = Picture(100);
  DGImage& second = Picture(200);
  // A bitmap 6 wide, against 4 for the first picture, so that undo handing both items the same
  // picture would show.
  second.SetBitmap(new Gdiplus::Bitmap(6, 5));
  Gdiplus::Bitmap replacement(8, 2);
  const std::vector<DGItem*> pictures{&first, &second};
  const Edit edit{
      "picture replacement",
      [&] { return new ImageFormatAction(pictures, ImageFormat(), DGImage::kFormatReplacePicture, L"Picture"); },
      [&] {
        for (DGItem* item : pictures) item->SetImageFormat(ImageFormat(), &replacement, DGImage::kFormatReplacePicture);
      }};
  EXPECT_TRUE(RoundTrip(edit));
  EXPECT_EQ(first.GetBitmap()->GetWidth(), 4u);
  EXPECT_EQ(second.GetBitmap()->GetWidth(), 6u);
  Manager().Redo(1);
  EXPECT_EQ(first.GetBitmap()->GetWidth(), 8u);
  EXPECT_EQ(second.GetBitmap()->GetWidth(), 8u);
}

TEST_F(FormatActionTest, AGroupAndEachMemberGetTheirOwnFillBack) {
  DGRect& a = Box(100, 100);
  DGRect& b = Box(200, 100);
  // The members get different fills before they are grouped; with equal fills a mix-up between
  // their records would go unnoticed.
  a.SetFormat(Filled(0xFF00FF00), FormatCodes::kFill);
  b.SetFormat(Filled(0xFF0000FF), FormatCodes::kFill);
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  std::vector<DGItem*> members{&a, &b};
  group->InitGroupObject(members);
  const ShapeFormat red = Filled(0xFFFF0000);
  // The step names just the group, yet a has to return to green and b to blue, so one fill
  // recorded for the group would not be enough.
  const Edit edit{"fill of a group", [&] { return new ShapeFormatAction({group}, red, FormatCodes::kFill, L"Fill"); },
                  [&] { group->SetFormat(red, FormatCodes::kFill); }};
  EXPECT_TRUE(RoundTrip(edit));
  EXPECT_EQ(a.GetFormat().m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF00FF00u);
  EXPECT_EQ(b.GetFormat().m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF0000FFu);
}

TEST_F(FormatActionTest, AnItemGoneMeanwhileKeepsItsRecordsToItself) {
  DGRect& a = Labelled(100, L"alpha");
  DGRect& gone = Labelled(200, L"beta");
  DGRect& c = Labelled(300, L"gamma");
  // Weights 2, 3 and 4 tell the records apart: if the missing item's record were not skipped, c
  // would receive 3 instead of 4.
  a.SetFormat(Heavy(2), 101);
  gone.SetFormat(Heavy(3), 101);
  c.SetFormat(Heavy(4), 101);
  c.GetTextSheet().GetAt(0)->SetTextFormat(Colored(0xFF00FF00), TextFormat::kChangeColor);
  const std::vector<DGItem*> items{&a, &gone, &c};
  const TextFormat red = Colored(0xFFFF0000);
  // AddUndoAction files the step without running it, so the loop below makes the change by hand,
  // after the step has recorded the old formats.
  Manager().AddUndoAction(new QuickFormatAction(items, Heavy(9), red, FormatCodes::kWhole, L"Quick"));
  for (DGItem* item : items) {
    item->SetFormat(Heavy(9), FormatCodes::kWhole);
    item->SetTextFormat(red, 0xFFFFFF0C, false);
  }
  // The layer may hold the last reference to this item, so neither gone nor the items list is used
  // after this line.
  page->GetActiveLayer()->RemoveChild(&gone);
  Manager().Undo(1);
  ASSERT_EQ(Manager().GetRedoDepth(), 1) << "the step skips the missing item and goes on";
  EXPECT_FLOAT_EQ(a.GetFormat().m_line.m_weight, 2);
  EXPECT_FLOAT_EQ(c.GetFormat().m_line.m_weight, 4) << "not the weight of the item before it";
  EXPECT_EQ(c.GetTextSheet().GetAt(0)->GetTextFormat().m_color.ToColor().GetValue(), 0xFF00FF00u);
}

TEST_F(FormatActionTest, UndoAndRedoActOnTheTableCellsSelectedForTheChange) {
  auto* table = new DGTable;
  page->GetActiveLayer()->AppendChild(table, true);
  table->SetMaster();
  for (float x : {0.0f, 50.0f, 100.0f}) table->AddCell(std::make_unique<DGTableCell>(Gdiplus::RectF(x, 0, 50, 40)));
  const auto& cells = table->GetCellList();
  cells[0]->SetSelected(true);
  cells[2]->SetSelected(true);
  Manager().AddUndoAction(new ShapeFormatAction({table}, Heavy(5), 101, L"Line"));
  // Turns the selection round to the middle cell alone, so undo has to change all three cells to
  // get back to 0 and 2.
  for (const auto& cell : cells) cell->SetSelected(cell == cells[1]);
  Manager().Undo(1);
  EXPECT_TRUE(cells[0]->IsSelected());
  EXPECT_FALSE(cells[1]->IsSelected());
  EXPECT_TRUE(cells[2]->IsSelected());
  // Without this the selection left by undo would satisfy the redo check by itself.
  cells[0]->SetSelected(false);
  Manager().Redo(1);
  EXPECT_TRUE(cells[0]->IsSelected()) << "the redo too";
}

// Fill series A, pick series B, undo: A gets its fill back and B keeps
// its own; the chart shows A picked, and the redo fills A again whatever
// is picked then.
TEST_F(FormatActionTest, UndoAndRedoActOnTheChartPartPickedForTheChange) {
  auto* chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
  page->GetActiveLayer()->AppendChild(chart, true);
  chart->InitChart(100, 80, 600, 420);
  DGSeries& a = chart_test::AddSeries(*chart, eChartColumn, {1, 2}, L"A");
  DGSeries& b = chart_test::AddSeries(*chart, eChartColumn, {3, 4}, L"B");
  a.SetFillStyle(Filled(0xFF00FF00).m_fill);
  b.SetFillStyle(Filled(0xFF0000FF).m_fill);
  const auto fillOf = [](const DGSeries& series) { return series.m_fill.GetColorAt(0).ToColor().GetValue(); };
  chart->SelectSubItem(DGChart::kSubSeries, 0, -1);
  const ShapeFormat red = Filled(0xFFFF0000);
  const std::string before = Snapshot();
  // The step has to be built while A is picked, since it remembers the picked part as well as the
  // old fill.
  Manager().AddUndoAction(new ShapeFormatAction({chart}, red, FormatCodes::kFill, L"Fill"));
  chart->SetFormat(red, FormatCodes::kFill);
  ASSERT_EQ(fillOf(a), 0xFFFF0000u);
  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);

  Manager().Undo(1);
  EXPECT_EQ(fillOf(a), 0xFF00FF00u) << "the series filled then";
  EXPECT_EQ(fillOf(b), 0xFF0000FFu) << "the series picked now";
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(chart->SelSeriesIndex(), 0) << "the part of the change is picked again";

  chart->SelectSubItem(DGChart::kSubSeries, 1, -1);
  Manager().Redo(1);
  EXPECT_EQ(fillOf(a), 0xFFFF0000u);
  EXPECT_EQ(fillOf(b), 0xFF0000FFu);
  EXPECT_EQ(chart->SelSeriesIndex(), 0);
  // With nothing picked, an undo that followed the current pick would have no series to act on; A
  // must still turn green.
  chart->SelectSubItem(DGChart::kSubNone, -1, -1);
  Manager().Undo(1);
  EXPECT_EQ(fillOf(a), 0xFF00FF00u);
  EXPECT_EQ(fillOf(b), 0xFF0000FFu);
}

// The step keeps the selected tasks by their ID: rows inserted above them
// meanwhile leave undo and redo on the task that was filled, never on the
// one that now stands in its row.
TEST_F(FormatActionTest, UndoAndRedoActOnTheGanttTasksPickedThoughTheirRowsMoved) {
  DGGantt& chart = gantt_test::NewChart(*page, 3);
  // The chart holds its tasks by pointer, so these references keep naming the same tasks when rows
  // are inserted.
  DGGanttTask& a = *chart.Tasks[0];
  DGGanttTask& b = *chart.Tasks[1];
  DGGanttTask& c = *chart.Tasks[2];
  const auto fillOf = [](DGGanttTask& task) {
    return task.GetCellByType(DGGantt::kTaskNameColumn)
        ->Text->GetCellFormat()
        .m_fill.GetColorAt(0)
        .ToColor()
        .GetValue();
  };
  const unsigned plain = fillOf(b);
  b.SetSelected(true);
  const ShapeFormat red = Filled(0xFFFF0000);
  // Guards the test itself: if the tasks were red from the start, the later checks could not tell
  // a filled task from an untouched one.
  ASSERT_NE(plain, 0xFFFF0000u);
  Manager().AddUndoAction(new ShapeFormatAction({&chart}, red, FormatCodes::kFill, L"Fill"));
  chart.SetFormat(red, FormatCodes::kFill);
  ASSERT_EQ(fillOf(b), 0xFFFF0000u);

  // Two rows inserted above the filled task and nothing selected: its row
  // now holds the first task.
  chart.InsertTask(&a, false);
  chart.InsertTask(&a, true);
  chart.ClearSelFlag(true);
  // a has moved from row 0 to row 1, where b stood when the step was built, so a step that kept
  // the row would now act on a.
  ASSERT_EQ(chart.Tasks[1].get(), &a);

  Manager().Undo(1);
  EXPECT_EQ(fillOf(b), plain) << "the task filled by the step";
  EXPECT_EQ(fillOf(a), plain) << "the task in the filled task's old row";
  std::vector<DGGanttTask*> selected;
  chart.GetSelectTasks(selected);
  EXPECT_EQ(selected, std::vector<DGGanttTask*>{&b}) << "the step's task is selected again";

  chart.ClearSelFlag(true);
  // Selects a task the step does not concern, so a redo that followed the current selection would
  // fill c.
  c.SetSelected(true);
  Manager().Redo(1);
  EXPECT_EQ(fillOf(b), 0xFFFF0000u);
  EXPECT_EQ(fillOf(a), plain);
  EXPECT_EQ(fillOf(c), plain);
}

TEST_F(FormatActionTest, StepsWithoutItemsOrPagesFail) {
  ShapeFormatAction empty({}, Heavy(2), 101, L"Line");
  EXPECT_EQ(empty.GetDocument(), nullptr);
  EXPECT_FALSE(empty.Execute());
  EXPECT_FALSE(empty.UnExecute());

  DGRect& box = Box(100, 100);
  // The vector type is spelled out because the class also has a constructor taking a single DGText
  // pointer, which a bare pair of braces would fit as well.
  TextFormatAction noTexts(std::vector<DGItem*>{}, TextFormat(), TextFormat::kChangeColor, L"Colour", false);
  EXPECT_FALSE(noTexts.UnExecute());
  ShapeFormatAction pageGone({&box}, Heavy(2), 101, L"Line");
  // The extra reference keeps the page alive once the document has dropped it, so the step fails
  // for a page outside the document and not for a deleted one.
  page->AddRef();
  document.RemovePage(0);
  EXPECT_FALSE(pageGone.UnExecute());
  page->Release();
  // The page may be gone after Release, so the fixture's pointer is cleared rather than left
  // dangling.
  page = nullptr;
}

}  // namespace
