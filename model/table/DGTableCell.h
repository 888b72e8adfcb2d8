#pragma once
// One cell of a table: a text cell whose owner is a table, drawn with the
// border edges its bits choose instead of a whole frame, with inner
// margins, trait bits and the height its row is meant to have, measured
// and edited through its table's own editors.
#include <memory>

#include "model/table/DGMargins.h"
#include "model/text/DGTextCell.h"

class DGTable;

class DGTableCell : public DGTextCell {
 public:
  // The state bits under the names the table uses.
  static constexpr unsigned kSelected = kStateSelected;
  static constexpr unsigned kEditing = kStateEditing;
  static constexpr unsigned kStale = kStateDirty;
  // Border edges.
  static constexpr unsigned kBorderTop = 0x1;
  static constexpr unsigned kBorderLeft = 0x2;
  static constexpr unsigned kBorderBottom = 0x4;
  static constexpr unsigned kBorderRight = 0x8;
  static constexpr unsigned kBorderDown = 0x10;  // top left to bottom right
  static constexpr unsigned kBorderUp = 0x20;    // top right to bottom left
  static constexpr unsigned kBorderFrame = 0xF;
  // The format change mask bit that asks for no resizing of the table.
  static constexpr unsigned kKeepSize = 0x1;

  // A text cell's white fill and grey border, on all four edges; stale, so
  // that its first drawing records it.
  DGTableCell();
  explicit DGTableCell(const Gdiplus::RectF& rect);
  DGTableCell(const DGTableCell&) = delete;
  DGTableCell& operator=(const DGTableCell&) = delete;

  // The text cell's copy, with the borders, traits, expected height and
  // margins; the copy belongs to no table.
  void Assign(const DGTableCell& other);

  // A "TableCell" element whatever the name: the box, "Borders",
  // "Traits", "ExpectHeight", "MinHeight" (the text height), "Margins",
  // "Text", then the shape and text formats.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags, const char* name) override;
  // The text cell's reading plus the table cell's own children, each only
  // when present and not empty; false only without an element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags) override;

  // --- measures (DGTableCellMeasure.cpp); without a table a cell
  // measures 0 and fits nothing
  // Room for the margins beside 25 units, and above and below the text
  // (one line in the cell's format when no height was measured).
  Gdiplus::SizeF GetMinSize();
  // The margins and one line in the cell's format.
  float GetNoTextMinHeight();
  // Gives the cell the width and the height its text needs at that width,
  // in height (the cell's height when it cannot be measured); false when
  // the text is empty, which leaves the minimum height.
  bool SizeCellWidth(float width, float& height);
  // Whether a point relative to the cell's top left corner lies inside the
  // margins.
  bool ContainPoint(Gdiplus::PointF point) const;
  // The editor's box over the text inside the margins, 4 pixels wider,
  // placed by the vertical alignment; moved with the table when global.
  CRect GetRichEditRect(bool global) override;
  // The height of the text of the table's editor (or work editor) laid
  // out at the width (0: the screen's width); one line when it is empty.
  int GetTotalHeightOnAllLines(int width, bool work) override;
  // The table's editors instead of the shared ones.
  TextRichEdit& GetRichEditCtrl() override;
  TextRichEdit* GetRichEdit(bool work) override;

  // --- text changes that resize the table (DGTableCellEdit.cpp); as a
  // text cell's without a table
  // Stores the text and lets the table fit the cell to it, as one step of
  // the table's resize.
  void SetCellRtf2(const std::wstring& rtf);
  // Brings the table's navigation point into the cell, then edits as a
  // text cell does in the table's editor.
  void StartCellEdit(bool show) override;
  // The typed text's height is fitted by the table, which grows or
  // shrinks below the cell.
  void OnCellChangeRichEdit() override;
  // Outside editing the table fits the cell to the new format unless mask
  // bit 0x1 asks for no resizing; an editor left empty takes the format
  // for what is typed next.
  void SetCellTextFormat(const TextFormat& format, unsigned mask) override;
  // Nothing without a table; the table fits the cell to the text.
  void SetPlainText(const std::wstring& text) override;
  // While editing, the table's editor onto the cell's text, in client
  // pixels.
  void UpdateRichEditPos();
  // The horizontal alignment, taken by the editor at once while editing.
  void SetHorizontalAlign(int align);

  // A selected cell with the box that continues this one: its borders,
  // traits, margins, fill, line, quick style and text format, no text,
  // the box's height as its expected height.
  std::unique_ptr<DGTableCell> NewCellLike(const Gdiplus::RectF& box);
  // The table's editing of this cell.
  void CellStartEdit() override;
  void CellEndEdit() override;

  // The owner, and the table when the owner is one.
  void SetParent(DGItem* owner) override;
  DGTable* GetTable() const { return m_table; }
  unsigned GetCellBorders() const { return m_borders; }
  void SetCellBorders(unsigned borders) { m_borders = borders; }
  unsigned GetTraits() const { return m_traits; }
  void SetTraits(unsigned traits) { m_traits = traits; }
  float GetExpectHeight() const { return m_expectHeight; }
  void SetExpectHeight(float height) { m_expectHeight = height; }
  const DGMargins& GetMargins() const { return m_margins; }
  void SetMargins(const DGMargins& margins) { m_margins = margins; }

 protected:
  // The height of one line in the cell's text format.
  int GetDefaultLineHeight();
  int EditStartEvent() const override { return 7; }
  float EditorZoom() const override { return 0.98f; }
  // Each edge or diagonal whose bit is set.
  void StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::PointF (&corners)[4],
                    bool upright) override;

 private:
  // The cell's box less its margins.
  Gdiplus::RectF InnerRect() const;

  unsigned m_borders = kBorderFrame;
  unsigned m_traits = 0;
  float m_expectHeight = 0;
  DGMargins m_margins{3, 5, 3, 5};
  DGTable* m_table = nullptr;
};
