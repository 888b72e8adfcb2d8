#pragma once
// One cell of a table: a text cell whose owner is a table, drawn with the
// border edges its bits choose instead of a whole frame, with inner
// margins, trait bits and the height its row is meant to have. Sizing and
// the table's own editors arrive with the table's editing.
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
  // Each edge or diagonal whose bit is set.
  void StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::PointF (&corners)[4],
                    bool upright) override;

 private:
  unsigned m_borders = kBorderFrame;
  unsigned m_traits = 0;
  float m_expectHeight = 0;
  DGMargins m_margins{3, 5, 3, 5};
  DGTable* m_table = nullptr;
};
