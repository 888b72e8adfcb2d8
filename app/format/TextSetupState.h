#pragma once
// What the text format sheet edits, apart from any window: the working text
// format, the change mask of the fields changed since the last apply, the
// six texts of the Text Block page as the page keeps them, and the target
// the format goes to. Every page handler is one member here, so the
// sheet's rules (rows, units, the leading number of a typed text) test
// headless. Typed numbers are clamped to sane ranges, so a huge or odd
// text never stores an overflowed or non-finite value.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/render/TextFormat.h"

class DGItem;
class DGTableCell;
class DGText;
class DGView;
class ThemeColor;
class ThemeText;

class TextSetupState {
 public:
  // The entries of the Font page's size list.
  static constexpr std::array<int, 20> kSizeEntries{4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                                                    16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  // The row shown when no entry begins with the size's text ("10").
  static constexpr int kDefaultSizeEntry = 6;
  // The line spacing list's row that lets the user type the spacing.
  static constexpr int kOtherSpacingRow = 3;

  // The Text Block page's edit texts.
  struct BlockTexts {
    std::wstring leftIndent;
    std::wstring firstIndent;
    std::wstring rightIndent;
    std::wstring spaceBefore;
    std::wstring spaceAfter;
    std::wstring lineSpacing;
  };

  // Item mode: a table's edited cell, else the item's own text format (the
  // default when it has none).
  TextSetupState(DGItem& item, DGView* view);
  // Text mode: the block's own format.
  TextSetupState(DGText& text, DGView* view);
  // Bare-format mode: the caller's format takes the working one at apply.
  explicit TextSetupState(TextFormat& external);
  // Theme-font mode: the working format is the font set's default style in
  // the theme's colours; at apply the set takes it, is named after its
  // face and goes to `define`, which keeps it among the program's sets.
  using DefineFontSet = std::function<void(const ThemeText&)>;
  TextSetupState(ThemeText& fontSet, const ThemeColor& colors, DefineFontSet define);

  TextFormat& Working() { return m_working; }
  const TextFormat& Working() const { return m_working; }
  unsigned GetMask() const { return m_mask; }
  void ClearMask() { m_mask = 0; }

  DGItem* GetItem() const { return m_item; }
  DGText* GetText() const { return m_text; }
  DGTableCell* GetEditingCell() const { return m_cell; }
  TextFormat* GetExternal() const { return m_external; }
  ThemeText* GetFontSet() const { return m_fontSet; }
  const DefineFontSet& GetDefineFontSet() const { return m_defineFontSet; }
  DGView* GetView() const { return m_view; }

  // Font page.
  // The row of the style list: 2 for italic, plus 1 for bold (700).
  int StyleRow() const;
  // The size list's row for the working size: the first entry whose text
  // begins with the size's text.
  int SizeEntry() const;
  // False (nothing changes) for an empty face or one no installed font has.
  bool SetFace(const std::wstring& face);
  // A whole number of points from 1 to 1638; anything else is refused.
  bool SetSizeText(const std::wstring& text);
  // Rows 0 to 3: regular, bold, italic, bold italic; others are refused.
  bool SetStyleRow(int row);
  void SetUnderline(bool on);
  void SetStrikeout(bool on);
  void ToggleSuperscript();
  void ToggleSubscript();
  void SetColor(const DGColor& color);

  // Text Block page.
  // Rows 0 to 2, or -1 when the format holds another value.
  int HAlignRow() const;
  int VAlignRow() const;
  int LineSpacingRow() const;
  bool SetHAlignRow(int row);
  bool SetVAlignRow(int row);
  // Single, one and a half, double: the spacing and the page's text set;
  // the other row only lets the spacing be typed.
  void SetLineSpacingRow(int row);
  // The texts as the format gives them, as the page shows them at opening.
  void LoadBlockTexts();
  const BlockTexts& Texts() const { return m_texts; }
  // The page's copy taken from what its edits show.
  void SetTexts(const BlockTexts& texts) { m_texts = texts; }
  // The edit handlers: each reads the text's leading number, stores it in
  // the format's unit and keeps the reformatted text.
  void ReadLineSpacing(const std::wstring& text);
  void ReadSpaceBefore(const std::wstring& text);
  void ReadSpaceAfter(const std::wstring& text);
  void ReadRightIndent(const std::wstring& text);
  void ReadIndents(const std::wstring& left, const std::wstring& first);

 private:
  // A number of lines typed into the field in units of which that many
  // make a line; the page keeps the reformatted text.
  static void ReadLines(const std::wstring& text, int32_t perLine, int32_t& field, std::wstring& kept);

  TextFormat m_working;
  unsigned m_mask = 0;
  BlockTexts m_texts;
  DGItem* m_item = nullptr;
  DGText* m_text = nullptr;
  DGTableCell* m_cell = nullptr;
  TextFormat* m_external = nullptr;
  ThemeText* m_fontSet = nullptr;
  DefineFontSet m_defineFontSet;
  DGView* m_view = nullptr;
};
