// A Gantt chart drawn again as a timeline: a time bar over the chart's
// dates and a milestone per task on it. How the bar spreads the dates over
// its length and how a milestone shows its date and name are the library
// shapes' formulas; the conversion fills their data and ties the
// milestones to the bar.
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/TimelineMarks.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

constexpr const char* kTimelineLibrary = "Project\\timeline";
// Milestones closer than this along the page push the later one's labels
// down, so that the two names do not overlap.
constexpr float kStaggerDistance = 48;

FVariant* ShapeDataCell(DGItem& item, const char* name) {
  DGProperty* row = item.GetPropertySheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

// The word the bar shows for the chart's upper time-scale tier; empty for
// the units it has none for.
std::wstring MajorUnitName(int unit) {
  switch (unit) {
    case DGGantt::kYear:
      return L"Year";
    case DGGantt::kQuarter:
      return L"Quarter";
    case DGGantt::kMonth:
      return L"Month";
    case DGGantt::kDay:
      return L"Day";
    default:
      return {};
  }
}

// The bar's range, unit and date format; its formulas follow.
void FillTimeBar(DGItem& bar, const DGGantt& gantt) {
  std::vector<FValue*> written;
  if (FVariant* format = ShapeDataCell(bar, "P4")) {
    format->SetResultStringU8(gantt.DateFormat);
    written.push_back(format);
  }
  if (FVariant* start = ShapeDataCell(bar, "P1")) {
    start->SetResultDouble(gantt.StartDate);
    written.push_back(start);
  }
  if (FVariant* finish = ShapeDataCell(bar, "P2")) {
    finish->SetResultDouble(gantt.FinishDate);
    written.push_back(finish);
  }
  if (FVariant* unit = ShapeDataCell(bar, "P3")) {
    const std::wstring name = MajorUnitName(gantt.MajorUnit);
    if (!name.empty()) unit->SetResultString(name);
    unit->SetResultDouble(gantt.FinishDate);
    written.push_back(unit);
  }
  DGOpeAssist::UpdateFormulaValueHS(&bar, written, false, true);
}

// Items that the bar's formulas queued for deletion go now.
void DeleteQueuedItems(DGPage& page) {
  std::vector<DGItem*> queued;
  for (const unsigned long id : DGOpeAssist::s_vecToDelIDs) {
    DGObject* object = page.GetObjectByID(id);
    if (DGItem* item = object ? object->ObjToItem() : nullptr) queued.push_back(item);
  }
  if (!queued.empty()) DGOpeAssist::DeleteShapes(queued, false);
  DGOpeAssist::s_vecToDelIDs.clear();
}

void FileIntoAreaIndex(DGPage& page, DGItem& item) {
  if (DGLayer* layer = page.GetActiveLayer()) layer->PlaceShapeIntoBSP(&item);
}

class TimelineBuilder {
 public:
  TimelineBuilder(DGView& view, DGPage& page, DGGantt& gantt, DGItem& bar)
      : m_view(view), m_page(page), m_gantt(gantt), m_bar(bar) {}

  void AddMilestones() {
    std::string extra;
    const std::string text = LibraryShapePlacement::ShapeText(m_view, kTimelineLibrary, "Diamond Milestone", extra);
    for (const auto& task : m_gantt.Tasks) {
      DGItem* milestone =
          m_template ? LibraryShapePlacement::PlaceClone(m_page, *m_template) : NewTemplate(text, extra);
      if (!milestone) return;
      AddMilestone(*milestone, *task);
      m_previous = milestone;
    }
  }

 private:
  DGItem* NewTemplate(const std::string& text, const std::string& extra) {
    DGItem* milestone = LibraryShapePlacement::Build(m_page, text, extra);
    if (!milestone) return nullptr;
    if (FVariant* format = ShapeDataCell(*milestone, "P2")) format->SetResultStringU8(m_gantt.DateFormat);
    LibraryShapePlacement::AddToPage(m_page, *milestone);
    return milestone;
  }

  void AddMilestone(DGItem& milestone, DGGanttTask& task) {
    const bool isTemplate = !m_template;
    if (isTemplate) m_template = &milestone;
    milestone.ApplyDefaultTheme();
    milestone.UpdateOutline(true);
    FVariant* date = ShapeDataCell(milestone, "Date");
    if (date) date->SetResultDouble(task.Start);
    NameAfterTask(milestone, task);
    if (isTemplate) {
      TieTemplateToBar(milestone, date);
    } else if (date) {
      std::vector<FValue*> written{date};
      DGOpeAssist::UpdateFormulaValueHS(&milestone, written, false, true);
    }
    milestone.UpdateOutline(true);
    FileIntoAreaIndex(m_page, milestone);
    Stagger(milestone);
    milestone.GetHyperLinkSheet().DeleteHyperLinkSheet();
    m_gantt.ToItemProperty(&milestone, &task, true);
  }

  // The name goes into the second text block; the first shows the date.
  static void NameAfterTask(DGItem& milestone, const DGGanttTask& task) {
    const DGGanttCell* cell = task.GetCellByType(DGGantt::kTaskNameColumn);
    if (!cell || !cell->Text) return;
    const std::wstring name = cell->Text->GetPlainText();
    DGTextSheet& texts = milestone.GetTextSheet();
    if (name.empty() || texts.GetCount() < 2) return;
    texts.GetAt(1)->CreateTextFromPlainText(name);
  }

  // The first milestone gets the formulas that keep it on the bar; its
  // clones carry them along.
  void TieTemplateToBar(DGItem& milestone, FVariant* date) {
    if (!date || !milestone.GetUserSheet().GetByName("SPos", true)) return;
    TimelineMarks::TieMarkToBar(milestone, m_bar, "Var.Date");
    std::vector<FValue*> written{date, &milestone.GetDGHeight()};
    if (FVariant* format = ShapeDataCell(milestone, "P2")) written.push_back(format);
    DGOpeAssist::UpdateFormulaValueHS(&milestone, written, false, true);
    milestone.SetLockFlag(milestone.GetLockFlag() | DGProtectionSheetU::kLockWidth | DGProtectionSheetU::kLockHeight);
  }

  // Of two milestones too close together the later one's labels move down;
  // never two in a row, which would put them back at the same height.
  void Stagger(DGItem& milestone) {
    DGControlSheet& controls = milestone.GetControlSheet();
    const bool close =
        m_previous && !m_staggered &&
        milestone.GetDGParentPin().X.ResultFloat() < m_previous->GetDGParentPin().X.ResultFloat() + kStaggerDistance;
    m_staggered = close;
    if (!close || controls.GetCount() < 2) return;
    FValue& nameY = controls.GetAt(0)->Position.Y;
    FValue& dateY = controls.GetAt(1)->Position.Y;
    BindFormula(nameY, "Height*2.5");
    BindFormula(dateY, "Controls.C2.DynY+40");
    std::vector<FValue*> written{&nameY, &dateY};
    DGOpeAssist::UpdateFormulaValueHS(&milestone, written, false, true);
    milestone.UpdateOutline(true);
    FileIntoAreaIndex(m_page, milestone);
  }

  DGView& m_view;
  DGPage& m_page;
  DGGantt& m_gantt;
  DGItem& m_bar;
  DGItem* m_template = nullptr;
  DGItem* m_previous = nullptr;
  bool m_staggered = false;
};

}  // namespace

Gdiplus::RectF DGDocument::GanttToTimeline(DGGantt* gantt) {
  if (!gantt || !m_pView) return {};
  DGPage* page = CreateNewPage();
  if (!page) return {};
  if (DGItem* bar = LibraryShapePlacement::Place(*m_pView, *page, kTimelineLibrary, "Time Bar")) {
    bar->ApplyDefaultTheme();
    bar->UpdateOutline(true);
    LibraryShapePlacement::MovePinToPageCentre(*page, *bar);
    FillTimeBar(*bar, *gantt);
    DeleteQueuedItems(*page);
    TimelineBuilder(*m_pView, *page, *gantt, *bar).AddMilestones();
  }
  page->ExtendPageBreaks();
  return {};
}
