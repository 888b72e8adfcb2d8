#pragma once
// One cell of the shape-sheet grid: fixed text (a title, a heading, a label,
// a row name, a number or flag kept outside the formula cells) or a formula
// cell of the item, read each time it is shown so that a recalculation needs
// no rebuild.
#include <string>
#include <string_view>

class FValue;
class SheetRow;

enum class SheetItemType : int {
  kNone = 0,
  kTitle = 1,
  kHeading = 2,
  kLabel = 3,
  kRowName = 4,
  kFormula = 5,
  kTextValue = 6,
};

class SheetItem {
 public:
  SheetItem() = default;
  SheetItem(SheetRow* row, SheetItemType type, int valueKind = 0);

  SheetRow* GetParent() const { return m_row; }
  void SetParent(SheetRow* row) { m_row = row; }
  SheetItemType GetType() const { return m_type; }
  int GetValueKind() const { return m_valueKind; }
  int GetWidth() const { return m_width; }
  void SetWidth(int width) { m_width = width; }
  FValue* GetCell() const { return m_cell; }
  void SetCell(FValue* cell) { m_cell = cell; }
  std::wstring_view GetText() const { return m_fixedText ? std::wstring_view(m_fixedText) : m_text; }
  void SetValueString(std::wstring text) {
    m_text = std::move(text);
    m_fixedText = nullptr;
  }
  // A text that lives as long as the program (a literal): the grid's titles,
  // headings and labels, kept without a copy.
  void SetFixedText(const wchar_t* text) { m_fixedText = text; }

  // Row names, formula cells and text values take typed text.
  bool IsEditable() const;
  // What the grid shows: a row name with its section's reference prefix, a
  // formula cell's formula (or value text), "No Formula" when both are empty.
  std::wstring GetDisplayString(bool showFormulas) const;
  // What an edit box starts with: a row name without its prefix.
  std::wstring GetEditString(bool showFormulas) const;

 private:
  // The reference prefix of the row names of the owning block ("Prop." ...),
  // empty where the block has no named rows.
  const wchar_t* RowNamePrefix() const;

  SheetRow* m_row = nullptr;
  int m_width = -1;
  FValue* m_cell = nullptr;
  SheetItemType m_type = SheetItemType::kNone;
  int m_valueKind = 0;
  std::wstring m_text;
  const wchar_t* m_fixedText = nullptr;
};
