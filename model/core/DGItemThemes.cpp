// Themes and quick styles on an item, its text blocks and its children:
// applying a theme or one of its sets, the default formats of new items,
// moving a quick style along its row, and the tint and colour ties of the
// paints. The quick-style word's protect bits and the item's locks decide
// what each operation may change.
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/Theme.h"
#include "model/text/DGText.h"

namespace {

using Lock = DGProtectionSheetU;

constexpr unsigned kProtectShadow = 0x100000;
constexpr unsigned kDependTint = ShapeFormat::kDependTint;
// The protect bits of the quick-style word, without the quick style itself
// and the top four bits.
constexpr unsigned kProtectBits = 0x0FFFFF00;
// DGText::SetTextFormat option: the change comes from a theme.
constexpr unsigned kFromTheme = 0x2;
constexpr unsigned kQuickTextChanges = 0xF3000000;
constexpr unsigned kQuickTextOptions = 0x12;
// DGItem::SetFormat code of a whole format that honours the locks.
constexpr unsigned kWholeFormatLocked = 7;
constexpr unsigned kAllTextChanges = 0xFFFFFF02;
// Paint selector of SetSingleRefColor and OffsetTint.
constexpr int kKeepLine = 0x1;
constexpr int kKeepFill = 0x2;
constexpr int kColumns = ThemeColor::kColumns;

const DGDocument* DocumentOf(const DGItem& item) {
  const DGPage* page = item.GetPage();
  return page ? page->GetDocument() : nullptr;
}

bool IsConnectorKind(int type) {
  return type == eObjLine || type == eObjFreeLine || type == eObjConnectLine || type == eObjFlexibleLine ||
         type == eObjCurve;
}

// The text style a theme applies: the quick style's index; style 1 for text
// block items and items without a quick style; none (-1) for a negative
// word.
int TextStyleOf(const DGItem& item, const ShapeFormat& format) {
  constexpr int kPlainTextStyle = 1;
  if (item.GetObjectType() == eObjTextBlock) return kPlainTextStyle;
  if (format.GetQuickMask() < 0) return -1;
  const int quick = format.GetQuickIndex();
  return quick == 0 ? kPlainTextStyle : quick - 1;
}

// A paint keeps its tint dependence across a quick-style copy.
template <class Copy>
void KeepingDependTint(Paint& paint, Copy copy) {
  const bool dependTint = paint.IsDependTint();
  copy();
  if (dependTint) paint.SetDependTint(true);
}

// The pattern of SetSingleRefColor and OffsetTint: the fill and line paint
// of the item and its children, as the locks and the selector allow.
template <class Recolor>
void RecolorPaints(DGItem& item, int which, bool fromParent, Recolor recolor) {
  if (item.IsLockFlag(Lock::kLockFormat)) return;
  if (fromParent) {
    if (item.IsLockFlag(Lock::kLockGrpFormat)) return;
    if (item.IsLockFlag(Lock::kLockGrpFill)) which |= kKeepFill;
  }
  if (!(which & kKeepFill)) recolor(item.GetFillFormat());
  if (!(which & kKeepLine)) recolor(item.GetLineFormat().m_paint);
  ForEachChildItem(item, [&](DGItem& child) { RecolorPaints(child, which, true, recolor); });
}

void ClearStopIndices(Paint& paint) {
  for (int i = 0; i < Paint::kMaxStops; ++i) {
    DGColor stop = paint.GetColorAt(i);
    stop.ClearColorIndex();
    paint.SetColorAt(i, stop);
  }
}

}  // namespace

void DGItem::ApplyDefaultTheme() {
  if (const DGDocument* document = DocumentOf(*this)) ApplyTheme(document->GetTheme());
}

void DGItem::ApplyTheme(const Theme& theme) {
  if (IsLockFlag(Lock::kLockFormat | Lock::kLockFromTheme)) return;
  if (IsLockFlag(Lock::kLockShadow))
    m_format.SetQuickMaskForce(m_format.GetQuickMask() | static_cast<int>(kProtectShadow));
  const ThemeColor& colors = theme.GetThemeColor();
  theme.GetThemeEffect().ApplyShapeFmt(m_format, colors);
  colors.ApplyShapeFmt(m_format);
  const int style = TextStyleOf(*this, m_format);
  for (DGText* text : m_textSheet) {
    const DGColor current = text->GetTextFormat().m_color;
    TextFormat format = text->GetTextFormat();
    if (style >= 0) theme.GetThemeText().ApplyTextFmt(format, colors, style);
    colors.ReplaceColor(format.m_color);
    unsigned mask = TextFormat::ExtractSetFlag(format.GetFormatMask());
    // A re-derived theme colour must reach the block even where the block's
    // own mask protects its colour.
    if (current.ColorIndex() != 0 && format.m_color.ColorIndex() == current.ColorIndex() &&
        (format.m_color.GetTintCode() != current.GetTintCode() || format.m_color.ToColor() != current.ToColor()))
      mask |= TextFormat::kChangeColor;
    text->SetTextFormat(format, mask | kFromTheme);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.ApplyTheme(theme); });
}

void DGItem::ApplyThemeColor(const ThemeColor& colors) {
  if (IsLockFlag(Lock::kLockFormat | Lock::kLockFromTheme)) return;
  colors.ApplyShapeFmt(m_format);
  for (DGText* text : m_textSheet) {
    TextFormat format = text->GetTextFormat();
    colors.ReplaceColor(format.m_color);
    text->SetTextFormat(format, TextFormat::kChangeColor | kFromTheme);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.ApplyThemeColor(colors); });
}

void DGItem::ApplyThemeEffect(const ThemeEffect& effect, const ThemeColor& colors) {
  if (IsLockFlag(Lock::kLockFormat | Lock::kLockFromTheme | Lock::kLockShadow)) return;
  effect.ApplyShapeFmt(m_format, colors);
  ForEachChildItem(*this, [&](DGItem& child) { child.ApplyThemeEffect(effect, colors); });
}

void DGItem::ApplyThemeText(const ThemeText& textTheme) {
  if (IsLockFlag(Lock::kLockFormat | Lock::kLockFromTheme)) return;
  const DGDocument* document = DocumentOf(*this);
  const int style = TextStyleOf(*this, m_format);
  for (DGText* text : m_textSheet) {
    TextFormat format = text->GetTextFormat();
    if (document) textTheme.ApplyTextFmt(format, document->GetTheme().GetThemeColor(), style);
    // The text set never changes the colour.
    const unsigned mask = TextFormat::ExtractSetFlag(format.GetFormatMask()) & ~TextFormat::kChangeColor;
    text->SetTextFormat(format, mask | kFromTheme);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.ApplyThemeText(textTheme); });
}

void DGItem::SetDefaultFormats() {
  const DGPage* page = GetPage();
  const DGDocument* document = page ? page->GetDocument() : nullptr;
  if (!document) return;
  const int type = GetObjectType();
  const int quick = type == eObjTextBlock || type == eObjTable ? 1 : document->GetDocConfig().DefaultQuickFmt;
  const Theme& theme = page->GetCurrentTheme();
  ShapeFormat shape;
  TextFormat text;
  if (IsConnectorKind(type)) {
    theme.GetQuickConnectorFormat(shape, quick);
    theme.GetQuickConnectorTextFormat(text, quick);
  } else {
    theme.GetQuickShapeFormat(shape, quick);
    theme.GetQuickTextFormat(text, quick);
  }
  SetFormat(shape, kWholeFormatLocked);
  SetTextFormat(text, kAllTextChanges, false);
}

int DGItem::GetQuickFmtIndex() const {
  const int word = m_format.GetQuickMask();
  if (static_cast<unsigned>(word) & kProtectBits) return -1;
  int i = word < 0 ? -1 : (word & 0xFF) - 1;
  // Indices above 49 belong to an older numbering with eleven styles a row.
  if (i > 49) i -= 4 * (i / kColumns);
  return i;
}

void DGItem::OffsetQuickStyle(int offset) {
  const DGPage* page = GetPage();
  if (!page) return;
  // A negative word is no quick style, as 0 is.
  const int quick = m_format.GetQuickIndex();
  if (quick > 0) {
    const int k = quick - 1;
    // Wrapping keeps the style in its row for any offset.
    const int column = ((offset + k % kColumns) % kColumns + kColumns) % kColumns;
    const int d = kColumns * (k / kColumns) + column;
    const Theme& theme = page->GetCurrentTheme();
    ShapeFormat style;
    theme.GetQuickShapeFormat(style, d);
    const unsigned word =
        static_cast<unsigned>(d + 1) | (static_cast<unsigned>(m_format.GetQuickMask()) & kProtectBits);
    m_format.SetQuickMaskForce(static_cast<int>(word));
    Paint& line = m_format.m_line.m_paint;
    KeepingDependTint(m_format.m_fill, [&] { m_format.m_fill.AssignQuickFill(style.m_fill, word); });
    KeepingDependTint(line, [&] {
      line.AssignQuickLineFill(style.m_line.m_paint, word);
      m_format.m_line.AssignQuickLine(style.m_line, word);
    });
    if (!(word & kProtectShadow)) m_format.m_effect.Assign(style.m_effect);
    TextFormat text;
    theme.GetQuickTextFormat(text, d);
    for (DGText* block : m_textSheet)
      block->SetTextFormat(
          text,
          (TextFormat::ExtractSetFlag(block->GetTextFormat().GetFormatMask()) & kQuickTextChanges) | kQuickTextOptions);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.OffsetQuickStyle(offset); });
}

void DGItem::SetQMIndex(int n, bool recursive) {
  const int word = m_format.GetQuickMask();
  constexpr int kOldStyle = 30;
  constexpr int kAnyStyle = 255;
  if (word != -1 && word != 0) {
    if (n == kAnyStyle && word > 0 && (word & 0xFF) == kOldStyle)
      m_format.SetQuickMaskForce(kAnyStyle | static_cast<int>(static_cast<unsigned>(word) & kProtectBits));
    else if (n == 0)
      m_format.SetQuickMaskForce(0);
  }
  if (recursive) ForEachChildItem(*this, [&](DGItem& child) { child.SetQMIndex(n, true); });
}

void DGItem::SetDependTint(bool dependTint, bool recursive) {
  m_format.m_fill.SetDependTint(dependTint);
  m_format.m_line.m_paint.SetDependTint(dependTint);
  if (dependTint)
    m_format.AddQuickMask(kDependTint);
  else
    m_format.RemoveQuickMask(kDependTint);
  if (recursive) ForEachChildItem(*this, [&](DGItem& child) { child.SetDependTint(dependTint, true); });
}

void DGItem::SetSingleRefColor(DGColor colour, int which, bool fromParent) {
  RecolorPaints(*this, which, fromParent, [&](Paint& paint) { paint.SetSingleRefColor(colour); });
}

void DGItem::OffsetTint(int offset, int which, bool fromParent) {
  RecolorPaints(*this, which, fromParent, [&](Paint& paint) { paint.OffsetTint(offset); });
}

void DGItem::ClearColorIndex(bool keepIndexes, bool withTexts) {
  if (!keepIndexes) {
    ClearStopIndices(m_format.m_fill);
    ClearStopIndices(m_format.m_line.m_paint);
  }
  m_format.SetQuickMaskForce(0);
  if (withTexts)
    for (DGText* text : m_textSheet) {
      TextFormat& format = text->GetTextFormat();
      if (!keepIndexes) format.m_color.ClearColorIndex();
      format.SetFormatMask(format.GetFormatMask() | TextFormat::kSetColor);
    }
  ForEachChildItem(*this, [&](DGItem& child) { child.ClearColorIndex(keepIndexes, false); });
}
