#pragma once
// The window side of a drawing view over the toolkit: the client area, the
// scroll position with its scroll bars, repaint requests, timers and the
// system clipboard. The position is the view's own (the model draws the
// scrolled picture itself), held inside the scroll range as a scroll view
// holds it. The vertical bar is the window's; the horizontal one may be
// another window's bar (the page tabs' bar) or none.
#include <map>
#include <memory>
#include <string>

#include <wx/scrolbar.h>
#include <wx/window.h>

#include "app/view/WxClipboard.h"
#include "app/view/WxTimerHost.h"
#include "model/render/DGViewHost.h"

class WxViewHost : public DGViewHost {
 public:
  WxViewHost(wxWindow& window, WxTimerHost::Handler onTimer);

  // The bar that scrolls horizontally; null for none.
  void SetHorizontalBar(wxScrollBar* bar);
  wxScrollBar* GetHorizontalBar() const { return m_hBar; }

  // The scrollable size and the steps of a page and a line, in pixels; the
  // position is held inside the new range.
  void SetScrollSizes(Gdiplus::Size total, Gdiplus::Size page, Gdiplus::Size line);
  Gdiplus::Size GetTotalSize() const { return m_total; }
  Gdiplus::Size GetPageStep() const { return m_page; }
  Gdiplus::Size GetLineStep() const { return m_line; }
  // The bars follow a new client size.
  void UpdateBars();

  CRect GetClientRect() const override;
  Gdiplus::Point GetScrollPosition() const override { return m_position; }
  void ScrollToPosition(Gdiplus::Point position) override;
  void InvalidateRect(const CRect* rect, bool erase) override;
  void SetCapture() override;
  void ReleaseCapture() override;
  void SetCursor(DGCursor_Style style) override;
  Gdiplus::Point GetCursorPos() const override;
  DGTimerHost* GetTimerHost() override { return &m_timers; }
  Platform::Clipboard* GetClipboard() override { return &m_clipboard; }
  // The desktop's icon for the name's extension, from the MIME types the
  // desktop knows; asked once per extension.
  std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring& fileName) override;
  void RunFloatCommand(int command, DGItem* item, int extra) override;

 private:
  // The largest position of the axis: total size less client size, or 0.
  Gdiplus::Point MaxPosition() const;

  wxWindow& m_window;
  wxScrollBar* m_hBar = nullptr;
  Gdiplus::Size m_total;
  Gdiplus::Size m_page;
  Gdiplus::Size m_line;
  Gdiplus::Point m_position;
  WxTimerHost m_timers;
  WxClipboard m_clipboard;
  std::map<std::wstring, std::shared_ptr<Gdiplus::Bitmap>> m_fileIcons;
};
