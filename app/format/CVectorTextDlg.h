#pragma once
// The modal vector text dialog: a typed line of text in a chosen face,
// size, bold and italic, previewed as its glyph outlines; OK makes it a
// shape of those outlines at the centre of the view as one undo step, and
// closes as Cancel does, whether or not a shape was made.
#include <string>

#include <wx/dialog.h>

#include "platform/gdiplus/Gdiplus.h"

class DGView;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

class CVectorTextDlg : public wxDialog {
 public:
  enum Control {
    kPreview = 8492,
    kTextEdit = 1133,
    kFaceList = 1172,
    kSizeList = 8560,
    kBoldCheck = 8561,
    kItalicCheck = 8562,
  };

  CVectorTextDlg(wxWindow* parent, DGView* view);

  const std::wstring& GetFace() const { return m_face; }
  int GetFontSize() const { return m_size; }
  // The outlines the preview last drew.
  const Gdiplus::GraphicsPath& GetGlyphPath() const { return m_glyphs; }
  // OK: the shape made, then the dialog closed.
  void CreateVectorText();

 private:
  void BuildLayout();
  void UpdatePreview();
  int Style() const;

  DGView* m_view;
  std::wstring m_face;
  int m_size;
  Gdiplus::GraphicsPath m_glyphs{Gdiplus::FillModeAlternate};
  wxTextCtrl* m_text;
  wxComboBox* m_faces;
  wxComboBox* m_sizes;
  wxCheckBox* m_bold;
  wxCheckBox* m_italic;
  wxWindow* m_preview;
};
