#pragma once
// The gallery of most ribbon galleries: its drop-down draws each item as
// an image row, with the caption beside it only when the image-only flag
// is off (the theme-colour, theme-font and library-shape galleries).
#include "app/frame/ribbon/CRibbonListButton.h"

class CRibbonListButtonEx : public CRibbonListButton {
 public:
  CRibbonListButtonEx(wxWindow* parent, int commandId, bool imageOnly = true);

  void SetImageOnly(bool imageOnly) { m_imageOnly = imageOnly; }
  bool IsImageOnly() const { return m_imageOnly; }

  // Image only: the image and 3 pixels each way; otherwise the list
  // button's size.
  wxSize ItemSize() const override;
  void DrawItem(wxDC& dc, const wxRect& rect, size_t item, bool highlighted) const override;

 private:
  bool m_imageOnly;
};
