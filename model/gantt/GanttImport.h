#pragma once
// What the Gantt import wizard decides without a window: the Gantt fields
// a table's columns can become, the fields proposed from the header names,
// the date format guessed from a sample, the size of table it accepts, and
// the chart filled from the rows with its date range and scale units.
#include <array>
#include <string>
#include <vector>

#include "model/import/TableText.h"

class DGGantt;
class DGItem;

namespace gantt_import {

// The largest table imported: beyond it the wizard refuses the source
// before building anything, since every row becomes a task with a cell
// per column.
constexpr size_t kMostRows = 10000;
constexpr size_t kMostColumns = 64;

// A field a source column may become: its code (a column type of the chart
// or an import-only type), the kind of data it holds (an index into the
// kind names) and the language text naming it.
struct Target {
  int code;
  int kind;
  unsigned nameId;
};
// In the order of the wizard's drop-down list.
extern const std::array<Target, 25> kTargets;
// The language texts naming the kinds of data: text, number, date,
// currency, duration, percentage.
extern const std::array<unsigned, 6> kKindNameIds;
// The source date formats offered, in the order of the wizard's list; one
// more, empty, entry follows them there.
extern const std::array<const char*, 9> kDateFormats;
constexpr int kNoTarget = -1;

// One source column: the field it becomes (kNoTarget for none), its kind
// and the name of the chosen field (the column's own name until one is).
struct MappedColumn {
  int code = kNoTarget;
  int kind = 0;
  std::wstring target;
};

// The names of the targets in the language's texts, in their order.
std::vector<std::wstring> TargetNames();

// Whether the table is small enough to import.
bool FitsLimits(const TableText& table);

// The code of the first target name equal to the name, ignoring case;
// kNoTarget for none. targetNames are in the order of kTargets.
int MatchTarget(const std::wstring& name, const std::vector<std::wstring>& targetNames);
// The kind of data of a code; 0 (text) for an unknown one.
int KindOfCode(int code);
// The mapping proposed for the header: columns named as a field become it.
std::vector<MappedColumn> ProposeMapping(const TableRow& header, const std::vector<std::wstring>& targetNames);
// Takes the fields chosen by name (one per column, as far as both go); a
// name that is no field leaves the column's earlier choice.
void TakeChosenTargets(std::vector<MappedColumn>& mapping, const std::vector<std::wstring>& chosen,
                       const std::vector<std::wstring>& targetNames);
// The index of the first column without a field; -1 when every one has.
int FirstUnmapped(const std::vector<MappedColumn>& mapping);

// The columns that give the start and the finish: Start (Finish), or else
// Real Start (Real Finish); -1 for none.
int StartColumn(const std::vector<MappedColumn>& mapping);
int FinishColumn(const std::vector<MappedColumn>& mapping);
// The date format of the sample (the second row, or the first of one):
// its start text, or without a start column its finish text, classified;
// empty without either.
std::string DetectDateFormat(const std::vector<MappedColumn>& mapping, const std::vector<TableRow>& rows);
// The position of the format in kDateFormats; kDateFormats.size() (the
// empty entry) when it is none of them.
size_t DateFormatIndex(const std::string& format);

// Fills the chart from the table: the date format (when not empty) becomes
// the chart's; Start and Finish columns are made where the table has none
// (one working day from the day before `now`, an OLE date); the chart's
// range covers the rows' dates with two days before and three after, its
// units follow the range's length; the chart is rebuilt from the rows and
// laid out. names and rows are copied, as generated columns are appended.
void FillChart(DGGantt& chart, const std::vector<MappedColumn>& mapping, std::vector<std::wstring> names,
               std::vector<TableRow> rows, const std::string& dateFormat, double now);
// The hyperlinks of each item that has any given to the task of the same
// position (the items the rows were made from, in row order).
void CopyHyperlinks(DGGantt& chart, const std::vector<DGItem*>& items);

}  // namespace gantt_import
