// Format commands on an item: the editor's fill, line, shadow, text and
// picture settings reach the item and, through it, every item below it.
//
// A command's code names the part of the source format to take: 5 the
// whole format as it stands, 6 and 7 the whole format minus what the locks
// keep, 10 to 99 the shadow, 100 to 199 the line, 200 to 299 the fill (the
// single parts are in DGItemFormatCodes.cpp). Locks on an item refuse the
// command for it and for everything below it; the group locks protect only
// a member that is not itself selected, so that a member picked out on its
// own inside a group can still be formatted.
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/FormatCodes.h"
#include "model/text/DGText.h"

namespace {

using Lock = DGProtectionSheetU;
using namespace FormatCodes;

// The item's own format lock, or a group lock while it is not selected.
bool IsFormatRefused(const DGItem& item, unsigned groupLocks) {
  if (item.IsLockFlag(Lock::kLockFormat)) return true;
  return !item.IsSelFlag(DGItem::kSelSelected) && item.IsLockFlag(groupLocks);
}

}  // namespace

void DGItem::SetFormat(const ShapeFormat& format, unsigned code) {
  if (IsFormatRefused(*this, Lock::kLockGrpFormat)) return;
  const bool fillKept = !IsSelFlag(kSelSelected) && IsLockFlag(Lock::kLockGrpFill);
  if (code == kWholeAsIs) {
    m_format.Assign(format, false, false);
  } else if (IsWhole(code)) {
    m_format.Assign(format, fillKept, IsLockFlag(Lock::kLockShadow));
  } else if (IsEffectCode(code)) {
    if (!IsLockFlag(Lock::kLockShadow)) SetEffectFormat(format.m_effect, code);
  } else if (IsLineCode(code)) {
    SetLineFormat(format.m_line, code);
  } else if (IsFillCode(code)) {
    if (fillKept) return;
    SetFillFormat(format.m_fill, code);
  }
  // The family setters above reach the children already; the command
  // itself goes down as well, so that each child's own refusals of the
  // whole command decide for it. Both write the same values.
  ForEachChildItem(*this, [&](DGItem& child) { child.SetFormat(format, code); });
}

void DGItem::SetLineFormat(const LineFormat& format, unsigned code) {
  if (IsFormatRefused(*this, Lock::kLockGrpFormat)) return;
  SetLineFormat(m_format, format, code);
  ForEachChildItem(*this, [&](DGItem& child) { child.SetLineFormat(format, code); });
}

void DGItem::SetFillFormat(const Paint& paint, unsigned code) {
  if (IsFormatRefused(*this, Lock::kLockGrpFormat | Lock::kLockGrpFill)) return;
  SetFillFormat(m_format, paint, code);
  ForEachChildItem(*this, [&](DGItem& child) { child.SetFillFormat(paint, code); });
}

void DGItem::SetEffectFormat(const EffectFormat& effect, unsigned code) {
  if (IsFormatRefused(*this, Lock::kLockGrpFormat) || IsLockFlag(Lock::kLockShadow)) return;
  EffectFormat& own = m_format.m_effect;
  bool changed = true;
  switch (code) {
    case kWhole:
    case kWholeToo:
    case kEffect:
      own.Assign(effect);
      break;
    case 11:
      own.SetMode(effect.GetMode());
      break;
    case 12:
      own.SetColor2(effect.GetColor());
      break;  // the item keeps its opacity
    case 13:
      own.SetAlpha(effect.GetColor().GetAlpha());
      break;
    case 14:
      own.SetScale(effect.GetScale());
      break;
    case 15:
      own.SetAngle(effect.GetAngle());
      break;
    case 16:
      own.SetBlur(effect.GetBlur());
      break;
    case 17:
      own.OffsetX = effect.OffsetX;
      break;
    case 18:
      own.OffsetY = effect.OffsetY;
      break;
    default:
      changed = false;
      break;
  }
  if (changed) m_format.AddQuickMask(ShapeFormat::kProtectShadow);
  ForEachChildItem(*this, [&](DGItem& child) { child.SetEffectFormat(effect, code); });
}

void DGItem::SetTextFormat(const TextFormat& format, unsigned mask, bool force) {
  if (!force && IsFormatRefused(*this, Lock::kLockGrpFormat)) return;
  for (DGText* text : m_textSheet) text->SetTextFormat(format, mask);
  ForEachChildItem(*this, [&](DGItem& child) { child.SetTextFormat(format, mask, false); });
}

void DGItem::SetImageFormat(const ImageFormat& format, Gdiplus::Bitmap* bitmap, unsigned code) {
  // A plain item has no picture of its own; picture items answer themselves.
  if (IsLockFlag(Lock::kLockFormat)) return;
  ForEachChildItem(*this, [&](DGItem& child) { child.SetImageFormat(format, bitmap, code); });
}

TextFormat* DGItem::GetTextFormat() {
  if (!m_textSheet.IsEmpty()) return &m_textSheet.GetAt(0)->GetTextFormat();
  TextFormat* found = nullptr;
  ForEachChildItem(*this, [&](DGItem& child) {
    if (!found) found = child.GetTextFormat();
  });
  return found;
}

void DGItem::UpdateTextPreviewOutline() {
  for (DGText* text : m_textSheet) text->UpdatePreviewFormatOutline();
  ForEachChildItem(*this, [](DGItem& child) { child.UpdateTextPreviewOutline(); });
}

ImageFormat* DGItem::GetImageFormat() {
  ImageFormat* found = nullptr;
  ForEachChildItem(*this, [&](DGItem& child) {
    if (!found) found = child.GetImageFormat();
  });
  return found;
}

void DGItem::GetSameFormatShapes(std::vector<DGItem*>& out, DGItem* ref) {
  if (!ref) return;
  if (m_format == ref->GetFormat()) out.push_back(this);
  ForEachChildItem(*this, [&](DGItem& child) { child.GetSameFormatShapes(out, ref); });
}

bool DGItem::IsNeedAlphaPrint() {
  if (ObjToGantt() || m_format.IsNeedAlphaPrint()) return true;
  bool needed = false;
  ForEachChildItem(*this, [&](DGItem& child) { needed = needed || child.IsNeedAlphaPrint(); });
  return needed;
}
