#pragma once
// The drawing view of a document as the model sees it: toolkit-neutral, it
// reaches its window through the host that the program (or a test) gives
// it. The model asks it to repaint page areas, for its client area and for
// the page point at a client pixel, and tells it about page changes.
#include <string>
#include <vector>

#include "model/formula/engine/ExpVariant.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/GdiplusTypes.h"

class DGItem;
class DGTimerHost;
class DGToolSet;
class ShapeFormat;

class DGView {
 public:
  // What a page change asks the program to refresh (RefreshPageInfo).
  static constexpr unsigned kRefreshPageSize = 5;
  // View event that reports a new diagram kind of the page (ViewEventsProc).
  static constexpr int kEventSolutionChanged = 13;

  virtual ~DGView() = default;
  // Schedules a repaint of a page rectangle (grown by 8 on every side).
  virtual void ViewInvalidateShapes(Gdiplus::RectF rect, bool shapes, bool handles, bool now) = 0;
  // Schedules a repaint of the whole client area at a repaint level (3: the
  // pending page rectangle, 4: the whole visible page).
  virtual void ViewInvalidateClient(unsigned level, bool overlay, bool erase) = 0;
  // The window's client area in pixels.
  virtual CRect GetClientRect() const = 0;
  // The page point (page units) shown at a client pixel.
  virtual Gdiplus::PointF ClientToPage(Gdiplus::Point client) const = 0;
  // Scrolls the window so that this scroll position shows at its top left.
  virtual void ScrollToPosition(Gdiplus::Point position) = 0;
  // The live preview of a format the user is choosing: the pending-format
  // mode (0: none) and the copy of the previewed format into an item's.
  unsigned GetPreFormat() const { return m_preFormat; }
  void SetPreFormat(unsigned mode) { m_preFormat = mode; }
  void ClearPreFormat() { m_preFormat = 0; }
  // Fills a copy of an item's format with the previewed one; lockWord is the
  // item's lock flag word, mode 2 keeps the parts its group locks.
  virtual bool SetPreShapeFmt(ShapeFormat& format, unsigned lockWord, int mode) = 0;
  // Callbacks through which the model tells the program's window about
  // changes; a view that shows nothing of them ignores them.
  virtual void ViewEventsProc(int /*event*/, int /*param*/) {}
  virtual void RefreshPageInfo(unsigned /*what*/) {}
  // The page tabs, kept in step with the document's page list: a tab
  // captioned with the page's name inserted at an index, removed, made the
  // active one, and the tabs reordered (new position i shows the tab that
  // was at order[i]).
  virtual void InsertPageLabel(int /*index*/, const std::wstring& /*caption*/) {}
  virtual void RemovePageLabel(int /*index*/) {}
  virtual void SetActivePageLabel(int /*index*/) {}
  virtual void ReOrderPageLabel(const std::vector<int>& /*order*/) {}
  // The view's tools; null while it has none.
  virtual DGToolSet* GetToolSet() { return nullptr; }

  // Runs a formula's view command (DOCMD 10032, REPLACEPHOTO 10055) for the
  // item; with check it only says whether it would. The model's view runs
  // none: false.
  virtual bool _Function_Execute(DGItem* /*item*/, int /*code*/, std::vector<ExpVariant>& /*arguments*/,
                                 bool /*check*/) {
    return false;
  }
  // Follows the item's hyperlink row at that index; the model's view has
  // nowhere to go.
  virtual void DoHyperlink(DGItem* /*item*/, int /*row*/, int /*unused*/) {}
  // The timers of the view's window; null when it has none.
  virtual DGTimerHost* GetTimerHost() { return nullptr; }

 private:
  unsigned m_preFormat = 0;
};
