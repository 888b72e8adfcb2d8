// Making and copying a Gantt chart.
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLinkIndex.h"

#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/render/DGText_Align.h"
#include "model/render/Theme.h"

namespace {

// The scale a new chart shows: 20 November 2012 to 16 January 2013,
// months over days.
constexpr double kNewChartStart = 41233;
// Dates count in whole days here, so the new scale spans 41290 - 41233 = 57 days from start to
// finish.
constexpr double kNewChartFinish = 41290;
constexpr float kNewChartTitleHeight = 48;
// Where a new chart's pin lies on its page.
constexpr float kNewChartPin = 100;
// The text format parts a new chart takes from its theme: the font and
// colours first, then the horizontal alignment.
constexpr unsigned kNewChartFormatMask = 0xFFFFFF02;
constexpr unsigned kNewChartAlignMask = 0x4000000;

// The gradient of the bar fills: three stops top to bottom.
void SetBarGradient(ShapeFormat& format, Gdiplus::ARGB top, Gdiplus::ARGB middle, Gdiplus::ARGB bottom) {
  // Colours and offsets pair up by index, and the 3 passed below is their shared length, so adding
  // a stop means changing both arrays and that count.
  const DGColor colors[] = {DGColor(Gdiplus::Color(top)), DGColor(Gdiplus::Color(middle)),
                            DGColor(Gdiplus::Color(bottom))};
  const float offsets[] = {0, 0.5f, 1};
  format.m_fill.SetType(Paint::ePaintGradient);
  format.m_fill.SetGradient(Paint::eGradientLinear, colors, offsets, 3, 90, 0, false);
}

struct NewColumn {
  int type;
  float width;
  Data_Value_Type dataType;
};

// Table order is the left-to-right order on the chart, since InitGantt adds up the widths as it
// goes: the columns start at x = 0, 30, 210, 290, 370 and 440, and end at 500.
constexpr NewColumn kNewChartColumns[] = {
    {DGGantt::kIDColumn, 30, Data_Value_Type::Number},
    {DGGantt::kTaskNameColumn, 180, Data_Value_Type::String},
    {DGGantt::kStartColumn, 80, Data_Value_Type::Date},
    {DGGantt::kFinishColumn, 80, Data_Value_Type::Date},
    {DGGantt::kDurationColumn, 70, Data_Value_Type::Duration},
    {DGGantt::kCompleteColumn, 60, Data_Value_Type::Percentage},
};

}  // namespace

// Sets only the default look; columns, scale and tasks come from InitGantt or Assign.
DGGantt::DGGantt() : DGItem(eObjGantt) {
  SetBarGradient(BarFormat, 0xFFD2E9FF, 0xFF78BCFF, 0xFF1E90FF);
  BarFormat.m_line.m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF006FBD)));
  BarFormat.m_line.m_weight = 0.5f;
  SetBarGradient(ProgressFormat, 0xFFD6F5D6, 0xFF84E184, 0xFF32CD32);
  GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFFA0A0A0)));
  GetLineFormat().m_weight = 0.5f;
}

DGGantt::~DGGantt() = default;

// The caller owns the returned chart. It starts with the constructor's look, which Assign then
// overwrites.
DGObject* DGGantt::Clone(int flags) {
  auto* copy = new DGGantt;
  copy->Assign(*this, flags);
  return copy;
}

// An object that is not a Gantt chart is turned away before anything changes, so this chart keeps
// its old content. Otherwise columns and tasks are duplicated one by one, because each must belong
// to this chart.
void DGGantt::Assign(const DGObject& other, int flags) {
  const DGGantt* source = other.ObjToGantt();
  if (!source) return;
  DGItem::Assign(other, flags);
  StartDate = source->StartDate;
  FinishDate = source->FinishDate;
  StartTime = source->StartTime;
  FinishTime = source->FinishTime;
  MajorUnit = source->MajorUnit;
  MinorUnit = source->MinorUnit;
  MajorCell = source->MajorCell;
  MinorCell = source->MinorCell;
  TitleHeight = source->TitleHeight;
  CellWidth = source->CellWidth;
  MaxID = source->MaxID;
  WorkDays = source->WorkDays;
  // Links name their tasks through BeginID and EndID, so they need no repointing when the tasks
  // are duplicated below.
  Links = source->Links;
  MajorDates = source->MajorDates;
  MinorDates = source->MinorDates;
  Columns.clear();
  for (const auto& column : source->Columns) {
    Columns.push_back(column->Copy());
    // A column may lack a header; one that exists must have this chart as its parent, not the
    // source.
    if (Columns.back()->Header) Columns.back()->Header->SetParent(this);
  }
  Tasks.clear();
  for (const auto& task : source->Tasks) {
    Tasks.push_back(std::make_unique<DGGanttTask>(*task));
    // The duplicated task has to answer to this chart, or it would work against the one it was
    // copied from.
    Tasks.back()->SetMaster(this);
  }
  BarFormat = source->BarFormat;
  ProgressFormat = source->ProgressFormat;
  DateFormat = source->DateFormat;
  PercentFormat = source->PercentFormat;
  CurrencyFormat = source->CurrencyFormat;
  DurationFormat = source->DurationFormat;
  NumberFormat = source->NumberFormat;
}

// Columns are appended without clearing, so this expects a chart that has none yet. Columns and
// dates come first because the width is taken from them; formulas are evaluated only once size and
// pin are set.
void DGGantt::InitGantt(int /*unused*/, int tasks) {
  TitleHeight = kNewChartTitleHeight;
  float x = 0;
  for (const NewColumn& spec : kNewChartColumns) {
    auto column = std::make_unique<sColumn>();
    column->Type = spec.type;
    column->Name = GetColumnName(spec.type);
    column->Width = spec.width;
    column->DataType = static_cast<int>(spec.dataType);
    column->Header = std::make_unique<DGGanttText>();
    column->Header->SetParent(this);
    // The header text is inset by 2 on both sides: for the second column, x = 30 and width 180
    // give a box from 32 to 208.
    column->Header->SetRect(Gdiplus::RectF(x + 2, 0, spec.width - 4, TitleHeight));
    column->Header->GetCellTextFormat().m_hAlign = DGText_Align_Center;
    column->Header->SetPlainText(column->Name);
    x += spec.width;
    Columns.push_back(std::move(column));
  }
  // Height begins as the title row alone, before any task is inserted.
  GetDGHeight().SetResultFloat(TitleHeight);
  SetGanttDate(kNewChartStart, kNewChartFinish, kMonth, kDay, 480, 960, true);
  // A count of zero or less inserts no task.
  for (int i = 0; i < tasks; ++i) InsertTask(nullptr, false);
  GetDGAngle().SetResultFloat(0);
  GetDGAngle().SetFormula("GUARD(0)");
  GetDGWidth().SetResultFloat(GetTableWidth() + GetTimeWidth());
  // The local pin is kept as formulas so that it stays at the centre when the size changes. The
  // parent pin set below therefore places the chart's middle, not its corner.
  GetDGLocalPin().X.SetFormula("Width*0.5");
  GetDGLocalPin().Y.SetFormula("Height*0.5");
  GetDGParentPin().SetResultPointF(Gdiplus::PointF(kNewChartPin, kNewChartPin));
  GetProtectionSheet().LockFlag(DGProtectionSheetU::kLockRotate);
  SetMaster();
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  // A chart without a page or document has no theme to ask and keeps the text format it has.
  if (const DGPage* page = GetPage(); page && page->GetDocument()) {
    const DGDocument* document = page->GetDocument();
    TextFormat format;
    format.Reset();
    document->GetTheme().GetQuickTextFormat(format, document->GetDocConfig().DefaultQuickFmt);
    // The alignments are set after the theme has filled the format, so that the theme's own cannot
    // replace them.
    format.m_hAlign = DGText_Align_Center;
    format.m_vAlign = DGText_Align_Middle;
    SetTextFormat(format, kNewChartFormatMask, false);
    SetTextFormat(format, kNewChartAlignMask, false);
  }
  RemoveSelFlag(kSelUntransformed, false);
  BuildDependents();
  UpdateOutline(false);
  CalcAlginment(false);
  // Darkens the constructor's lighter grey outline, which a chart keeps if it never passes through
  // here.
  GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF656565)));
  GetLineFormat().m_weight = 0.5f;
  GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFFFFFFF)));
}
