/*
 * Provides a view's scrolling, repainting, mouse capture, cursor and file icons on top of a
 * toolkit window. Changes to the sizes, the position or the horizontal bar all end in UpdateBars,
 * which fits the position to the current limits and sets the bars from it. The vertical bar is the
 * window's own, while the horizontal one is a separate control that may be absent. Icons are
 * cached by file extension.
 */
#include "app/view/WxViewHost.h"

#include <algorithm>

#include <wx/icon.h>
#include <wx/iconloc.h>
#include <wx/image.h>
#include <wx/mimetype.h>

#include "app/view/CEditorView.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Point;

namespace {

// The icon's pixels for the drawing layer; null for an icon without any.
std::shared_ptr<Gdiplus::Bitmap> BitmapOfIcon(const wxIcon& icon) {
  if (!icon.IsOk()) return nullptr;
  const wxImage image = wxBitmap(icon).ConvertToImage();
  if (!image.IsOk()) return nullptr;
  auto bitmap = std::make_shared<Gdiplus::Bitmap>(image.GetWidth(), image.GetHeight());
  // The colour takes its alpha first. An image without an alpha channel must not be asked for one,
  // so its pixels are made opaque with 255.
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      bitmap->SetPixel(x, y,
                       Gdiplus::Color(image.HasAlpha() ? image.GetAlpha(x, y) : 255, image.GetRed(x, y),
                                      image.GetGreen(x, y), image.GetBlue(x, y)));
  return bitmap;
}

// The desktop's icon for files of the extension (without its dot).
std::shared_ptr<Gdiplus::Bitmap> DesktopIcon(const wxString& extension) {
  if (extension.empty()) return nullptr;
  // The lookup hands over a new object or null, and the caller has to delete it.
  const std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
  wxIconLocation location;
  if (!type || !type->GetIcon(&location) || !location.IsOk()) return nullptr;
  return BitmapOfIcon(wxIcon(location));
}

}  // namespace

// The window is held by reference and must outlive this host.
WxViewHost::WxViewHost(wxWindow& window, WxTimerHost::Handler onTimer)
    : m_window(window), m_timers(std::move(onTimer)) {}

// A null bar is accepted: UpdateBars then sets the vertical bar alone.
void WxViewHost::SetHorizontalBar(wxScrollBar* bar) {
  m_hBar = bar;
  UpdateBars();
}

void WxViewHost::SetScrollSizes(Gdiplus::Size total, Gdiplus::Size page, Gdiplus::Size line) {
  m_total = {std::max(total.Width, 0), std::max(total.Height, 0)};
  m_page = page;
  m_line = line;
  UpdateBars();
}

CRect WxViewHost::GetClientRect() const {
  const wxSize size = m_window.GetClientSize();
  return {0, 0, size.x, size.y};
}

Point WxViewHost::MaxPosition() const {
  const CRect client = GetClientRect();
  // A total of 1000 in a client area of 300 gives 700. Content smaller than the area gives 0,
  // never a negative limit, which std::clamp in ScrollToPosition needs for a valid range.
  return {std::max(m_total.Width - client.Width(), 0), std::max(m_total.Height - client.Height(), 0)};
}

void WxViewHost::ScrollToPosition(Point position) {
  const Point limit = MaxPosition();
  m_position = {std::clamp(position.X, 0, limit.X), std::clamp(position.Y, 0, limit.Y)};
  UpdateBars();
}

// A bar whose range fits the client area hides itself; the position on
// that axis is then 0.
void WxViewHost::UpdateBars() {
  const Point limit = MaxPosition();
  // The limit may have shrunk since the position was set: with a total of 1000, a client area
  // growing from 300 to 500 pulls a position of 700 back to 500. The client size is read afresh
  // here, so a resize takes effect at the next call.
  m_position = {std::min(m_position.X, limit.X), std::min(m_position.Y, limit.Y)};
  const CRect client = GetClientRect();
  if (limit.Y > 0)
    m_window.SetScrollbar(wxVERTICAL, m_position.Y, client.Height(), m_total.Height);
  else
    m_window.SetScrollbar(wxVERTICAL, 0, 0, 0);
  if (!m_hBar) return;
  if (limit.X > 0)
    m_hBar->SetScrollbar(m_position.X, client.Width(), m_total.Width, std::max(client.Width(), 1));
  else
    m_hBar->SetScrollbar(0, 1, 1, 1);
  // The separate control is disabled when there is nothing to scroll.
  m_hBar->Enable(limit.X > 0);
}

void WxViewHost::InvalidateRect(const CRect* rect, bool erase) {
  // No rectangle means the whole window.
  if (!rect) {
    m_window.Refresh(erase);
    return;
  }
  m_window.RefreshRect(wxRect(rect->left, rect->top, rect->Width(), rect->Height()), erase);
}

// A capture is held once: the toolkit counts nested captures, and a tool
// that presses again while dragging must not need two releases.
void WxViewHost::SetCapture() {
  if (!m_window.HasCapture()) m_window.CaptureMouse();
}

void WxViewHost::ReleaseCapture() {
  // The toolkit asserts when a window releases a capture it does not hold, so an extra release is
  // ignored.
  if (m_window.HasCapture()) m_window.ReleaseMouse();
}

void WxViewHost::SetCursor(DGCursor_Style style) { m_window.SetCursor(CEditorView::GetCursorHandle(style)); }

Point WxViewHost::GetCursorPos() const {
  // The mouse position comes in screen coordinates; left of or above the client area the result is
  // negative.
  const wxPoint client = m_window.ScreenToClient(wxGetMousePosition());
  return {client.x, client.y};
}

std::shared_ptr<Gdiplus::Bitmap> WxViewHost::GetFileTypeIcon(const std::wstring& fileName) {
  const size_t dot = fileName.rfind(L'.');
  // Only the part after the last dot counts: "plan.old.pdf" gives "pdf". A name without a dot
  // gives an empty extension, for which DesktopIcon returns null.
  const std::wstring extension = dot == std::wstring::npos ? std::wstring() : fileName.substr(dot + 1);
  const auto known = m_fileIcons.find(extension);
  if (known != m_fileIcons.end()) return known->second;
  // A null result is stored too, so an extension without an icon is looked up just once. Letter
  // case is kept, so "PDF" and "pdf" have separate entries.
  return m_fileIcons[extension] = DesktopIcon(wxString(extension));
}

void WxViewHost::RunFloatCommand(int command, DGItem* item, int extra) {
  // The command is handed on only if the window is a CEditorView; for any other window it is
  // dropped.
  if (auto* view = dynamic_cast<CEditorView*>(&m_window)) view->LeavePostClick(command, item, extra);
}
