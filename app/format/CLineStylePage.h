#pragma once
// The Line Style page of the Format Shape sheet: the width, dash pattern,
// cap and corner rounding of the line and its begin and end arrows with
// their sizes. Each list's choice goes to the selection at once as one
// undo step; a width or size the lists do not offer is typed into a small
// dialog.
#include "app/format/FormatPageBase.h"

class CLineBeginArrowCmb;
class CLineEndArrowCmb;
class CLineStyleCmb;
class CLineWidthCmb;
class wxChoice;

class CLineStylePage : public FormatPageBase {
 public:
  CLineStylePage(wxWindow* parent, FormatSheetState& sheet);

  void OnSetActive() override;
  // The working line format to the selection under the change code.
  void ApplyLineStyle(unsigned code);

 private:
  void OnWidth();
  void OnArrowSize(wxChoice* list, Marker& marker, unsigned code);
  LineFormat& Line() { return Sheet().GetWorkingFormat().m_line; }

  CLineWidthCmb* m_width;
  CLineStyleCmb* m_dash;
  CLineBeginArrowCmb* m_beginArrow;
  CLineEndArrowCmb* m_endArrow;
  wxChoice* m_beginSize;
  wxChoice* m_endSize;
  wxChoice* m_cap;
  wxChoice* m_rounding;
};
