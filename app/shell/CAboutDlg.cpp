/*
 * Lays out the About box, opens its links and lets the user drag it by its background. The
 * constructor fits the box around the normal picture first, then may hide that picture in favour
 * of a scaled one, which OnPaint draws. Dragging runs from OnLeftDown, which notes the grip and
 * captures the mouse, through OnMouseMove to OnLeftUp, which releases it.
 */
#include "app/shell/CAboutDlg.h"

#include <wx/dcclient.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ResImage.h"
#include "model/core/TextIds.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

namespace {

constexpr char kMailPrefix[] = "mailto:";

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kCaption) + L" " + GetProductFullName()) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const int border = FromDIP(10);
  const wxImage picture = LoadResImage(kPictureImage);
  m_picture = new wxStaticBitmap(this, kPicture, picture.IsOk() ? wxBitmap(picture) : wxBitmap());
  sizer->Add(m_picture, 0, wxALIGN_CENTER | wxALL, border);

  const std::wstring address = LoadResString(TextIds::Shell::kHelpHomePage);
  auto* web = new wxHyperlinkCtrl(this, kWebLink, address, address);
  sizer->Add(web, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, border);
  const std::wstring mail = LoadResString(TextIds::Shell::kMailAddress);
  auto* mailLink = new wxHyperlinkCtrl(this, kMailLink, mail, kMailPrefix + wxString(mail));
  mailLink->SetToolTip(LoadResString(TextIds::Shell::kMailTip));
  sizer->Add(mailLink, 0, wxALIGN_CENTER | wxALL, border);
  sizer->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, border);
  SetSizerAndFit(sizer);

  // Comes after the fit, so the box keeps the size worked out with the normal picture in it. When
  // the large image cannot be loaded, the normal picture stays visible.
  const float scale = ::GetDPI().GetDevScale();
  if (scale > 1) {
    const wxImage large = LoadResImage(kHighDpiImage);
    if (large.IsOk()) {
      m_picture->Hide();
      // The size is cut to whole pixels: at scale 1.5 an image of 201 by 100 becomes 301 by 150.
      m_highDpiPicture = large.Scale(static_cast<int>(large.GetWidth() * scale),
                                     static_cast<int>(large.GetHeight() * scale), wxIMAGE_QUALITY_HIGH);
      m_highDpiPicture.ClearAlpha();
    }
  }

  // OnLink does not skip the event, so the control does not launch the browser itself as well.
  Bind(wxEVT_HYPERLINK, &CAboutDlg::OnLink, this);
  Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CAboutDlg::OnMouseMove, this);
  Bind(wxEVT_LEFT_UP, &CAboutDlg::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CAboutDlg::OnCaptureLost, this);
  CentreOnParent();
}

// The desktop's opener handles web and mail addresses alike.
void CAboutDlg::OnLink(wxHyperlinkEvent& event) { OpenOnDesktop(Platform::WideToUtf8(event.GetURL().ToStdWstring())); }

void CAboutDlg::OnPaint(wxPaintEvent& /*event*/) {
  // The paint DC is made even when there is nothing to draw, as wxWidgets requires of a paint
  // handler.
  wxPaintDC dc(this);
  if (m_highDpiPicture.IsOk()) dc.DrawBitmap(wxBitmap(m_highDpiPicture), 0, 0, false);
}

void CAboutDlg::OnLeftDown(wxMouseEvent& event) {
  // Taken in screen coordinates, because client ones shift as the box moves. With the box at
  // (100,100) and a press at (130,150) the offset is (30,50); a pointer at (200,180) then puts the
  // box at (170,130).
  m_dragOffset = ClientToScreen(event.GetPosition()) - GetPosition();
  if (!HasCapture()) CaptureMouse();
  event.Skip();
}

void CAboutDlg::OnMouseMove(wxMouseEvent& event) {
  if (HasCapture() && event.LeftIsDown()) Move(ClientToScreen(event.GetPosition()) - m_dragOffset);
  event.Skip();
}

void CAboutDlg::OnLeftUp(wxMouseEvent& event) {
  // wxWidgets asserts on a release without capture, which happens when the button went down
  // elsewhere or the capture was lost.
  if (HasCapture()) ReleaseMouse();
  event.Skip();
}

// Needs no work, since OnMouseMove checks the capture itself, but wxWidgets expects a window that
// captures the mouse to handle this event.
void CAboutDlg::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {}
