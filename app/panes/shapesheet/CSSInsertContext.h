#pragma once
// The section dialog of the shape-sheet window: one check box per section
// kind an item can gain. The boxes of sections the grid already shows are
// disabled, except geometry and text blocks, of which an item has several.
#include <wx/dialog.h>

class ShapeSheetManager;
class wxCheckBox;

class CSSInsertContext : public wxDialog {
 public:
  CSSInsertContext(wxWindow* parent, const ShapeSheetManager* grid);

  // The section kinds checked, as a mask of block types.
  unsigned GetMask() const;
  // The box of the section kind; null for a kind the dialog does not offer.
  wxCheckBox* BoxOf(unsigned section) const;
};
