#pragma once
// What a view needs of the window that shows it: the client area, the
// scroll position, repaint requests and the window's timers. The program's
// window implements it over its toolkit; tests implement it headlessly, so
// that the view draws and is tested with no display. The window hands the
// view a graphics object on its own drawing context for every paint
// (DGView::OnDraw).
#include <memory>
#include <string>

#include "model/render/DGToolTypes.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGTimerHost;
namespace Gdiplus {
class Bitmap;
}
namespace Platform {
class Clipboard;
}

class DGViewHost {
 public:
  virtual ~DGViewHost() = default;
  // The client area in pixels, origin at its top left.
  virtual CRect GetClientRect() const = 0;
  // The document point shown at the client area's top left.
  virtual Gdiplus::Point GetScrollPosition() const = 0;
  virtual void ScrollToPosition(Gdiplus::Point position) = 0;
  // Asks for a paint of a client rectangle, or of the whole client area
  // when rect is null; the paint comes later through DGView::OnDraw.
  virtual void InvalidateRect(const CRect* rect, bool erase) = 0;
  // The window takes every mouse message until it lets go, also those
  // outside it: a drag goes on beyond the window's edge.
  virtual void SetCapture() {}
  virtual void ReleaseCapture() {}
  // The window shows the cursor of the style.
  virtual void SetCursor(DGCursor_Style /*style*/) {}
  // The system pointer in client pixels.
  virtual Gdiplus::Point GetCursorPos() const { return {}; }
  // The timers of the window; null when it has none.
  virtual DGTimerHost* GetTimerHost() { return nullptr; }
  // The system clipboard; null when the window has none.
  virtual Platform::Clipboard* GetClipboard() { return nullptr; }
  // The desktop's small icon for files named like this; null where there
  // is no desktop, and the view draws its own marker instead.
  virtual std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring& /*fileName*/) { return nullptr; }
  // Hands over the command a clicked floating button or menu row stands
  // for on the item (a hyperlink's row, an action's row, the comment or the
  // attachment); the window runs it once the click is over.
  virtual void RunFloatCommand(int /*command*/, DGItem* /*item*/, int /*extra*/) {}
};
