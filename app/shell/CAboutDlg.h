#pragma once
// The program's About box: its name, picture, web address and mail address.
// The links open through the desktop; a press of the left button anywhere
// on the box outside its controls moves the box with the pointer.
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/image.h>

class wxHyperlinkEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxStaticBitmap;

class CAboutDlg : public wxDialog {
 public:
  // The controls and texts of the box by the language table's ids.
  static constexpr int kWebLink = 4202;
  static constexpr int kMailLink = 4204;
  static constexpr int kPicture = 272;
  // The picture, and the larger one painted over the box on screens above
  // 96 DPI; both are image strips of the language library, shown when it
  // has them.
  static constexpr unsigned kPictureImage = 533;
  static constexpr unsigned kHighDpiImage = 274;

  explicit CAboutDlg(wxWindow* parent);

  // Whether the box paints the high-DPI picture over its client area.
  bool PaintsHighDpiPicture() const { return m_highDpiPicture.IsOk(); }

 private:
  void OnLink(wxHyperlinkEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  wxStaticBitmap* m_picture = nullptr;
  wxImage m_highDpiPicture;
  // Where the pointer holds the box while it is moved, from its top left.
  wxPoint m_dragOffset;
};
