#pragma once
// The table item: a flat, ordered list of rectangular cells in the table's
// own local units (rows and columns exist only as coinciding cell edges),
// which every operation keeps tiling the table's box, passing any change
// of the cells' total size to the item's own resize. The cells carry
// their selection and editing state; the table its statistics traits and
// its two editors.
#include <memory>
#include <utility>
#include <vector>

#include "model/core/DGItem.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableAxis.h"
#include "model/text/InPlaceCells.h"

class TextRichEdit;

class DGTable : public DGItem, public InPlaceCells {
 public:
  DGTable();
  ~DGTable() override;

  const DGTable* ObjToTable() const override { return this; }
  DGTable* ObjToTable() override { return this; }
  // The item part and copies of the other table's cells; nothing when
  // other is no table.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // "Type" = "Table", the item's record, "Traits", then "TableCells" with
  // one "TableCell" per cell in list order (none for a table without
  // cells). Nothing for an element outside a document.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  // "TableCells" adds a cell read from each child element, "Traits" (or
  // the older "Trait") sets the traits; other names are the item's.
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;

  // The statistics rows, as bits of the table's and the cells' traits.
  static constexpr unsigned kStatisticsAverage = 0x10;
  static constexpr unsigned kStatisticsSum = 0x20;
  static constexpr unsigned kStatisticsMinimum = 0x40;
  static constexpr unsigned kStatisticsMaximum = 0x80;

  // The statistics rows the table holds.
  unsigned GetTableTraits() const { return m_traits; }
  void SetTableTraits(unsigned traits) { m_traits = traits; }

  // A new table of rows by columns of default cells in row-major order,
  // its pin at the point: columns share 520 units (at least 50 each),
  // rows are 40 high, texts take the theme's first text style, left and
  // middle aligned. Nothing for less than one row or column.
  void InitTable(Gdiplus::PointF pin, int rows, int columns);

  // The item's transform, with the table's move rounded to whole units
  // so that its cell lines fall on whole units.
  void UpdateTransform() override;
  // Size messages scale the cells of a table inside a group to its size,
  // turns mark the cell pictures stale; nothing in the connectors' pass.
  void ProcessEvents(DGMessage_Type msg, int flags) override;
  // Scales every cell by the factors, and its fonts by the smaller one.
  void ScaleWidthText(float sx, float sy);
  // Within 12 screen pixels of the table's box at any zoom.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // The format goes to the selected cells, or to every cell when none is.
  void SetTextFormat(const TextFormat& format, unsigned mask, bool force) override;

  // The cells in list order, owned by the table.
  const std::vector<std::unique_ptr<DGTableCell>>& GetCellList() const { return m_cells; }
  // Appends the cell, which now belongs to the table.
  void AddCell(std::unique_ptr<DGTableCell> cell);
  // Inserts the cell before the list position (at the end past it).
  void InserCell(int position, std::unique_ptr<DGTableCell> cell);
  void ClearCells() { m_cells.clear(); }
  // Null outside the list.
  DGTableCell* GetCellAt(int index) const override;
  // -1 for null or a cell of another table.
  int GetCellIndex(const DGTableCell* cell) const;
  // Rows are counted down the first column and columns along the first
  // row, so a merged cell counts once.
  int GetRowsCount() const;
  int GetColsCount() const;
  // The widths along the top row and the heights down the left column.
  float ScanTableWidth() const;
  float ScanTableHeight() const;
  static constexpr float GetMinCellWidth() { return 25; }
  static constexpr float GetMinCellHeight() { return 40; }
  bool IsTableTrait(unsigned bits) const { return (m_traits & bits) != 0; }
  // Whether some cell carries one of the bits.
  bool IsExistTrait(unsigned bits) const;
  // The selected cells in list order, with the edited one unless only
  // selected ones are asked for.
  void GetSelectedCells(std::vector<DGTableCell*>& cells, bool onlySelected) const;
  // The cells that are selected or being edited.
  int GetSelectedCellNum() const;
  // The indexes of the selected cells in list order, and of the cell being
  // edited (-1 when none).
  void GetSelectIndexs(std::vector<int>& selected, int& editing) const;
  // Selects exactly the cells at the indexes; indexes outside the list are
  // ignored. The editing cell is left to the editing session.
  void SelectIndexCells(const std::vector<int>& selected);

  // The editor in which the edited cell's text is typed in place, and the
  // work editor that measures, joins and rewrites cell texts unseen; each
  // made when first asked for, so that tables only read or drawn carry
  // none.
  TextRichEdit& GetEditor() override;
  TextRichEdit& GetWorkEditor();

  // --- rows and columns (DGTableLines.cpp) ---
  // The columns from left to right, one per distinct right edge, each the
  // box of the narrowest cell ending there (and that cell when cells is
  // given). bySelection with two or more selected cells walks only their
  // span, otherwise the whole width.
  void GetDiffRightCellPos(std::vector<Gdiplus::RectF>& boxes, std::vector<DGTableCell*>* cells,
                           bool bySelection) const;
  // The rows from top to bottom, in the same way.
  void GetDiffBottomCellPos(std::vector<Gdiplus::RectF>& boxes, std::vector<DGTableCell*>* cells,
                            bool bySelection) const;
  // The least width the table can shrink to: 25 per column, 12.5 for a
  // column whose narrowest cell also spans another row's line.
  float GetTableMinWidth() const;

  // --- fitting cells (DGTableFit.cpp) ---
  // Fits the cell's height to its text and its expected height; the
  // change of the table's height.
  float CellAutoSuite(DGTableCell* cell);
  // Gives the cell the width, measures its text again and fits its height;
  // the change of the table's height.
  float SizeCellWidth(DGTableCell* cell, float width);
  // Moves the line under the cell by dy (never into a crossing cell's
  // fitted height); the dy applied.
  float ExtendCellV(DGTableCell* cell, float dy);
  // Moves the line right of the cell by dx (no crossing cell below 25);
  // the dx applied and the change of the table's height.
  Gdiplus::SizeF ExtendCellH(DGTableCell* cell, float dx);
  // Changes every column by the width minus the first cell's width; false,
  // changing nothing, while cells are selected or edited.
  bool SizeCellWidth(float width);
  // Whether the selected cells (all cells when none is) share one width
  // (height) within half a unit, which value receives.
  bool IsSameWidth(float& value) const;
  bool IsSameHeight(float& value) const;

  // --- border drags (DGTableBorders.cpp) ---
  // Drags the row border at the local y by dy: an inner border moves
  // between its rows, the bottom or top border resizes the table.
  bool SizeRowCell(float y, float dy);
  // Drags the column border at the local x by dx in the same way.
  bool SizeColCell(float x, float dx);
  // --- sizes typed for the selected cells (DGTableTypedSize.cpp) ---
  // Gives each column of the selected cells (of a lone selected cell, of
  // the whole table without a selection) the width, or each row the
  // height (see DGTableTypedSize.cpp); false when nothing changed: a
  // size below 1 or not finite, a table without cells, sizes already so.
  bool SizeSelectedColumns(float width);
  bool SizeSelectedRows(float height);
  // --- even rows and columns (DGTableDistribute.cpp) ---
  // Evens out the selected columns (every column without a selection);
  // the common width, -1 for fewer than two columns.
  float DistributeCols();
  // Evens out the selected rows, raised to what the cells' texts need; the
  // table grows by what the rows grew so that the cells still tile it.
  // The common height, -1 for fewer than two rows.
  float DistributeRows();

  // --- resizing (DGTableScale.cpp) ---
  // Widths grow in proportion and shrink column by column down to each
  // column's least width; heights likewise down to each row's text; the
  // texts are then fitted again and the item resized by what resulted. A
  // table without cells or without a size is left as it is.
  void ScaleOffset(float dx, float dy, unsigned anchor) override;

  // Sets each statistics bit of the traits that some cell carries and
  // clears the others; other bits are kept.
  void CheckStatistics();
  // The union of the selected cells' common spans along the axis, as start
  // and length: for a block of whole cells, the block's extent.
  std::pair<float, float> SelectionSpan(TableAxis axis) const;

  // --- hit testing and selecting cells (DGTableSelection.cpp) ---
  // What the point on the page is over, for the select tool.
  enum OpeState : unsigned {
    kOpeOutside = 1,
    kOpeRowBandLeft = 55,
    kOpeRowBandRight = 56,
    kOpeColumnBandTop = 57,
    kOpeColumnBandBottom = 58,
    kOpeSelectCell = 59,
    kOpeRowBorder = 60,
    kOpeColumnBorder = 61,
    kOpeFrame = 62,
    kOpeEditText = 63,
  };
  // Movement limits meaning none.
  static constexpr float kNoUpperLimit = 3.4e38f;
  static constexpr float kNoLowerLimit = -1.17e38f;
  unsigned GetTableOpeState(Gdiplus::PointF point) const;
  // The local position of the row (column) border under the page point,
  // and in lower and upper how far it may move from there.
  float GetSizeCellPos(Gdiplus::PointF point, float& lower, float& upper, bool rowBorder) const;
  // The first cell in list order holding the page point; null if none.
  DGTableCell* GetCellAt(Gdiplus::PointF point) const;
  // Ends the edit and selects the cells crossing the page line.
  void SelectRow(float y);
  void SelectCol(float x);
  // Ends the edit and selects the cells holding the page point.
  void SelectCell(Gdiplus::PointF point);
  // Selects the cells overlapping the rectangle (its corner on the page
  // with convert, else local); a click into the edited cell keeps the edit.
  void SelectCells(Gdiplus::RectF rect, bool convert);
  // The rubber band's selection on the page; whether it changed.
  bool SelectCellsDiff(Gdiplus::RectF rect);
  // Clears the selection (and the editing bit unless onlySelected),
  // leaving the edit to its owner.
  void ClearSelFlag(bool onlySelected);
  // A deselected table ends its edit and selects no cell.
  void RemoveSelFlag(unsigned bits, bool children) override;

  // --- keyboard (DGTableNavigation.cpp) ---
  // Directions of ExpandSelection.
  enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
  // Grows or shrinks the selection by a row or column towards the
  // direction, about the anchor where it began; false without anchor or
  // selection.
  bool ExpandSelection(int direction, DGTableCell* anchor);
  // The cell Tab and the arrows lead to from the edited cell, along its
  // row (or column), wrapping to the next or previous one; the edited
  // cell itself at the table's end.
  DGTableCell* GetNextCell(bool backward, bool alongRow) const;
  // The next cell to the right, else the first of the next row.
  DGTableCell* GetNextCell() const;

  // --- editing cells (DGTableEditing.cpp) ---
  // Ends any edit and edits the cell (nothing for null); no cell stays
  // selected.
  void StartEditCell(DGTableCell* cell);
  // Edits the cell under the page point with the caret at the click.
  DGTableCell* StartEditCell(Gdiplus::PointF point);
  // Edits the cell at the list position; -1 the first selected cell with
  // its text replaced by what is typed next (the first cell without one).
  void StartEditCell(int index) override;
  // Fits the edited cell to its text, takes the text back from the editor,
  // which is left empty, and resizes the table by what the cell grew;
  // false when no cell was being edited.
  bool EndEditCell();
  bool IsEditing() const { return GetEditingCell() != nullptr; }
  DGTableCell* GetEditingCell() const override;
  int GetEditingCellIndex() const override { return GetCellIndex(GetEditingCell()); }
  // An editor change, passed to the edited cell.
  void OnCellChangeRichEdit() override;
  // The table edits its cells in place: the view and the text-editing
  // step reach them through this.
  InPlaceCells* GetInPlaceCells() override { return this; }
  // Empties the selected cells and edits the first of them; false while
  // editing or without a selection.
  bool DeleteCellText();
  // Restores a selection saved with GetSelectIndexs, with its edited cell.
  void SelectIndexCells(const std::vector<int>& selected, int editing);
  // The selected cells and the edited one as an undo step keeps them.
  std::unique_ptr<SubSelection> SaveSubSelection() const override;
  // The cell edited when the step was made is one of its targets: it is
  // selected again when another edit or none runs now.
  void RestoreSubSelection(const SubSelection& saved) override;

  // --- rows and columns (DGTableInsert.cpp, DGTableDelete.cpp) ---
  // Rows of the selection's height above or below it (of the first or
  // last row without a selection), left selected; a cell spanning the
  // line grows instead of getting a new cell beside it. Nothing changes
  // when the table would pass GetMostCells.
  void InsertRow(bool below);
  // Columns of the selection's width, left or right of it, in the same way.
  void InsertCol(bool right);
  // Whether deleting the selection's rows (columns) would remove every
  // cell; true without a selection.
  bool IsDeleteAllCells(bool rows) const;
  // Deletes the rows (columns) of the selection, the cells crossing them
  // losing their part in them; true only when no cell is left.
  bool DeleteRow();
  bool DeleteCol();

  // --- merging and splitting (DGTableMerge.cpp) ---
  // Whether two or more cells are selected and together fill their
  // bounding box.
  bool CanBeMerged() const;
  // The first selected cell takes the selection's bounding box and the
  // texts of the others joined after its own; the others go. False for
  // fewer than two selected cells.
  bool MergeCells();
  // The most cells a table holds; a split that would pass it is refused.
  static constexpr size_t GetMostCells() { return 10000; }
  // Cuts every selected cell into rows by columns of equal pieces, all
  // left selected, widening pieces narrower than 25. False, changing
  // nothing, for counts below 1, without a selection or when the table
  // would pass GetMostCells.
  bool SplitCells(int rows, int columns);

  // --- alignment, borders and margins (DGTableBorderFormat.cpp) ---
  // The border mask of the table-wide commands; the cell border bits
  // (DGTableCell::kBorderTop ...) name the outer sides and diagonals.
  static constexpr unsigned kInnerVertical = 0x40;
  static constexpr unsigned kInnerHorizontal = 0x80;
  static constexpr unsigned kEveryCellFrame = 0x100;
  // The alignment of the selected cells (every cell without a selection);
  // the edited cell's editor follows at once.
  void SetTextAlignH(int align);
  void SetTextAlignV(int align);
  // The alignment the selected cells (every cell without a selection)
  // share; false when they differ, value then being the first one's.
  bool GetTextAlignH(int& align) const;
  bool GetTextAlignV(int& align) const;
  // With a selection the mask's bits set (or clear) in each selected
  // cell's border word, 0 emptying it and kEveryCellFrame standing for
  // the frame; without one the mask names outer sides, inner lines and
  // diagonals of the whole table.
  void SetBorders(unsigned mask, bool clear);
  // The mask SetBorders would have to set to give what the selection (the
  // table) shows.
  unsigned GetBorders() const;
  // Which inner lines the table has (kInnerVertical, kInnerHorizontal);
  // 0 while cells are selected.
  unsigned InsideBorders() const;
  // The margins of the selected cells, else of every cell.
  void SetMargins(const DGMargins& margins);

  // --- formats for commands, themes and undo (DGTableFormats.cpp) ---
  void ApplyTheme(const Theme& theme) override;
  void ApplyThemeColor(const ThemeColor& colors) override;
  void ApplyThemeEffect(const ThemeEffect& effect, const ThemeColor& colors) override;
  void ApplyThemeText(const ThemeText& text) override;
  // The first selected cell's format, else the first cell's; null without
  // cells.
  TextFormat* GetTextFormat() override;
  // Whole formats (codes 6 and 7) go to the table and the selected cells
  // (every cell without a selection), the parts to the part's command.
  void SetFormat(const ShapeFormat& format, unsigned code) override;
  // The selected cells' lines (fills), else the table's and every cell's.
  void SetLineFormat(const LineFormat& format, unsigned code) override;
  void SetFillFormat(const Paint& paint, unsigned code) override;
  // The item's record, then one per selected cell (per cell without a
  // selection) in list order.
  void GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) override;
  void SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) override;
  // One record per selected or edited cell (per cell without either), the
  // edited one with the editor's text.
  void GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned code) override;
  void SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned mask,
                         int& index) override;

  // --- texts and statistics (DGTableTexts.cpp) ---
  // Every match in every cell's text, case-sensitive, replaced; cells
  // without a match keep their text untouched.
  void ReplaceTextStr(std::wstring find, std::wstring replace) override;
  // Adds (or with remove only removes) the statistics row of the kind
  // below the table, replacing one that exists: per column of the first
  // row the average, sum, minimum or maximum of the numbers its cells'
  // texts begin with, printed with three decimals whatever the locale.
  // False when removing a row that does not exist, or when removing the
  // existing row would remove every cell.
  bool Statistics(unsigned kind, bool remove);

  // --- the grid for exporters (DGTableLines.cpp) ---
  // The distinct right and bottom cell edges, ascending.
  void GetColsAndRows(std::vector<float>& xs, std::vector<float>& ys) const;
  // The cells crossing the line y, left to right.
  void GetRowCells(std::vector<DGTableCell*>& cells, float y) const;

  // The point keyboard moves between cells start from, in local units.
  Gdiplus::PointF GetNavPoint() const { return m_navPoint; }
  void SetNavPoint(Gdiplus::PointF point) { m_navPoint = point; }
  // The item's own resize by the change of the cells' height, with the top
  // edge kept; asOperation makes it one operation of the assistant, whose
  // open step (if any) records it.
  void FollowCellsHeight(float dh, bool asOperation);

  // --- drawing (DGTableDraw.cpp) ---
  // The shadow, then every cell's fill and after all of them every cell's
  // borders, so that no fill covers a neighbour's border; the items-only
  // pass draws the cells without shadow or borders. Nothing when the
  // table is hidden or on no page.
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The overlay of a selected table: its selected cells highlighted (not
  // during a live preview) and the dashed grid of all cells.
  void DrawSelected(Gdiplus::Graphics& g, unsigned flags);

 private:
  // The page point in the table's own units, and a page distance of
  // pixels on the screen.
  Gdiplus::PointF LocalPoint(Gdiplus::PointF point) const;
  float Pixels(float count) const;
  // The first cell in list order holding the local point.
  DGTableCell* CellAtLocal(Gdiplus::PointF local) const;
  // Selects exactly the cells for which the test holds.
  template <class Test>
  void SelectWhere(Test test) {
    for (const auto& cell : m_cells) cell->SetSelected(test(cell->GetRect()));
  }

  // The walk behind the column and row lists.
  void GetLines(TableAxis axis, std::vector<Gdiplus::RectF>& boxes, std::vector<DGTableCell*>* cells,
                bool bySelection) const;
  // The item's own resize with a cell-made size change.
  void ResizeItem(float dw, float dh, unsigned anchor) { DGItem::ScaleOffset(dw, dh, anchor); }
  // Each cell edge along the axis that lay within half a unit of an old
  // line moves to the new line of the same position; a near edge keeps
  // the cell's far edge.
  void MoveLines(TableAxis axis, const std::vector<float>& oldLines, const std::vector<float>& newLines);
  // The line moves of SizeRowCell and SizeColCell at the table's inner,
  // far and near border.
  void DragInnerRow(float y, float dy);
  void DragBottomRow(float dy);
  void DragTopRow(float y, float dy);
  void DragInnerColumn(float x, float dx);
  void DragRightColumn(float dx);
  void DragLeftColumn(float x, float dx);
  // The cells whose far (near) edge along the axis lies on the line and
  // whose other edge does not.
  std::vector<DGTableCell*> CellsEndingAt(TableAxis axis, float line) const;
  std::vector<DGTableCell*> CellsStartingAt(TableAxis axis, float line) const;
  // The sum of SizeCellWidth at each cell's own width.
  float MeasureAgain(const std::vector<DGTableCell*>& cells);
  // The new far edges of a width shrink to target, and of a height shrink.
  std::vector<float> ShrinkColumns(const std::vector<Gdiplus::RectF>& columns, float target) const;
  std::vector<float> ShrinkRows(const std::vector<Gdiplus::RectF>& rows, const std::vector<DGTableCell*>& rowCells,
                                float target);
  // Every cell edge along the axis multiplied by the ratio (and, for rows,
  // the expected heights set to the new heights).
  void ScaleLines(TableAxis axis, float ratio);
  // The cells' share of a resize; the change of the width (height) that
  // resulted.
  float ScaleWidthBy(float dx);
  float ScaleHeightBy(float dy);

  // Inserts rows (columns) along the axis: the shared walk of InsertRow
  // and InsertCol, the new cells' places in the list and the cells
  // across the line that grow instead.
  void InsertLines(TableAxis axis, bool after);
  // The place for a new column cell in the list.
  size_t ColumnCellPosition(const DGTableCell& cell, bool right) const;
  // The span the deletion along the axis removes, as lo and hi.
  std::pair<float, float> DeleteSpan(TableAxis axis) const;
  bool DeleteLines(TableAxis axis);
  // The selected cells (with the edited one), or every cell when none is.
  std::vector<DGTableCell*> TargetCells() const;
  // The cells whose columns (rows) a typed size goes to.
  std::vector<DGTableCell*> TypedSizeCells(bool columns) const;
  // The cells spanning exactly the row of the box.
  std::vector<DGTableCell*> CellsOfRow(const Gdiplus::RectF& line) const;
  // Removes and deletes the cells.
  void RemoveCells(const std::vector<DGTableCell*>& cells);

  // The older "Trait" element: its number, or the item's reading of an
  // empty one.
  void ParseOldTrait(const rapidxml::xml_node<>& element, unsigned flags);

  unsigned m_traits = 0;
  Gdiplus::PointF m_navPoint{0, 0};
  std::vector<std::unique_ptr<DGTableCell>> m_cells;
  std::unique_ptr<TextRichEdit> m_editor;
  std::unique_ptr<TextRichEdit> m_workEditor;
};
