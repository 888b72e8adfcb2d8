// The item's own operations on its text blocks: attaching one, finding the
// block under the pointer, clearing the contents, and listing the blocks
// that show something.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A block with this mode bit is never picked by the pointer.
constexpr unsigned kModeNoHitTest = 0x4;
// Dimension texts of floor plans.
constexpr unsigned kModeDimension = DGText::kModeFollowWidth | DGText::kModeFollowHeight;

bool IsHitTestable(const DGText& text) { return !text.IsTextMode(kModeNoHitTest); }

// Left and top edges inside, right and bottom outside.
bool Contains(const RectF& r, PointF p) {
  return p.X >= r.X && p.X < r.X + r.Width && p.Y >= r.Y && p.Y < r.Y + r.Height;
}

}  // namespace

DGText* DGItem::AddTextObj(std::unique_ptr<DGText> text) { return DGText::AttachToItem(std::move(text), this); }

bool DGItem::GetTextsAt(PointF pt, std::vector<DGText*>& list) {
  for (DGText* text : m_textSheet)
    if (IsHitTestable(*text) && text->IsPtOnObj(pt)) list.insert(list.begin(), text);
  return true;
}

DGText* DGItem::GetTextAt(PointF pt) {
  int candidates = 0;
  DGText* lone = nullptr;
  for (DGText* text : m_textSheet)
    if (IsHitTestable(*text)) ++candidates, lone = text;
  if (candidates == 1) return lone;
  DGText* best = nullptr;
  bool bestHit = false;
  double bestDistance = 1e10;
  for (DGText* text : m_textSheet) {
    if (!IsHitTestable(*text)) continue;
    const RectF r = text->GetOutline();
    const PointF c(r.X + r.Width / 2, r.Y + r.Height / 2);
    PointF unturned = pt;
    if (const float angle = text->GetGlobalAngle(); angle != 0) {
      Gdiplus::Matrix back;
      back.RotateAt(-angle, c);
      unturned = back.Transform(pt);
    }
    const bool hit = Contains(r, unturned);
    const double distance = std::fabs(pt.X - c.X) + std::fabs(pt.Y - c.Y);
    // Once a block is hit, only nearer hit blocks replace it.
    if (distance < bestDistance && (!bestHit || hit)) {
      best = text;
      bestHit = hit;
      bestDistance = distance;
    }
  }
  return best;
}

void DGItem::ClearTextContext() {
  for (DGText* text : m_textSheet) {
    text->SetTextRTF(L"");
    text->SetTextDirty();
  }
}

void DGItem::GetNotEmptyTexts(std::vector<DGText*>& list) {
  const bool dimensionsShown = !m_page || m_page->GetHpDispMode() == 1;
  for (DGText* text : m_textSheet)
    if (!text->IsTextEmpty() && (dimensionsShown || !text->IsTextMode(kModeDimension))) list.push_back(text);
}

int DGItem::GetNotEmptyTextCount() {
  std::vector<DGText*> list;
  GetNotEmptyTexts(list);
  return static_cast<int>(list.size());
}
