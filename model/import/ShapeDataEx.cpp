// The chart kinds the import knows, each with its file layout:
// bar and column charts (55, 58), line charts (59) and multi-series charts
// (60) take a header of category names and one line per series; the
// proportion chart (56) the header and one line of values; the gauge (57)
// one value per line; the scatter chart (61) lines named "X", "Y" and
// "Value".
#include "model/import/ShapeDataEx.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/import/ChartDataCells.h"
#include "model/import/ShapeDataTable.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

using Lines = std::vector<TableRow>;
using ShapeDataTable::FormatOfDecimals;
using ShapeDataTable::NumberSummary;

// The chart kinds, by the Misc section's object type.
constexpr int kBarChart = 55;
constexpr int kProportionChart = 56;
constexpr int kGauge = 57;
constexpr int kColumnChart = 58;
constexpr int kLineChart = 59;
constexpr int kMultiSeriesChart = 60;
constexpr int kScatterChart = 61;
// The kinds of the parts, by the same type.
constexpr int kCategoryLabels = 46;
constexpr int kPoints = 50;
constexpr int kCategoryGroups = 51;
constexpr int kSeries = 52;
constexpr int kLegend = 53;

// Shown beside the values: the scale's headroom and the axis labels'
// choice of orientation turned when the categories are narrow.
constexpr double kScaleHeadroom = 1.1;
constexpr size_t kTurnedAxisLabels = 2;

// The chart's parts of one kind: direct children, in child order.
std::vector<DGItem*> Parts(DGItem& chart, int type) {
  // The pointers are a snapshot. A rebuild can add or delete parts, so the pouring functions ask
  // again after Rebuild and keep no list across it.
  std::vector<DGItem*> parts;
  chart.GetShapeByType(parts, type, 2);
  return parts;
}

// Objects that ObjToItem turns into null are skipped, so an index into the result counts items
// only; callers match it to a series, category or line of the file.
std::vector<DGItem*> ItemChildren(DGItem& item) {
  std::vector<DGItem*> children;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem()) children.push_back(member);
  return children;
}

// Null past the end, which is how short rows are handled: a series line with fewer fields than the
// header has no value for the later categories, rather than a zero.
template <class T>
const T* At(const std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

// Names the legend's entries, in order, while names last.
void NameLegend(ChartDataCells& cells, const std::vector<std::wstring>& names, int block) {
  // Only the first legend is named. Entries beyond the last name are not touched, and surplus
  // names are dropped.
  const std::vector<DGItem*> legends = Parts(cells.Chart(), kLegend);
  if (legends.empty()) return;
  const std::vector<DGItem*> entries = ItemChildren(*legends.front());
  for (size_t i = 0; i < entries.size() && i < names.size(); ++i) cells.SetBlockText(*entries[i], block, names[i]);
}

void SetFormatAndTexts(ChartDataCells& cells, const std::wstring& format, const NumberSummary& numbers) {
  cells.SetText("Psi", format);
  cells.SetText("PreU", numbers.prefix);
  cells.SetText("Unit", numbers.unit);
}

// A header of category names after a corner field, then one line per
// series: its name, then one value per category.
struct SeriesTable {
  std::vector<std::wstring> categories;
  std::vector<std::wstring> names;
  std::vector<std::vector<double>> values;  // per series
  NumberSummary numbers;

  // Needs at least one line and a field in each, which ReadLines ensures. The lines
  // "Year,2001,2002", "A,3,5" and "B,4" give two categories, the names A and B, and the rows {3,
  // 5} and {4}.
  explicit SeriesTable(const Lines& lines) {
    categories.assign(lines.front().begin() + 1, lines.front().end());
    for (size_t line = 1; line < lines.size(); ++line) {
      names.push_back(lines[line].front());
      std::vector<double>& row = values.emplace_back();
      // Rows are not padded to the header's length, so readers go through At or compare sizes
      // first.
      for (size_t field = 1; field < lines[line].size(); ++field) row.push_back(numbers.Add(lines[line][field]));
    }
  }
  size_t CategoryCount() const { return categories.size(); }
  size_t SeriesCount() const { return values.size(); }
  // The category's sum over the series that have it.
  double CategorySum(size_t category) const {
    double sum = 0;
    for (const std::vector<double>& row : values)
      if (const double* value = At(row, category)) sum += *value;
    return sum;
  }
};

// --- bar and column charts (55, 58) ---

void LayOutBars(ChartDataCells& cells, int kind, size_t categories, size_t barsPerSlot) {
  DGItem& chart = cells.Chart();
  const double gap = cells.DataNumber("Ci", 30) / 100;
  const double factor = cells.UserNumber("Itr", gap);
  FFloat& sizeCell = kind == kBarChart ? chart.GetDGHeight() : chart.GetDGWidth();
  double size = sizeCell.ResultFloat();
  const double n = static_cast<double>(categories);
  // The size holds n slots, a gap for each category and one more gap. With size 550, four
  // categories and a gap of 0.3 the divisor is 1.2 + 4 + 0.3 = 5.5, so a slot is 100 and two bars
  // share it at 50 each.
  const double slot = size / (n * gap + n + gap);
  const double bar = slot / static_cast<double>(barsPerSlot);
  // No categories together with a zero gap divide by zero, and a size of zero leaves no bar; the
  // layout then stays as it is. Written as !(bar > 0), the test also catches NaN.
  if (!std::isfinite(slot) || !(bar > 0)) return;
  // One gap plus half a slot: with a factor of 0.3 and a slot of 100 this is 80.
  double position = slot * (factor + 0.5);
  const double narrowest = kind == kBarChart ? 15 : 22;
  if (bar < narrowest) {
    // Size and position grow by the same factor, which keeps the proportions. In a bar chart of
    // size 110 a bar of 10 at position 16 grows by 1.5, to size 165 and position 24.
    const double grow = narrowest / bar;
    size *= grow;
    position *= grow;
    cells.SetFloat(sizeCell, size);
  }
  if (kind == kColumnChart) {
    cells.SetControlX(position);
    if (position < 52) cells.SetChoice("Axo", kTurnedAxisLabels);
  } else {
    // Taken from the far end of the height, so it needs the size after any growth: 165 - 24 = 141.
    cells.SetControlY(size - position);
  }
}

// Full-height stacks: each part's handles stand at the running share of
// its category, as formulas of the part's size.
void StackShares(ChartDataCells& cells, int kind, const SeriesTable& table) {
  const ExpSavedState saved;
  const std::vector<DGItem*> groups = Parts(cells.Chart(), kCategoryGroups);
  for (size_t category = 0; category < groups.size(); ++category) {
    // The sum starts anew for each category. A handle whose series has no value here repeats the
    // sum so far. Shares of 0.25 and 0.75 give a column chart the formulas "Height*0.25" and
    // "Height*1".
    double sum = 0;
    DGControlSheet& handles = groups[category]->GetControlSheet();
    for (int k = 0; k < handles.GetCount(); ++k) {
      if (const std::vector<double>* row = At(table.values, static_cast<size_t>(k)))
        if (const double* value = At(*row, category)) sum += *value;
      std::wostringstream number;
      number << sum;
      FFloat& cell = kind == kBarChart ? handles.GetAt(k)->Position.X : handles.GetAt(k)->Position.Y;
      cell.SetFormula((kind == kBarChart ? "Width*" : "Height*") + Platform::WideToUtf8(number.str()));
      cell.BuildDependents();
    }
  }
  DGItem& chart = cells.Chart();
  // This is the side the handles run along, the width for a bar chart and the height otherwise;
  // LayOutBars works on the other one.
  cells.SetFloat(kind == kBarChart ? chart.GetDGWidth() : chart.GetDGHeight(),
                 kind == kBarChart ? chart.GetWidth() : chart.GetHeight());
  cells.Apply();
}

void PourBars(ChartDataCells& cells, int kind, const Lines& lines) {
  SeriesTable table(lines);
  const size_t n = table.CategoryCount();
  const double mode = cells.UserNumber("Ct", 0);
  if (mode == 1) {
    // In mode 1 a category's bars are stacked, so the scale must hold the largest sum: 3 and 4
    // give 7, and Max becomes 7.7. A single value above every sum, possible with negative numbers,
    // still counts.
    for (size_t category = 0; category < n; ++category)
      table.numbers.largest = std::max(table.numbers.largest, table.CategorySum(category));
  } else if (mode == 2) {
    for (size_t category = 0; category < n; ++category) {
      // Each value becomes its share of the sum, 1 and 3 turning into 0.25 and 0.75. The sum is
      // taken before the divisions because they overwrite the values it is made from.
      const double sum = table.CategorySum(category);
      if (sum == 0) continue;  // nothing to share out
      for (std::vector<double>& row : table.values)
        if (category < row.size()) row[category] /= sum;
    }
  }
  // Each count is applied before anything that depends on it runs: first the categories and their
  // rebuild, then the series. The parts are looked up only after that.
  cells.SetNumber("Cn", static_cast<double>(n));
  cells.Apply();
  cells.Rebuild("Scn", "SETNUMBER");
  cells.SetNumber("Sn", static_cast<double>(table.SeriesCount()));
  cells.Apply();
  // Mode 2 places its handles by shares of the chart's size, so it writes no scale maximum.
  if (mode != 2) {
    cells.SetNumber("Max", table.numbers.largest * kScaleHeadroom);
    cells.Apply();
  }
  SetFormatAndTexts(cells, mode == 2 ? L"0.0" : FormatOfDecimals(table.numbers.decimals), table.numbers);
  NameLegend(cells, table.names, 0);
  // The stacked modes put all series of a category into one bar, so the slot is not divided;
  // otherwise each series takes an equal part of it.
  LayOutBars(cells, kind, n, mode == 1 || mode == 2 ? 1 : table.SeriesCount());
  // The shares go into the control handles, so the loop that writes P1 is not reached.
  if (mode == 2) {
    cells.Apply();
    StackShares(cells, kind, table);
    return;
  }
  const std::vector<DGItem*> groups = Parts(cells.Chart(), kCategoryGroups);
  for (size_t category = 0; category < groups.size(); ++category) {
    // Group and child are matched to the table by position alone. A bar without a value in the
    // file is skipped, not set to zero.
    const std::vector<DGItem*> bars = ItemChildren(*groups[category]);
    for (size_t series = 0; series < bars.size(); ++series)
      if (const std::vector<double>* row = At(table.values, series))
        if (const double* value = At(*row, category)) cells.SetNumber(*bars[series], "P1", *value);
    if (const std::wstring* name = At(table.categories, category)) cells.SetBlockText(*groups[category], 0, *name);
  }
  cells.Apply();
}

// --- the proportion chart (56) ---

void PourProportions(ChartDataCells& cells, const Lines& lines) {
  // The first field of a line is its label, not data. Values come from the second line only;
  // further lines are ignored.
  const std::vector<std::wstring> names(lines.front().begin() + 1, lines.front().end());
  NumberSummary numbers;
  std::vector<double> values;
  double total = 0;
  if (lines.size() > 1 && lines[1].size() >= 2)
    for (size_t field = 1; field < lines[1].size(); ++field) total += values.emplace_back(numbers.Add(lines[1][field]));
  const bool percent = cells.UserNumber("Ct", 0) == 1;
  // Values 1 and 3 become 25 and 75. A total of 0 cannot be divided by, so the values then stay as
  // read.
  if (percent && total != 0)
    for (double& value : values) value = value * 100 / total;
  // The count follows the header's names, not the values; a slice without a value gets no P1 here.
  cells.SetNumber("Cn", static_cast<double>(names.size()));
  cells.Apply();
  cells.Rebuild("Scn", "SETNUMBER");
  SetFormatAndTexts(cells, percent ? L"0.0" : FormatOfDecimals(numbers.decimals), numbers);
  NameLegend(cells, names, 0);
  const std::vector<DGItem*> slices = Parts(cells.Chart(), kSeries);
  for (size_t i = 0; i < slices.size() && i < values.size(); ++i) cells.SetNumber(*slices[i], "P1", values[i]);
  cells.Apply();
}

// --- the gauge (57) ---

// The value a gauge's working slot has not been given.
constexpr double kUnsetZone = -1;
constexpr size_t kGaugeValues = 8;  // Min, Max, Cur and five zone limits
// Three readings and seven further lines. The last two can give a legend label but no value, since
// only eight values are kept.
constexpr size_t kGaugeLines = 10;
// FormatOfDecimals answers "0" for more than three decimals, so without the cap 0.12345 would be
// shown with none.
constexpr int kGaugeDecimalsCap = 3;

struct GaugeReading {
  // These values stand for the lines a file does not have: a file with one value line changes Min
  // and leaves Max at 100, Cur at 70 and the zones unset.
  double values[kGaugeValues] = {0, 100, 70, kUnsetZone, kUnsetZone, kUnsetZone, kUnsetZone, kUnsetZone};
  int decimals[3] = {};
  std::wstring labels[kGaugeLines];
  std::wstring prefix;
  std::wstring unit;

  explicit GaugeReading(const Lines& lines) {
    size_t counted = 0;
    for (size_t line = 0; line < lines.size() && counted < kGaugeLines; ++line) {
      const TableRow& fields = lines[line];
      const std::wstring& last = fields.back();
      if (last.find(L"Value") != std::wstring::npos) continue;
      const ShapeDataTable::Number number = ShapeDataTable::ReadNumber(last);
      // Text without number characters is a header only on the first line. Further down it fills
      // its slot with 0, so that the lines after it keep their places.
      if (!number.numeric && line == 0) continue;  // a header
      if (counted < kGaugeValues) values[counted] = number.value;
      // With three fields or more the label stands before the value: "1,Speed,70" gives "Speed".
      labels[counted] = fields.size() >= 3 ? fields[fields.size() - 2] : last;
      if (counted < 3 && number.numeric) {
        decimals[counted] = std::min(number.decimals, kGaugeDecimalsCap);
        if (prefix.empty()) prefix = number.prefix;
        if (unit.empty()) unit = number.unit;
      }
      ++counted;
    }
    // Large values show one decimal at least.
    for (size_t i = 0; i < 3; ++i)
      if (values[i] > 1000 && decimals[i] < 2) decimals[i] = 1;
  }
};

void PourGauge(ChartDataCells& cells, const Lines& lines) {
  const GaugeReading gauge(lines);
  cells.SetNumber("Min", gauge.values[0]);
  cells.SetNumber("Max", gauge.values[1]);
  cells.SetNumber("Cur", gauge.values[2]);
  cells.SetText("PreU", gauge.prefix);
  cells.SetText("Unit", gauge.unit);
  const std::wstring valueFormat = FormatOfDecimals(gauge.decimals[2]);
  // One format serves both ends of the scale, so the finer one wins: Min 0 and Max 2.5 give "0.0".
  cells.SetText("SPsi", FormatOfDecimals(std::max(gauge.decimals[0], gauge.decimals[1])));
  cells.SetText("VPsi", valueFormat);
  for (int zone = 1; zone <= 4; ++zone) {
    // Z1 to Z4 come from values[3] to values[6]. The first unset limit ends the list and its
    // number is the zone count, one more than the limits: 30 and 60 alone stop at zone 3 and write
    // Zn as 3. A limit of -1 in the file ends the list too.
    const double limit = gauge.values[zone + 2];
    if (limit == kUnsetZone) {
      cells.SetText("Zn", std::to_wstring(zone));
      break;
    }
    cells.SetNumber(("Z" + std::to_string(zone)).c_str(), limit);
    if (zone == 4) cells.SetText("Zn", L"5");
  }
  DGItem& chart = cells.Chart();
  cells.SetBlockText(chart, 0, DataFormat::NumberToString(gauge.values[2], valueFormat, Data_Value_Type::General));
  cells.SetBlockText(chart, 1, gauge.labels[2]);
  const std::vector<DGItem*> legends = Parts(chart, kLegend);
  if (!legends.empty()) {
    const std::vector<DGItem*> entries = ItemChildren(*legends.front());
    // Slots 0 to 2 are Min, Max and Cur, so the first legend entry takes the label of slot 3.
    for (size_t j = 0; j < entries.size() && j + 3 < kGaugeLines; ++j)
      cells.SetBlockText(*entries[j], 1, gauge.labels[j + 3]);
  }
  cells.Apply();
}

// --- line and multi-series charts (59, 60) ---

void LayOutLine(ChartDataCells& cells, size_t categories, double mode) {
  DGItem& chart = cells.Chart();
  double width = chart.GetWidth();
  const double slots = static_cast<double>(categories) + (mode == 2 ? 1 : 0);
  const double step = cells.UserNumber("Stp", 0) != 0 ? 0.5 : 0;
  // Without a step, n categories span n - 1 intervals of the width less 32: a width of 332 and
  // four categories give 100. With a step each category has a full slot: a width of 400 gives 100,
  // and the position below becomes 150.
  const double slot = step == 0 ? (width - 32) / (slots - 1) : width / slots;
  // One category without a step divides by zero unless mode 2 adds a slot, and a width under 32
  // can turn the slot negative; nothing is written then.
  if (!std::isfinite(slot) || !(slot > 0)) return;
  double position = (step + 1) * slot;
  if (slot < 30) {
    const double grow = 30 / slot;
    width *= grow;
    position *= grow;
    cells.SetFloat(chart.GetDGWidth(), width);
  }
  cells.SetControlX(position);
  if (position < 60) cells.SetChoice("Axo", kTurnedAxisLabels);
}

void PourLines(ChartDataCells& cells, int kind, const Lines& lines) {
  SeriesTable table(lines);
  const size_t n = table.CategoryCount();
  const double mode = cells.UserNumber("Ct", 0);
  // Mode 1 shows percentages of the file's largest value: with a largest of 50, the value 20
  // becomes 40. A largest of 0 is left out because it would be the divisor.
  if (mode == 1 && table.numbers.largest != 0)
    for (std::vector<double>& row : table.values)
      for (double& value : row) value = value * 100 / table.numbers.largest;
  // Each count is applied before its own rebuild runs, series before categories, and the part
  // lists are fetched after both. The two kinds differ in the names of the category cells.
  cells.SetNumber("Sn", static_cast<double>(table.SeriesCount()));
  cells.Apply();
  cells.Rebuild("Ssn", "SETNUMBER");
  cells.SetNumber(kind == kLineChart ? "Cn" : "An", static_cast<double>(n));
  cells.Apply();
  cells.Rebuild(kind == kLineChart ? "Scn" : "San", "SETF");
  // The percentages of mode 1 do not depend on the file's scale, so Max is not written for them.
  if (mode != 1) {
    cells.SetNumber("Max", table.numbers.largest * kScaleHeadroom);
    cells.Apply();
  }
  SetFormatAndTexts(cells, FormatOfDecimals(table.numbers.decimals), table.numbers);
  NameLegend(cells, table.names, 0);
  if (kind == kLineChart) LayOutLine(cells, n, mode);
  const std::vector<DGItem*> series = Parts(cells.Chart(), kSeries);
  for (size_t j = 0; j < series.size() && j < table.SeriesCount(); ++j) {
    const std::vector<DGItem*> points = ItemChildren(*series[j]);
    for (size_t k = 0; k < points.size() && k < table.values[j].size(); ++k)
      cells.SetNumber(*points[k], "P1", table.values[j][k]);
  }
  const std::vector<DGItem*> labels = Parts(cells.Chart(), kCategoryLabels);
  if (!labels.empty()) {
    const std::vector<DGItem*> entries = ItemChildren(*labels.front());
    for (size_t i = 0; i < entries.size() && i < n; ++i) cells.SetBlockText(*entries[i], 0, table.categories[i]);
  }
  cells.Apply();
}

// --- the scatter chart (61) ---

struct PointList {
  std::vector<double> values;
  NumberSummary numbers;
  // Field 0 is the line's name. A second line of the same name adds to the end of the list instead
  // of replacing it.
  void Read(const TableRow& fields, bool texts) {
    for (size_t field = 1; field < fields.size(); ++field) values.push_back(numbers.Add(fields[field], texts));
  }
};

// The list's extremes, scaled; none for a list the file did not give.
void SetRange(ChartDataCells& cells, const PointList& list, const char* largest, double largestScale,
              const char* smallest, double smallestScale) {
  // An empty list still has the summary's start values of about -1.79e308 and 1.79e308, which a
  // scale of 1 would pass on as finite numbers.
  if (list.values.empty()) return;
  cells.SetNumber(largest, list.numbers.largest * largestScale);
  cells.SetNumber(smallest, list.numbers.smallest * smallestScale);
}

void PourScatter(ChartDataCells& cells, const Lines& lines) {
  // The first line sets the number of points, whether it is a header or already the "X" line; the
  // loop below reads it as well.
  const size_t count = lines.front().size() - 1;
  PointList xs, ys, points;
  for (const TableRow& fields : lines) {
    if (fields.front() == L"X") xs.Read(fields, false);
    if (fields.front() == L"Y") ys.Read(fields, false);
    // Only this line supplies decimals, prefix and unit, so those of the X and Y fields do not
    // reach the chart.
    if (fields.front() == L"Value") points.Read(fields, true);
  }
  cells.SetNumber("Pn", static_cast<double>(count));
  cells.Apply();
  cells.Rebuild("Spn", "SETNUMBER");
  SetRange(cells, points, "Max", 1, "Min", 1);
  // The axes get some room: X values from 10 to 50 give an XMin of 9 and an XMax of 55.
  SetRange(cells, xs, "XMax", kScaleHeadroom, "XMin", 0.9);
  SetRange(cells, ys, "YMax", kScaleHeadroom, "YMin", 0.9);
  cells.Apply();
  SetFormatAndTexts(cells, FormatOfDecimals(points.numbers.decimals), points.numbers);
  // With this corner text the header names the points; otherwise each point is labelled with its
  // value, or with an empty text when it has none.
  const bool named = lines.front().front() == L"Data Points";
  const std::vector<DGItem*> parts = Parts(cells.Chart(), kPoints);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (const double* x = At(xs.values, i)) cells.SetNumber(*parts[i], "X", *x);
    if (const double* y = At(ys.values, i)) cells.SetNumber(*parts[i], "Y", *y);
    const double* value = At(points.values, i);
    if (value) cells.SetNumber(*parts[i], "Val", *value);
    std::wstring label;
    if (named) {
      if (const std::wstring* name = At(lines.front(), i + 1)) label = *name;
    } else if (value) {
      std::wostringstream number;
      number << *value;
      label = number.str();
    }
    cells.SetBlockText(*parts[i], 0, label);
  }
  cells.Apply();
}

void Pour(ChartDataCells& cells, int kind, const Lines& lines) {
  switch (kind) {
    case kBarChart:
    case kColumnChart:
      return PourBars(cells, kind, lines);
    case kProportionChart:
      return PourProportions(cells, lines);
    case kGauge:
      return PourGauge(cells, lines);
    case kLineChart:
    case kMultiSeriesChart:
      return PourLines(cells, kind, lines);
    case kScatterChart:
      return PourScatter(cells, lines);
    default:
      return;
  }
}

// The import's changes as one undo step of the page, or inside the step
// pending: a before-image of the chart with all its parts, so that undo
// also takes back the parts a rebuild added or deleted.
class ImportStep {
 public:
  explicit ImportStep(DGItem& chart) {
    DGPage* page = chart.GetPage();
    // Only a step opened here is closed in the destructor; one already pending is left to whoever
    // opened it.
    m_own = page && !DGOpeAssist::s_pUndoAction;
    if (m_own) DGOpeAssist::PreUndoAction(page, StepNames::Load(TextIds::Steps::kImportShapeData));
    if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&chart, UndoBpShape::kReplaced);
  }
  ~ImportStep() {
    if (m_own) DGOpeAssist::AddUndoAction();
  }
  ImportStep(const ImportStep&) = delete;
  ImportStep& operator=(const ImportStep&) = delete;

 private:
  bool m_own = false;
};

// Relies on the seven chart constants running from 55 to 61 without a hole.
bool IsChartKind(int kind) { return kind >= kBarChart && kind <= kScatterChart; }

// What a kind reads is refused before the step when it asks for more parts
// than a chart holds.
bool FitsChart(int kind, const Lines& lines) {
  constexpr size_t kMax = ShapeDataEx::kMaxChartCount;
  switch (kind) {
    case kBarChart:
    case kColumnChart:
    case kLineChart:
    case kMultiSeriesChart:
      // The label field and the header line are not counted. Both lists hold at least one element,
      // so the unsigned subtraction cannot wrap.
      return lines.front().size() - 1 <= kMax && lines.size() - 1 <= kMax;
    case kProportionChart:
    case kScatterChart:
      return lines.front().size() - 1 <= kMax;
    default:
      return true;
  }
}

}  // namespace

int ShapeDataEx::LoadDataFromFile(DGItem* item, std::wstring path) {
  if (!item) return 0;
  // File names keep their case here, so the name is searched in any case
  // rather than lower-cased.
  std::wstring lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
  if (lower.find(L".csv") == std::wstring::npos && lower.find(L".txt") == std::wstring::npos) return 0;
  const std::optional<Lines> lines = ShapeDataTable::ReadLines(Platform::PathFromWide(path));
  if (!lines) return 0;
  const int kind = item->GetMiscSheet().GetShapeType();
  // Tested after the reading, so an unreadable file answers 0 for other shapes too.
  if (!IsChartKind(kind)) return 1;
  if (!FitsChart(kind, *lines)) return 0;
  // Opened only after every refusal, so a refused file leaves no undo step. Being declared before
  // cells, it is destroyed after it and closes the step last.
  const ImportStep step(*item);
  ChartDataCells cells(*item);
  Pour(cells, kind, *lines);
  return 1;
}
