/*
 * Builds a popup that ends itself: the constructor lays out the controls and binds the hover
 * events of all of them to one pair of handlers, ShowAtDefaultPosition places the window and
 * starts a one-shot timer, and the timer's handler destroys it. Entering stops the timer and truly
 * leaving starts it afresh, so that one timer decides how long the notice lives.
 */
#include "app/frame/DGPopupWindow.h"

#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/shell/OpenOnDesktop.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

namespace {

// How far the notice keeps from the work area's edges, and how opaque it is.
constexpr int kNoticeMargin = 8;
// Out of 255, so about 78 percent opaque.
constexpr wxByte kNoticeAlpha = 200;

// A window of the notice forwards the pointer's coming and going, so that
// the notice stays while the pointer is anywhere on it.
void ForwardHover(wxWindow& window, DGPopupWindow& notice, void (DGPopupWindow::*enter)(wxMouseEvent&),
                  void (DGPopupWindow::*leave)(wxMouseEvent&)) {
  window.Bind(wxEVT_ENTER_WINDOW, enter, &notice);
  window.Bind(wxEVT_LEAVE_WINDOW, leave, &notice);
}

}  // namespace

DGPopupWindow::DGPopupWindow(wxWindow* owner, const wxBitmap& icon, const wxString& caption, const wxString& text,
                             const wxString& link)
    : wxPopupWindow(owner, wxBORDER_SIMPLE), m_closeTimer(this) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
  auto* captionText = new wxStaticText(this, wxID_ANY, caption);
  captionText->SetFont(captionText->GetFont().Smaller());
  auto* picture = new wxStaticBitmap(this, wxID_ANY, icon);
  auto* message = new wxStaticText(this, wxID_ANY, text);
  m_link = new wxHyperlinkCtrl(this, kUpdateLinkCommand, link, UpdatePageAddress());
  // The handler does not skip the event, which keeps the control from opening its address by
  // itself as well.
  m_link->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent& event) { OnLinkCommand(event.GetId()); });

  auto* words = new wxBoxSizer(wxVERTICAL);
  words->Add(message, 0, wxBOTTOM, kNoticeMargin);
  words->Add(m_link);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(picture, 0, wxRIGHT, kNoticeMargin);
  body->Add(words, 1);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(captionText, 0, wxLEFT | wxRIGHT | wxTOP, kNoticeMargin / 2);
  column->Add(body, 1, wxALL, kNoticeMargin);
  SetSizerAndFit(column);
  if (CanSetTransparent()) SetTransparent(kNoticeAlpha);

  // Mouse events do not travel up to the parent window, so the children need the binding as much
  // as the popup does.
  for (wxWindow* window :
       {static_cast<wxWindow*>(this), static_cast<wxWindow*>(captionText), static_cast<wxWindow*>(picture),
        static_cast<wxWindow*>(message), static_cast<wxWindow*>(m_link)})
    ForwardHover(*window, *this, &DGPopupWindow::OnEnter, &DGPopupWindow::OnLeave);
  Bind(wxEVT_TIMER, &DGPopupWindow::OnCloseTimer, this);
}

// No separator is put in, so the home page address has to end with its own slash.
std::string DGPopupWindow::UpdatePageAddress() { return Platform::WideToUtf8(GetHomePageURL()) + "update.php"; }

void DGPopupWindow::ShowAtDefaultPosition() {
  // Without an owner, or with one that is on no monitor, the first display is used.
  const int index = GetParent() ? wxDisplay::GetFromWindow(GetParent()) : wxNOT_FOUND;
  const wxRect work = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
  const wxSize size = GetSize();
  // GetRight and GetBottom give the last pixel inside, hence the + 1. With a work area 1920 wide
  // from 0 and a notice 300 wide, x is 1919 + 1 - 300 - 8 = 1612.
  Move(work.GetRight() + 1 - size.x - kNoticeMargin, work.GetBottom() + 1 - size.y - kNoticeMargin);
  Show();
  m_closeTimer.StartOnce(kAutoCloseMs);
}

bool DGPopupWindow::OnLinkCommand(int command) {
  if (command == kUpdateLinkCommand) OpenOnDesktop(UpdatePageAddress());
  return true;
}

// The notice goes away on its own here, so a pointer to it kept elsewhere does not outlast the
// timer.
void DGPopupWindow::OnCloseTimer(wxTimerEvent&) { Destroy(); }

void DGPopupWindow::OnEnter(wxMouseEvent& event) {
  m_closeTimer.Stop();
  event.Skip();
}

// Leaving one part of the notice for another is no leaving.
void DGPopupWindow::OnLeave(wxMouseEvent& event) {
  // The pointer is tested against the whole notice, not the part that sent the event. A true exit
  // grants the full time again, not what was left of it.
  if (!GetScreenRect().Contains(wxGetMousePosition())) m_closeTimer.StartOnce(kAutoCloseMs);
  event.Skip();
}
