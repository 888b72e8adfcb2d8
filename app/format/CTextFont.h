#pragma once
// The text format sheet's Font page: face, style, size, colour, underline,
// strike-out, superscript and subscript of the working format, with a
// sample drawn in them. A face or size the user types that no font or
// sane size gives is refused: the working format keeps its value.
#include <wx/panel.h>

class CTextSetup;
class wxCheckBox;
class wxChoice;
class ColorPaletteButton;
class wxComboBox;

class CTextFont : public wxPanel {
 public:
  // The page's controls.
  enum Control {
    kStyleList = 8487,
    kUnderlineCheck = 8489,
    kStrikeoutCheck = 8490,
    kSuperscriptButton = 8491,
    kPreview = 8492,
    kSubscriptButton = 8493,
    kFaceList = 8514,
    kSizeList = 8516,
    kColorButton = 1181,
  };

  CTextFont(wxWindow* parent, CTextSetup& sheet);

  wxComboBox* GetFaceList() const { return m_faces; }
  wxComboBox* GetSizeList() const { return m_sizes; }
  wxChoice* GetStyleList() const { return m_styles; }

 private:
  void BuildLayout();
  void ShowValues();
  // Each handler ends here: the sample drawn again, Apply made available.
  void Changed();
  void PaintPreview();

  CTextSetup& m_sheet;
  wxComboBox* m_faces;
  wxComboBox* m_sizes;
  wxChoice* m_styles;
  ColorPaletteButton* m_color;
  wxCheckBox* m_underline;
  wxCheckBox* m_strikeout;
  wxWindow* m_preview;
};
