/*
 * Draws items as list rows whatever the look, and lets the image-only flag decide the item size
 * and whether the caption is drawn.
 */
#include "app/frame/ribbon/CRibbonListButtonEx.h"

namespace {

constexpr int kImageOnlyPadding = 3;

}  // namespace

CRibbonListButtonEx::CRibbonListButtonEx(wxWindow* parent, int commandId, bool imageOnly)
    : CRibbonListButton(parent, commandId), m_imageOnly(imageOnly) {}

wxSize CRibbonListButtonEx::ItemSize() const {
  if (!m_imageOnly) return CRibbonListButton::ItemSize();
  // A 32 x 32 image gives an item of 35 x 35.
  return GetImageSize() + wxSize(kImageOnlyPadding, kImageOnlyPadding);
}

void CRibbonListButtonEx::DrawItem(wxDC& dc, const wxRect& rect, size_t item, bool highlighted) const {
  DrawListRow(dc, rect, item, highlighted, !m_imageOnly);
}
