#pragma once
// The Gantt chart item: a task table on the left and a time-scaled bar
// chart on the right under a two-tier time scale. Tasks form an outline by
// their levels (the sub-tasks of a task are the rows after it with a
// greater level), carry start, finish, duration and progress counted in
// working days, and may be linked finish-to-start so that a successor
// never starts before its predecessor ends. The chart keeps its layout
// stored (row positions, column widths, bar rectangles in the time area's
// coordinates, the start date of every time-scale cell), so that drawing
// and the writers only place these values.
//
// Dates are OLE dates: days since 30 December 1899, the fraction being the
// time of day. Weekdays are computed from the day number alone, so that
// every date, before 1900 or far ahead, has one and no time zone enters.
// A fraction f of a day in a task's date means f of that day's working
// hours.
//
// The members are grouped by theme over several files: DGGantt.cpp (making
// and copying), DGGanttOutline.cpp (outline and selection queries),
// DGGanttDates.cpp (time scale and working-day arithmetic),
// DGGanttStructure.cpp (rows), DGGanttColumns.cpp, DGGanttSchedule.cpp
// (dates, progress and summaries), DGGanttLinks.cpp and DGGanttXml.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/core/DGItem.h"
#include "model/gantt/DGGanttTask.h"
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

enum class Data_Value_Type : int32_t;
class GanttLinkIndex;

class DGGantt : public DGItem {
 public:
  // The unit of a time-scale tier; hour serves only the lower tier.
  enum eDateUnit { kYear = 0, kQuarter = 1, kMonth = 2, kWeek = 3, kDay = 4, kHour = 5 };
  // The column types. The predefined ones (below kFirstCustomColumn) occur
  // at most once in a chart; custom ones may repeat.
  enum ePreCols {
    kIDColumn = 1,
    kTaskNameColumn = 2,
    kStartColumn = 3,
    kFinishColumn = 4,
    kDurationColumn = 5,
    kCompleteColumn = 6,
    kResourceColumn = 7,
    kCostColumn = 8,
    kRealStartColumn = 9,
    kRealFinishColumn = 10,
    kRealDurationColumn = 11,
    kPriorityColumn = 12,
    kHyperlinkColumn = 13,
    kSymbolsColumn = 14,
    kFirstCustomColumn = 30,
    kCustomDateColumn = 30,
    kCustomDurationColumn = 31,
    kCustomTextColumn = 32,
    kCustomNumberColumn = 33,
    kCustomPercentColumn = 34,
    kCustomCurrencyColumn = 35,
  };
  // Table column types of an import that make no column (FromVectorStr):
  // the outline level, an ignored column, predecessor IDs separated by
  // ";", and the texts of the back and front comments.
  enum eImportTypes {
    kImportLevel = 36,
    kImportIgnored = 37,
    kImportPredecessors = 38,
    kImportBackComment = 39,
    kImportFrontComment = 40,
  };

  // One table column. Its left edge is the widths of the columns before it
  // summed.
  struct sColumn {
    // Clicked in the header.
    bool selected = false;
    std::wstring Name;
    float Width = 22;
    // A Data_Value_Type.
    int DataType = 0;
    int Type = kCustomTextColumn;
    // May be null in a column made by code; every column of a chart has one.
    std::unique_ptr<DGGanttText> Header;

    // A copy, not selected, with a copy of the header text.
    std::unique_ptr<sColumn> Copy() const;
    // A "Column" element under a parent inside a document.
    void SaveTo(rapidxml::xml_node<>* parent) const;
    // Reads that element; false for null.
    bool Parse(const rapidxml::xml_node<>* element, unsigned flags);
  };

  // A dependency between two tasks by ID. BFromB: it leaves the begin task
  // at its start (else at its finish); EFromB: it enters the end task at
  // its start (else at its finish). Links made here are finish-to-start.
  struct sLink {
    int BeginID = 0;
    int EndID = 0;
    bool BFromB = false;
    bool EFromB = false;
    bool operator==(const sLink&) const = default;
  };

  DGGantt();
  ~DGGantt() override;

  const DGGantt* ObjToGantt() const override { return this; }
  DGGantt* ObjToGantt() override { return this; }
  DGObject* Clone(int flags) override;
  // The item part, the scale, the formats and copies of the other chart's
  // columns, tasks and links; nothing when other is no chart. Selection is
  // not copied.
  void Assign(const DGObject& other, int flags) override;
  // A new chart of six columns and `tasks` tasks (the first argument is
  // not used).
  void InitGantt(int unused, int tasks);

  // --- record (DGGanttXml.cpp)
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  // The item's completion, then the time scale laid out again from the
  // range, units and working hours read.
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;

  // --- chart from table data (DGGanttFromTable.cpp)
  // Rebuilds the chart from a table: one column type (ePreCols or
  // eImportTypes) and one header name per table column, and one task per
  // row. The ID and Task Name columns stay, other columns not in types go,
  // the typed ones are added; the tasks are filled from the rows' texts
  // read under the chart's format codes, linked from predecessor IDs, and
  // the working hours are taken from the imported times of day. Nothing
  // happens when types and names differ in length. The time scale is not
  // laid out (the caller picks its units). The last argument has no effect.
  void FromVectorStr(const std::vector<int>& types, const std::vector<std::wstring>& names,
                     const std::vector<std::vector<std::wstring>>& rows, bool unused);

  // --- outline and selection (DGGanttOutline.cpp)
  // The row index of the task; -1 when it is not in the chart.
  int GetTaskIndex(const DGGanttTask* task) const;
  DGGanttTask* GetPrevTask(const DGGanttTask* task) const;
  // The nearest earlier task of the same level, under any parent.
  DGGanttTask* GetPrevSameLvTask(const DGGanttTask* task) const;
  // Appends the rows after the task while their level is greater.
  void GetSubTasks(const DGGanttTask* task, std::vector<DGGanttTask*>& out) const;
  // The nearest earlier task of a lower level; null at level 0.
  DGGanttTask* GetSuperTask(const DGGanttTask* task) const;
  // Appends the task's ancestors, nearest first.
  void GetAncestors(const DGGanttTask* task, std::vector<DGGanttTask*>& out) const;
  // Whether candidate is an ancestor of task.
  bool IsSuperTask(const DGGanttTask* task, const DGGanttTask* candidate) const;
  // The first task with the id, or null.
  DGGanttTask* GetTaskByID(int id) const;
  int GetSelectedCellNum() const;
  void GetSelectTasks(std::vector<DGGanttTask*>& out) const;
  // The selected tasks in row order.
  std::vector<DGGanttTask*> SelectedTasks() const;
  // The selected tasks by their task ID, which stays with a task when rows
  // are inserted, deleted or moved above it, as an undo step keeps them.
  std::unique_ptr<SubSelection> SaveSubSelection() const override;
  void RestoreSubSelection(const SubSelection& saved) override;
  // The selected task when exactly one is, else null.
  DGGanttTask* GetMajorOpeTask() const;
  sColumn* GetSelectedCol() const;
  // The left edge of the first column of the type: the widths of the
  // columns before it summed, all widths summed when no column has it.
  float GetColPosX(int type) const;
  // That left edge as X with the column's width (0 without the column).
  Gdiplus::RectF GetColPos(int type) const;
  float GetTableWidth() const;
  // The row boundary a link line runs along above the row at y, less 5.
  float GetLinkMidY(float y) const;

  // --- time scale and working days (DGGanttDates.cpp)
  // Sets the range (whole days, in order), the working hours (in order)
  // and the units, and lays the time-scale cells out anew; false when
  // nothing changed. Tasks and bars are not placed again.
  bool SetGanttDate(double start, double finish, eDateUnit major, eDateUnit minor, int startTime, int finishTime,
                    bool resetCellWidth);
  // Seven flags, Sunday first; false when unchanged.
  bool SetWorkingDays(const bool* days);
  bool IsWorkDay(double date) const;
  // Working days from `from` to `to`, negative when `to` is earlier.
  double GetDuration(double from, double to) const;
  // The finish reached by working `duration` days from `date`.
  double GetValidDate(double date, double duration) const;
  // The start reached by moving `date` by `offset` working days.
  double OffsetStartDate(double date, double offset) const;
  // The date moved forward by whole days onto a working day; unchanged on
  // a working day, and when no weekday is one.
  double GetNextValidDay(double date) const;
  // The midnight of the date's day, or of the nearest earlier working day.
  double CalcValidInputDate(double date) const;
  // Model dates as clock times inside the working hours.
  double GetStartDateRV(double date) const;
  double GetFinishDateRV(const DGGanttTask* task) const;
  double GetRealFinDateRV(const DGGanttTask* task) const;
  // A duration as DurationFormat shows it, and a shown one back in
  // working days.
  double GetShowDuration(double duration) const;
  double GetDurationVal(double value) const;
  // The x of a date in the time area (0 at its left edge).
  float DateToX(double date) const;
  // The width of the time area.
  float GetTimeWidth() const { return static_cast<float>(MinorCell) * CellWidth; }

  // --- rows (DGGanttStructure.cpp)
  // A copy of the reference task (the last task when null) after or in
  // place of it; the first task of an empty chart.
  void InsertTask(DGGanttTask* reference, bool after);
  // A sub-task after the parent's branch; nothing for null.
  void InsertSubTask(DGGanttTask* parent);
  // The tasks with their branches and links.
  void DeleteTask(const std::vector<DGGanttTask*>& tasks);
  // Indents the task (null: the selected tasks) under the nearest earlier
  // task of its level.
  void IdentTask(DGGanttTask* task);
  void OutdentTask(DGGanttTask* task);
  bool CanIdent() const;
  bool CanOutdent() const;
  // A "Text" comment behind (back) or in front of the bar of the task
  // (null: of the selected tasks) that has none.
  void AddTaskText(DGGanttTask* task, bool back);
  // Asserts what holds between edits on any chart, damaged or not: every
  // row and column exists, every task has this chart as its master, no
  // working mark of an edit is left on a task and no date change is half
  // done. What a record may break (IDs, levels, dates) is not asserted:
  // the edits cope with it. Called after the row edits and a load, so
  // that the strict build stops at the edit that broke the chart.
  void Validate() const;

  // --- columns (DGGanttColumns.cpp)
  // A column of the type after `after`; true without a change for a
  // predefined type already shown, false when after is not a column.
  bool InsertColumn(sColumn* after, int type, const std::wstring& name);
  // The column (null: the selected one) with its cells; the ID and Task
  // Name columns stay.
  void DeleteColumn(sColumn* column);
  // The first column of a predefined type; null for custom types.
  sColumn* GetColumnByType(int type) const;
  // The header name of a column type; empty for an unknown type.
  static std::wstring GetColumnName(int type);

  // --- dates and progress (DGGanttSchedule.cpp)
  // A new start, limited by the predecessors: the bar, the sub-tasks of a
  // summary, the successors and the summaries follow. guard: a bar drag,
  // in which each task moves at most once. True when the task changed.
  bool SetTaskSDate(DGGanttTask* task, double start, bool guard);
  bool SetTaskEDate(DGGanttTask* task, double finish);
  void SetDuration(DGGanttTask* task, double days);
  void SetTaskProgress(DGGanttTask* task, double date);
  void SetComplete(DGGanttTask* task, float fraction);
  // Dates and progress of a summary task from its sub-tasks (an ordinary
  // task again without any); upwards: its own summaries too.
  void UpdateSuperTaskDate(DGGanttTask* task, bool upwards);
  void UpdateSuperProgress(DGGanttTask* task, bool upwards);
  // Clears every task's drag mark at the end of a bar drag.
  void EndTaskDrag();

  // --- links (DGGanttLinks.cpp)
  void LinkTask(DGGanttTask* first, DGGanttTask* second);
  // Links each task to the next, skipping ancestors and descendants of the
  // previous one and refusing a link that would close a cycle.
  void LinkTasks(const std::vector<DGGanttTask*>& tasks);
  void UnLinkTasks(const std::vector<DGGanttTask*>& tasks);
  bool CanLink() const;
  bool CanUnlink() const;
  // The successors of the task's finish and the predecessors of its start,
  // in link order; links to absent tasks are skipped.
  void GetLinkFromTask(std::vector<DGGanttTask*>& out, int id) const;
  void GetLinkToTask(std::vector<DGGanttTask*>& out, int id) const;
  bool IsLinked(int first, int second) const;
  // The first link joining the two, either way.
  void RemoveLinks(int first, int second);
  // Every link that begins or ends at the id.
  void RemoveLinks(int id);

  // --- layout and drawing (DGGanttUpdate.cpp, DGGanttDraw.cpp)
  // Every task's finish, bar and progress from its dates, the texts of its
  // Start and Finish cells (and Duration with formatDuration) and its
  // comments' places; the item's width follows the columns and the scale
  // unless its formula guards it. With snapAndPlace, dates at the start of
  // the working hours (real finishes at their end) become whole days, and
  // the comments go to their places beside the bars.
  void UpdateGantt(bool formatDuration, bool snapAndPlace);
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The marks of the selected rows and the selected column.
  void DrawSelected(Gdiplus::Graphics& g, unsigned flags);

  // --- display formats and texts (DGGanttDisplay.cpp)
  // New format codes (UTF-8): each one that differs is stored and the texts
  // of the cells it serves are written again. False when all four are the
  // chart's already.
  bool UpdateFormat(const std::string& date, const std::string& duration, const std::string& percent,
                    const std::string& currency);
  // The conventions of the language the system is built for.
  void UpdateLocalStr();
  // Those of a language code: "USA" keeps everything, "GER" and "FRN" take
  // their date and currency codes and the loaded header names, any other
  // code the yuan sign.
  void UpdateLocalStr(const std::string& language);
  // Appends the task's exported fields in step: each one's text, and the
  // number format a spreadsheet cell takes for it (empty for plain text).
  void GetExportingStr(DGGanttTask* task, std::vector<std::wstring>& texts, std::vector<std::wstring>& formats);

  // --- task data as shape data (DGGanttProperty.cpp)
  // The task's data into the shape's shape data, rows found by name or
  // made; its hyperlinks appended. flag: the ID and level rows instead of
  // the start (a timeline's shapes; a mind map's take the start).
  void ToItemProperty(DGItem* shape, DGGanttTask* task, bool flag);

  // --- format commands (DGGanttFormats.cpp): the chart itself without a
  // selected task, the selected tasks' cell texts otherwise.
  void SetFormat(const ShapeFormat& format, unsigned code) override;
  void SetLineFormat(const LineFormat& format, unsigned code) override;
  void SetFillFormat(const Paint& paint, unsigned code) override;
  void SetEffectFormat(const EffectFormat& effect, unsigned code) override;
  void SetTextFormat(const TextFormat& format, unsigned mask, bool force) override;
  void GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) override;
  void SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) override;
  void GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned code) override;
  void SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned mask,
                         int& index) override;

  // --- what a press starts (DGGanttHitTest.cpp, DGGanttDrag.cpp); points
  // in page coordinates.
  static constexpr unsigned kStateOutside = 1;
  static constexpr unsigned kStateEditedText = 25;
  static constexpr unsigned kStateColumnBorder = 68;
  static constexpr unsigned kStateBarEnd = 70;
  static constexpr unsigned kStateProgressEnd = 72;
  static constexpr unsigned kStateBar = 74;
  static constexpr unsigned kStateBackComment = 78;
  static constexpr unsigned kStateFrontComment = 80;
  static constexpr unsigned kStatePriorityMark = 82;
  static constexpr unsigned kStateElsewhere = 83;
  unsigned GetGanttOpeState(Gdiplus::PointF point);
  // The column whose right border lies under the point, with that border
  // and the least x it may be dragged to (local units); -1 for none.
  int GetSizeCellPos(Gdiplus::PointF point, float& leftLimit, float& border);
  // The column widens by dw, its texts with it, the later ones move; false
  // for an index out of range.
  bool SizeColCell(int index, float dw);
  // The bar's finish (or progress end) dragged to bar X + length; with snap
  // it becomes the task's finish (or progress) date.
  void SizeTaskBar(int id, float length, bool progressEnd, bool snap);
  // The bar (with the other selected bars) dragged to x; with snap every
  // moved task starts the same working days later.
  void MoveTaskBar(int id, float x, bool snap);
  // The back comment's left edge, or the front comment's right edge, to x.
  void MoveTaskLabel(int id, float x, bool back);
  void ClickPriority(Gdiplus::PointF point);
  // The task whose bar (or row) holds the point.
  DGGanttTask* GetTaskByPos(Gdiplus::PointF point, bool byBar);
  // The task's bar in local units.
  Gdiplus::RectF GetTaskPos(const DGGanttTask* task) const;
  // A resize of the whole chart: the table keeps its width, the time scale
  // and the rows share the change.
  void ScaleOffset(float dw, float dh, unsigned anchor) override;
  // The time scale a minor unit later (earlier when back).
  void RollWithUnit(bool back);
  // The time scale moved to show the task's finish (its start when back);
  // the first selected task for null.
  void RollWithTask(DGGanttTask* task, bool back);

  // --- editing in place and selection (DGGanttEditing.cpp)
  DGGanttText* GetCellTextAt(Gdiplus::PointF point);
  // With the text's task (null for a header) and cell (null for a comment
  // or a header).
  DGGanttText* GetCellTextAt(Gdiplus::PointF point, DGGanttTask*& task, DGGanttCell*& cell);
  // Starts editing the text under the point; 0, or the type of a summary
  // task's date cell, which follows its sub-tasks and is not edited.
  int StartEditCell(Gdiplus::PointF point);
  // Takes the edited text back and reads a typed value into the task;
  // false when no text was being edited.
  bool EndEditCell();
  DGGanttText* GetEditingCell() const;
  // Every task and text deselected; without keepEditing the edit mark goes
  // too.
  void ClearSelFlag(bool keepEditing);
  void RemoveSelFlag(unsigned bits, bool children) override;
  // A click in the header selects its column; in the rows the row under
  // it alone, or with toggle flips it.
  void SelectTask(Gdiplus::PointF point, bool toggle);
  void SelectAllTasks();

  // OLE dates (whole days) of the ends of the time scale, inclusive.
  double StartDate = 0;
  double FinishDate = 0;
  // Minutes after midnight at which a working day starts and ends.
  int StartTime = 480;
  int FinishTime = 960;
  int MajorUnit = kMonth;
  int MinorUnit = kDay;
  int MajorCell = 0;
  // How many lower-tier cells the time scale holds.
  int MinorCell = 0;
  // Sunday first.
  std::array<bool, 7> WorkDays = {false, true, true, true, true, true, false};
  // The ID the next new task receives.
  int MaxID = 1;
  float TitleHeight = 48;
  float CellWidth = 22;
  // The start date of every upper-tier and lower-tier cell, the first one
  // the start date; for the hour unit the lower list holds one per day.
  std::vector<double> MajorDates;
  std::vector<double> MinorDates;
  // Format codes (DataFormat) of the date, percent, currency, duration and
  // number cells, in UTF-8.
  std::string DateFormat = "yyyy/M/d";
  std::string PercentFormat = "0.0%";
  std::string CurrencyFormat = "\"$\"#,###0.00";
  std::string DurationFormat = "[dd]\" d.\"";
  std::string NumberFormat = "0";

  std::vector<std::unique_ptr<sColumn>> Columns;
  // In row order.
  std::vector<std::unique_ptr<DGGanttTask>> Tasks;
  std::vector<sLink> Links;

  // Fill and line of the bars, summary bars and milestones.
  ShapeFormat BarFormat;
  // The fill of the completed part of a bar.
  ShapeFormat ProgressFormat;

 private:
  // --- record (DGGanttXml.cpp)
  void ReadScale(const rapidxml::xml_node<>& element);
  void ReadTasks(const rapidxml::xml_node<>& element, unsigned flags);
  void ReadColumns(const rapidxml::xml_node<>& element, unsigned flags);
  void ReadLinks(const rapidxml::xml_node<>& element);

  // --- chart from table data (DGGanttFromTable.cpp)
  struct ImportedTable;
  void KeepColumnsOfTypes(const std::vector<int>& types);
  // The text of the occurrence-th table column of the type.
  void ReadImportedText(DGGanttTask& task, int type, int occurrence, const std::wstring& text, ImportedTable& table);
  // The cell that column fills; null when the task has none.
  static DGGanttCell* ImportedCell(DGGanttTask& task, int type, int occurrence);
  void AddImportedComment(DGGanttTask& task, const std::wstring& text, bool back);
  void FinishImportedTask(size_t index, const ImportedTable& table);
  // Tasks whose imported ID is not positive or an earlier task's get new
  // ones.
  void ReplaceRepeatedIDs();
  void LinkImportedPredecessors(const ImportedTable& table);
  void SetImportedWorkingHours(const ImportedTable& table);

  // --- cell texts (DGGanttSchedule.cpp)
  // The value as the format code shows it.
  static std::wstring FormatValue(double value, const std::string& code, Data_Value_Type type);
  void RefreshStart(DGGanttTask& task);
  void RefreshFinish(DGGanttTask& task);
  void RefreshDuration(DGGanttTask& task);
  void RefreshComplete(DGGanttTask& task);
  // The bar from the task's dates; the completed part of an ordinary task
  // from its progress date.
  void PlaceBar(DGGanttTask& task);
  void PlaceProgress(DGGanttTask& task);
  // Comments follow a bar that moved from oldX or changed its end.
  static void FollowBar(DGGanttTask& task, float oldX, float oldEnd);
  // Writes the number into the first cell of the type, and the shown
  // number through the code into its text when it has one.
  void SetCellNumber(DGGanttTask& task, int type, double value, double shown, const std::string& code);
  // Percent and the completed part from the progress date.
  void SetDoneFromProgress(DGGanttTask& task);
  // After a new finish or duration: the bar, the progress kept inside the
  // task (none for a task of no length), the cells, the back comment, the
  // successors and the summaries.
  void LengthChanged(DGGanttTask& task, float oldX, float oldEnd);
  void TakeDatesOfSubTasks(DGGanttTask& task, const std::vector<DGGanttTask*>& subs);
  void MakeOrdinary(DGGanttTask& task);
  // SetTaskSDate after the checks that need no move.
  bool MoveTaskStart(DGGanttTask& task, double start, bool guard);
  // Moves the direct sub-tasks of a summary by working days.
  void MoveSubTasks(const DGGanttTask& summary, double offset, bool guard);
  void PushSuccessors(DGGanttTask& task, bool guard);
  // SetTaskSDate now, or after the outermost move when moves nest too
  // deep; onlyLater: a push, which a later start makes needless.
  void RequestMove(DGGanttTask& task, double start, bool guard, bool onlyLater);
  // The deferred pushes of the change run; the link index goes.
  void FinishChange();
  void UpdateSummaryOf(DGGanttTask& task);
  // Sums over the ordinary sub-tasks of a summary: durations and done work.
  void SumSubTasks(const std::vector<DGGanttTask*>& subs, double& durations, double& done) const;

  // --- working days (DGGanttDates.cpp)
  // The cells and start dates of one time-scale tier.
  void LayOutTier(int unit, int& cells, std::vector<double>& dates, bool major) const;
  int WorkingDaysPerWeek() const;
  // A walk forward from a date over an amount of working days: the next
  // midnight (or the date itself at midnight) and its weekday, the whole
  // days left to count and the fraction left over.
  struct ForwardWalk {
    double h = 0;
    int d = 0;
    double count = 0;
    float part = 0;
  };
  ForwardWalk StartForwardWalk(double date, double amount) const;
  // Steps h (weekday d) forward until count working days are counted, and
  // with untilWorkingDay on to a working day.
  void WalkForward(double& h, int& d, double count, bool untilWorkingDay) const;
  // A finish as the clock time inside the working hours of its last day.
  double ClockTimeOfFinish(double finish) const;

  // --- rows and columns
  // The ID of a new task: MaxID, then one more.
  int TakeNewID();
  int LowestFreeID() const;
  // The item's Height or Width grows by the amount (shrinks when negative).
  void GrowSize(bool height, float amount);
  void RenumberIDColumn(size_t from);
  void MoveRowsDown(size_t from, float dy);
  // A new default first task of an empty chart, with a cell per column.
  std::unique_ptr<DGGanttTask> MakeFirstTask();
  // The value and text of a cell of a new first task, and of a cell of a
  // new column.
  void FillNewCell(DGGanttTask& task, DGGanttCell& cell);
  void FillInsertedCell(DGGanttTask& task, DGGanttCell& cell);
  static void MoveHeaderX(sColumn& column, float dx);
  void ClearTaskFlags(unsigned bits);
  // The tasks given, or the selected ones for null.
  std::vector<DGGanttTask*> TasksOrSelection(DGGanttTask* task) const;

  // --- links
  // The successors of each task ID over every kind of link.
  using LinkGraph = std::unordered_multimap<int, int>;
  LinkGraph MakeLinkGraph() const;
  // Whether `from` leads over links to `to`, so that a link to → from
  // would close a cycle.
  static bool Reaches(const LinkGraph& graph, int from, int to);
  // Calls visit(DGGanttTask&) for each successor of the task's finish, or
  // each predecessor of its start, in link order, as GetLinkFromTask and
  // GetLinkToTask list them (GanttLinkIndex.h).
  template <class Visit>
  void VisitLinked(int id, bool predecessors, Visit&& visit) const;
  // The latest finish of the task's predecessors moved onto a working day,
  // or `floor` when it has none later.
  double PredecessorLimit(const DGGanttTask& task, double floor) const;

  // --- layout, display and formats
  void FitWidthToColumnsAndScale();
  void SnapToWorkingHours();
  void RetextCells(std::initializer_list<int> types, const std::string& code, bool asDuration);
  // The IDs of the tasks whose links enter the task at its start, joined
  // by ";".
  std::wstring PredecessorText(const DGGanttTask& task) const;
  // The header text of the first column of the type, or the language's
  // text of the id without such a column.
  std::wstring HeaderLabel(int type, unsigned textId) const;
  void CellsToItemProperty(DGItem& shape, DGGanttTask& task);
  bool IsGanttFormatRefused() const;
  // The texts a text format command changes.
  std::vector<DGGanttText*> FormattedTexts() const;

  // --- hit tests and drags
  // Screen pixels in local units at the page's display factor.
  float ScreenPixels(float pixels) const;
  // The shown row strictly around y, with its top.
  DGGanttTask* RowAt(float y, float* rowTop) const;
  int WorkingHoursPerDay() const;
  double DateAtChartX(float x) const;
  // A dragged end or start snapped to the scale's unit and a working day.
  double SnappedEnd(float x) const;
  double SnappedStart(float x) const;

  // --- editing
  // The first text, in the search order, that is wanted, with its task
  // and cell.
  DGGanttText* FindText(const std::function<bool(const DGGanttText&)>& wanted, DGGanttTask** task,
                        DGGanttCell** cell) const;
  DGGanttText* GetEditingCell(DGGanttTask** task, DGGanttCell** cell) const;
  void ReadTypedValue(DGGanttTask& task, DGGanttCell& cell);
  // Applies the change to the shape format of every cell text of the
  // selected tasks; false when none is selected.
  bool FormatSelectedCells(const std::function<void(ShapeFormat&)>& change);

  // The moves of one change (DGGanttSchedule.cpp).
  class MoveScope;
  struct DeferredPush {
    int id = 0;
    double start = 0;
    bool guard = false;
    bool onlyLater = true;
  };
  int m_moveDepth = 0;
  size_t m_moveBudget = 0;
  std::vector<DeferredPush> m_deferredPushes;
  // Tasks by ID and links by the IDs they join (GanttLinkIndex), in use
  // during one change and kept for the next.
  std::unique_ptr<GanttLinkIndex> m_linkIndex;
  bool m_linkIndexActive = false;
  void IndexLinks();
  void StopUsingLinkIndex();
};
