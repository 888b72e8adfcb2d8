/*
 * Puts a borderless picture window on screen, cut to an outline region, and destroys it when a
 * timer fires. Create has to come first, since it makes the window and sets the style bits that
 * Place reads; either SetBitmap then hands picture and outline to Place, which fixes the position
 * and region Show relies on. The timer, and input when the style allows it, both end in
 * CloseSplash, after which the object must not be used.
 */
#include "app/frame/CSplashScreenEx.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/image.h>

#include "app/frame/PictureOutline.h"
#include "app/shell/ResImage.h"

namespace {

const wxColour kSplashTransparent(255, 0, 255);
// 15 is 0x0F: both fade bits, the drop shadow and kCenterOnScreen. Without kCloseOnInput in it,
// OnInput passes clicks and keys on.
constexpr unsigned kSplashCreateStyle = 15;
constexpr int kSplashCreateTimeout = 100;

}  // namespace

CSplashScreenEx::CSplashScreenEx() : m_closeTimer(this) {}

bool CSplashScreenEx::Create(wxWindow* owner) {
  m_owner = owner;
  m_timeout = kSplashCreateTimeout;
  m_style = kSplashCreateStyle;
  wxWindow* parent = owner && owner->GetHandle() ? owner : nullptr;
  if (!wxFrame::Create(parent, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(0, 0),
                       wxFRAME_SHAPED | wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR))
    return false;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CSplashScreenEx::OnPaint, this);
  Bind(wxEVT_TIMER, &CSplashScreenEx::OnCloseTimer, this);
  Bind(wxEVT_LEFT_DOWN, &CSplashScreenEx::OnInput, this);
  Bind(wxEVT_RIGHT_DOWN, &CSplashScreenEx::OnInput, this);
  Bind(wxEVT_MIDDLE_DOWN, &CSplashScreenEx::OnInput, this);
  Bind(wxEVT_KEY_DOWN, &CSplashScreenEx::OnInput, this);
  return true;
}

bool CSplashScreenEx::SetBitmap() {
  m_picture = wxBitmap();
  const wxImage image = LoadResImage(kPictureId);
  if (!image.IsOk()) return false;
  // The outline comes from the image read, not from the picture read back.
  Place(wxBitmap(image), PictureOutline(image, kSplashTransparent));
  return true;
}

bool CSplashScreenEx::SetBitmap(const wxBitmap& picture) {
  if (!picture.IsOk()) return false;
  Place(picture, CreateRgnFromBitmap(picture, kSplashTransparent));
  return true;
}

void CSplashScreenEx::Place(const wxBitmap& picture, const wxRegion& outline) {
  m_picture = picture;
  m_size = picture.GetSize();
  if (m_style & kCenterOnScreen) {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    // A 400 by 300 picture on a 1920 by 1080 screen lands at (760, 390).
    m_position = {(screen.width - m_size.x) / 2, (screen.height - m_size.y) / 2};
  } else if ((m_style & kCenterOnOwner) && m_owner) {
    const wxRect owner = m_owner->GetScreenRect();
    m_position = {owner.x + (owner.width - m_size.x) / 2, owner.y + (owner.height - m_size.y) / 2};
  }
  m_region = outline;
  SetSize(wxRect(m_position, m_size));
  // The toolkit takes an empty region for "no shape"; an empty outline
  // instead keeps the window from showing at all.
  if (!m_region.IsEmpty()) SetShape(m_region);
  Refresh();
}

bool CSplashScreenEx::Show(bool show) {
  if (!show || m_showing) return wxFrame::Show(show);
  SetSize(wxRect(m_position, m_size));
  if (!m_region.IsEmpty()) {
    m_showing = true;
    ShowWithoutActivating();
    m_showing = false;
  }
  // Started even when the outline is empty and nothing was shown, so the window is still destroyed
  // in the end.
  if (m_timeout != 0) m_closeTimer.StartOnce(m_timeout);
  return true;
}

wxRegion CSplashScreenEx::CreateRgnFromBitmap(const wxBitmap& picture, const wxColour& transparent) {
  if (!picture.IsOk()) return wxRegion();
  return PictureOutline(picture.ConvertToImage(), transparent);
}

void CSplashScreenEx::DrawWindow(wxDC& dc) const {
  if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0);
}

void CSplashScreenEx::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DrawWindow(dc);
}

void CSplashScreenEx::OnCloseTimer(wxTimerEvent&) { CloseSplash(); }

void CSplashScreenEx::OnInput(wxEvent& event) {
  if (!(m_style & kCloseOnInput)) {
    event.Skip();
    return;
  }
  CloseSplash();
}

void CSplashScreenEx::CloseSplash() {
  // Stopping the timer first keeps a pending tick from closing again after input has closed the
  // window. Destroy defers the deletion of a top-level window, so the calling handler can still
  // return.
  m_closeTimer.Stop();
  Hide();
  Destroy();
}
