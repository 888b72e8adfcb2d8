#pragma once
// A ruler beside the drawing view: ticks and numbers in the page's unit from
// the page's origin, following the view's zoom and scroll, and up to three
// marks that follow a dragged shape. It paints through a back buffer that is
// rebuilt only when the ruler's size changes. A press on it is told to the
// ruler splitter, from which the view starts a guide drag.
#include <memory>

#include <wx/window.h>

#include "app/view/ruler/RulerInfo.h"
#include "app/view/ruler/RulerTicks.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace Gdiplus {
class Graphics;
}

class DGRuler;

class RulerPane : public wxWindow {
 public:
  enum class Orientation { kVertical = 0, kHorizontal = 1 };
  // Thickness of a ruler in pixels.
  static constexpr int kThickness = 16;

  RulerPane(DGRuler* splitter, Orientation orientation);

  // Takes the view's record: marks moved (mode 0), marks taken away (3),
  // or the whole ruler repainted.
  void UpdateRuler(const RulerInfo& record);
  const RulerInfo& GetRecord() const { return m_record; }
  Orientation GetOrientation() const { return m_orientation; }
  // The ticks and numbers the ruler shows for its record and size.
  RulerLayout CurrentLayout() const;
  // Where mark n (0 to 2) is drawn along the ruler; -1 for none.
  float DrawnMark(int n) const { return m_drawnMarks[n]; }
  // The back buffer, kept while the size stays the same.
  const Gdiplus::Bitmap* GetBackBuffer() const { return m_backBuffer.get(); }

 private:
  bool IsHorizontal() const { return m_orientation == Orientation::kHorizontal; }
  int Length() const;
  float RecordMark(int n) const;
  // Repaints the strip around the marks from first to last position.
  void RefreshMarkStrip(float first, float last);
  void DrawRuler(Gdiplus::Graphics& graphics) const;
  void DrawMarks(Gdiplus::Graphics& graphics) const;

  void OnPaint(wxPaintEvent& event);
  void OnSetCursor(wxSetCursorEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  // While a press that began here is held, the toolkit keeps the pointer
  // on this ruler: events over the drawing view are handed on to it, so
  // that it can draw a guide line out of the ruler.
  bool HandToView(const wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);

  DGRuler* m_pSplitter;
  Orientation m_orientation;
  RulerInfo m_record;
  float m_drawnMarks[RulerInfo::kMaxMarks] = {-1, -1, -1};
  std::unique_ptr<Gdiplus::Bitmap> m_backBuffer;
};
