// Format commands, themes and their undo records on a table: the table
// passes them to its selected cells, or to every cell when none is, and
// keeps the item's own format for the parts it draws itself.
#include <memory>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/render/Theme.h"
#include "model/table/DGTable.h"
#include "model/text/edit/TextRichEdit.h"

using Lock = DGProtectionSheetU;

namespace {

// The codes of whole formats (a quick style), and the ranges of the
// effect, line and fill parts.
constexpr unsigned kWholeFormat = 6;
constexpr unsigned kWholeFormatLocked = 7;
constexpr unsigned kFirstEffectCode = 10;
constexpr unsigned kFirstLineCode = 100;
constexpr unsigned kFirstFillCode = 200;
constexpr unsigned kLastFillCode = 299;
// SetCellTextFormat option: the change comes from a theme.
constexpr unsigned kFromTheme = 0x2;
// Quick styles whose text style is the second one.
constexpr int kNoQuickStyle = 0;
constexpr int kPlainQuickStyle = 23;
constexpr int kPlainTextQuickStyle = 2;

// The text style a theme gives the cells: none (-1) for a negative
// quick-style word, else the style before the quick style's.
int CellTextStyle(const ShapeFormat& format) {
  if (format.GetQuickMask() < 0) return -1;
  int quick = format.GetQuickIndex();
  if (quick == kNoQuickStyle || quick == kPlainQuickStyle) quick = kPlainTextQuickStyle;
  return quick - 1;
}

// A theme colour re-derived with another tint, shade or value must reach
// the cell even where its own mask protects its colour.
bool IsRederivedThemeColor(const DGColor& before, const DGColor& after) {
  return before.ColorIndex() != 0 && after.ColorIndex() == before.ColorIndex() &&
         (after.GetTintCode() != before.GetTintCode() || after.ToColor() != before.ToColor());
}

bool IsThemeLocked(const DGItem& item) { return item.IsLockFlag(Lock::kLockFormat | Lock::kLockFromTheme); }

}  // namespace

void DGTable::ApplyTheme(const Theme& theme) {
  if (IsThemeLocked(*this)) return;
  DGItem::ApplyTheme(theme);
  const ThemeColor& colors = theme.GetThemeColor();
  const int style = CellTextStyle(GetFormat());
  for (const auto& cell : m_cells) {
    const DGColor before = cell->GetCellTextFormat().m_color;
    TextFormat format = cell->GetCellTextFormat();
    if (style >= 0) theme.GetThemeText().ApplyTextFmt(format, colors, style);
    colors.ReplaceColor(format.m_color);
    unsigned mask = TextFormat::ExtractSetFlag(cell->GetCellTextFormat().GetFormatMask());
    if (IsRederivedThemeColor(before, format.m_color)) mask |= TextFormat::kChangeColor;
    cell->SetCellTextFormat(format, mask | kFromTheme);
    theme.GetThemeEffect().ApplyShapeFmt(cell->GetCellFormat(), colors);
    colors.ApplyShapeFmt(cell->GetCellFormat());
    cell->SetDirty();
  }
}

void DGTable::ApplyThemeColor(const ThemeColor& colors) {
  if (IsThemeLocked(*this)) return;
  DGItem::ApplyThemeColor(colors);
  for (const auto& cell : m_cells) {
    colors.ApplyShapeFmt(cell->GetCellFormat());
    cell->SetDirty();
  }
}

void DGTable::ApplyThemeEffect(const ThemeEffect& effect, const ThemeColor& colors) {
  if (IsThemeLocked(*this)) return;
  DGItem::ApplyThemeEffect(effect, colors);
  for (const auto& cell : m_cells) effect.ApplyShapeFmt(cell->GetCellFormat(), colors);
}

void DGTable::ApplyThemeText(const ThemeText& text) {
  if (IsThemeLocked(*this)) return;
  const DGPage* page = GetPage();
  const DGDocument* document = page ? page->GetDocument() : nullptr;
  for (const auto& cell : m_cells) {
    TextFormat& format = cell->GetCellTextFormat();
    if (document) text.ApplyTextFmt(format, document->GetTheme().GetThemeColor(), 0);
    // The text set never changes the colour.
    const unsigned mask = TextFormat::ExtractSetFlag(format.GetFormatMask()) & ~TextFormat::kChangeColor;
    const TextFormat own = format;
    cell->SetCellTextFormat(own, mask | kFromTheme);
  }
}

TextFormat* DGTable::GetTextFormat() {
  std::vector<DGTableCell*> cells = TargetCells();
  return cells.empty() ? nullptr : &cells.front()->GetCellTextFormat();
}

void DGTable::SetFormat(const ShapeFormat& format, unsigned code) {
  if (IsLockFlag(Lock::kLockFormat) || (IsLockFlag(Lock::kLockGrpFormat) && !IsSelFlag(kSelSelected))) return;
  if (code == kWholeFormat || code == kWholeFormatLocked) {
    // The fill, the line and the quick style; the effects stay.
    GetFormat().Assign(format, false, true);
    for (DGTableCell* cell : TargetCells()) {
      cell->GetCellFormat().Assign(format, false, true);
      cell->SetDirty();
    }
  } else if (code >= kFirstEffectCode && code < kFirstLineCode) {
    SetEffectFormat(format.m_effect, code);
  } else if (code >= kFirstLineCode && code < kFirstFillCode) {
    SetLineFormat(format.m_line, code);
  } else if (code >= kFirstFillCode && code <= kLastFillCode) {
    SetFillFormat(format.m_fill, code);
  }
}

void DGTable::SetLineFormat(const LineFormat& format, unsigned code) {
  if (GetSelectedCellNum() == 0) DGItem::SetLineFormat(format, code);
  for (DGTableCell* cell : TargetCells()) {
    DGItem::SetLineFormat(cell->GetCellFormat(), format, code);
    cell->SetDirty();
  }
}

void DGTable::SetFillFormat(const Paint& paint, unsigned code) {
  if (GetSelectedCellNum() == 0) DGItem::SetFillFormat(paint, code);
  for (DGTableCell* cell : TargetCells()) {
    DGItem::SetFillFormat(cell->GetCellFormat(), paint, code);
    cell->SetDirty();
  }
}

void DGTable::GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) {
  DGItem::GetModifySFormats(formats, code);
  for (DGTableCell* cell : TargetCells()) {
    auto copy = std::make_unique<ShapeFormat>();
    copy->Assign(cell->GetCellFormat(), false, false);
    formats.push_back(copy.release());
  }
}

void DGTable::SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) {
  DGItem::SetModifySFormats(formats, code, index);
  for (DGTableCell* cell : TargetCells()) {
    if (index < 0 || static_cast<size_t>(index) >= formats.size()) return;
    if (formats[static_cast<size_t>(index)])
      cell->GetCellFormat().Assign(*formats[static_cast<size_t>(index)], false, false);
    cell->SetDirty();
    ++index;
  }
}

void DGTable::GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned /*code*/) {
  for (DGTableCell* cell : TargetCells()) {
    formats.push_back(std::make_unique<TextFormat>(cell->GetCellTextFormat()).release());
    std::wstring rtf = cell->GetCellRtf();
    // An empty editor leaves the cell without text, as the end of the edit
    // would: its format alone is the cell's.
    if (cell->IsEditing()) {
      if (GetEditor().GetTextLength() > 0)
        GetEditor().GetRTF(rtf, true);
      else
        rtf.clear();
    }
    rtfs.push_back(rtf);
  }
}

void DGTable::SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned /*mask*/,
                                int& index) {
  for (DGTableCell* cell : TargetCells()) {
    const size_t at = static_cast<size_t>(index);
    if (index < 0 || at >= formats.size() || at >= rtfs.size()) return;
    if (formats[at]) cell->GetCellTextFormat() = *formats[at];
    if (cell->IsEditing()) {
      cell->SetCellRtf(rtfs[at]);
      GetEditor().SetRTF(rtfs[at]);
    } else {
      cell->SetCellRtf2(rtfs[at]);
    }
    cell->SetDirty();
    ++index;
  }
}
