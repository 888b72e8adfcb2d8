/*
 * Reads and writes the cells of one chart and rebuilds its parts. Each setter that finds its cell
 * and accepts the value stores it and records the cell's address; Apply then hands the collected
 * cells to the formula update in one call and empties the list. Rebuild evaluates the tail of an
 * action formula and deletes the chart parts queued in DGOpeAssist's static list. It does not call
 * Apply, so values the formula depends on must be applied first, and the recorded cells must still
 * exist when Apply runs.
 */
#include "model/import/ChartDataCells.h"

#include <cmath>
#include <limits>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/ExpVariant.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The message the chart's parts get for the change: their size follows.
constexpr DGMessage_Type kChartDataChange = eMsgSize;

// A finite double can still be too large for a float, and that conversion is undefined in C++:
// 1e39 is finite but above the float maximum of about 3.4e38, so it is refused.
bool FitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

}  // namespace

double ChartDataCells::UserNumber(const char* name, double fallback) const {
  const DGVariant* row = m_chart.GetUserSheet().GetByName(name, true);
  return row ? row->Value.ResultDouble() : fallback;
}

double ChartDataCells::DataNumber(const char* name, double fallback) const {
  const DGProperty* row = m_chart.GetPropertySheet().GetByName(name, true);
  return row ? row->Value.ResultDouble() : fallback;
}

void ChartDataCells::SetNumber(DGItem& item, const char* name, double value) {
  DGProperty* row = item.GetPropertySheet().GetByName(name, true);
  if (!row || !std::isfinite(value)) return;
  row->Value.SetResultDouble(value);
  Written(row->Value);
}

void ChartDataCells::SetText(const char* name, const std::wstring& text) {
  DGProperty* row = m_chart.GetPropertySheet().GetByName(name, true);
  if (!row) return;
  row->Value.SetResultString(text);
  Written(row->Value);
}

void ChartDataCells::SetChoice(const char* name, size_t index) {
  DGProperty* row = m_chart.GetPropertySheet().GetByName(name, true);
  std::vector<std::wstring> choices;
  if (!row || !row->GetFormatValueList(choices) || choices.size() <= index) return;
  row->Value.SetResultStringForce(choices[index]);
  Written(row->Value);
}

void ChartDataCells::SetFloat(FFloat& cell, double value) {
  if (!FitsFloat(value)) return;
  cell.SetResultFloat(static_cast<float>(value));
  Written(cell);
}

void ChartDataCells::SetControlX(double value) {
  if (DGControl* handle = m_chart.GetControlSheet().GetAt(0)) SetFloat(handle->Position.X, value);
}

void ChartDataCells::SetControlY(double value) {
  if (DGControl* handle = m_chart.GetControlSheet().GetAt(0)) SetFloat(handle->Position.Y, value);
}

// The width cell is recorded for the changed text, so Apply updates what depends on that width.
void ChartDataCells::SetBlockText(DGItem& item, int block, const std::wstring& text) {
  DGText* shown = item.GetTextSheet().GetAt(block);
  if (!shown) return;
  shown->CreateTextFromPlainText(text);
  Written(shown->GetDGWidth());
}

void ChartDataCells::Apply() {
  if (m_written.empty()) return;
  DGOpeAssist::UpdateFormulaValue(&m_chart, m_written, kChartDataChange, true);
  m_written.clear();
}

void ChartDataCells::Rebuild(const char* action, const char* word) {
  DGAction* row = m_chart.GetActionSheet().GetByName(action, true);
  if (!row) return;
  const std::string& formula = row->Action.GetFormulaU8();
  // Only the tail is evaluated: with the word "SETNUMBER", a formula "A()+SETNUMBER(3)" runs just
  // "SETNUMBER(3)".
  const size_t from = formula.find(word);
  if (from == std::string::npos) return;
  ExpVariant result;
  {
    const ExpSavedState saved;
    // A rebuild that fails leaves the parts as far as it got.
    FValue::Evaluate(formula.substr(from), &row->Action, result);
  }
  DeleteQueuedParts();
}

// The chart's before-image, which the import's undo step holds, brings the
// parts back, so they go without records of their own. A rebuild has no
// business with items outside the chart: their queueing is dropped.
void ChartDataCells::DeleteQueuedParts() {
  DGPage* page = m_chart.GetPage();
  std::vector<DGItem*> parts;
  for (const unsigned long id : DGOpeAssist::s_vecToDelIDs) {
    DGObject* object = page ? page->GetObjectByID(id) : nullptr;
    DGItem* part = object ? object->ObjToItem() : nullptr;
    if (part && part != &m_chart && IsInChart(*part)) parts.push_back(part);
  }
  // The queue is static and outlives this object, so it is emptied even without a page; otherwise
  // these IDs would still be there for the next operation.
  DGOpeAssist::s_vecToDelIDs.clear();
  DGOpeAssist::s_nSpecialOpe = 0;
  if (page) page->DeleteObjects(parts);
}

bool ChartDataCells::IsInChart(const DGObject& object) const {
  // Parts nested in groups count too, because the walk climbs through every parent; the chart
  // itself does not, as it starts one level up.
  for (const DGObject* up = object.GetParent(); up; up = up->GetParent())
    if (up == &m_chart) return true;
  return false;
}
