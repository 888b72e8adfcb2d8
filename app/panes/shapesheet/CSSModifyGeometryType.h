#pragma once
// The row-kind dialog of the shape-sheet window: the segment kinds a
// geometry row can be turned into, one radio button each, the first
// (a move) chosen at start.
#include <wx/dialog.h>

class wxRadioButton;

class CSSModifyGeometryType : public wxDialog {
 public:
  explicit CSSModifyGeometryType(wxWindow* parent);

  // The segment kind (DGPathSegType) of the button chosen.
  int GetKind() const;
  // The button of the segment kind; null for a kind the dialog does not offer.
  wxRadioButton* ButtonOf(int kind) const;
};
