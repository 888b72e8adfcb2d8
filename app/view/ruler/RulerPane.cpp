/*
 * Draws one ruler from the view's last record and turns mouse input on it into guide drags in the
 * view. UpdateRuler stores the record and invalidates strips around the marks or the whole pane.
 * OnPaint then draws background, ticks and numbers into a bitmap, copies it to the window and
 * draws the marks on top. A press is recorded in the splitter and arms the view; held moves and
 * the release are handed on while the pointer is over the view.
 */
#include "app/view/ruler/RulerPane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/ruler/DGRuler.h"
#include "app/view/ruler/RulerBackground.h"
#include "model/document/support/CDPI.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"

namespace {

constexpr Gdiplus::ARGB kTickColour = 0xFF0F0F0F;
constexpr float kTickWidth = 0.25f;
constexpr Gdiplus::ARGB kMarkColour = 0xFF000000;
// Marks are repainted with this much room on each side.
constexpr float kMarkSlack = 3;
constexpr int kLabelPoints = 7;
// The numbers sit this far into the ruler's edge.
constexpr float kLabelInset = -2;

// The scroll bar's arrow: the ruler runs on under it to the window's edge.
int ScrollArrowLength() { return std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_Y)); }

}  // namespace

RulerPane::RulerPane(DGRuler* splitter, Orientation orientation)
    : wxWindow(splitter, wxID_ANY), m_pSplitter(splitter), m_orientation(orientation) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &RulerPane::OnPaint, this);
  Bind(wxEVT_SET_CURSOR, &RulerPane::OnSetCursor, this);
  Bind(wxEVT_LEFT_DOWN, &RulerPane::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &RulerPane::OnLeftUp, this);
  Bind(wxEVT_MOTION, &RulerPane::OnMotion, this);
  Bind(wxEVT_SET_FOCUS, &RulerPane::OnSetFocus, this);
}

void RulerPane::UpdateRuler(const RulerInfo& record) {
  // Stored first, because RecordMark reads the marks from this copy.
  m_record = record;
  const int count = std::clamp(record.markCount, 0, RulerInfo::kMaxMarks);
  if (record.mode == RulerInfo::kMoveMarks) {
    for (int n = 0; n < count; ++n) {
      // Both the old and the new place are invalidated, so that the line left behind is painted
      // over. A negative old place means no mark was drawn.
      const float old = m_drawnMarks[n];
      m_drawnMarks[n] = RecordMark(n);
      if (old >= 0) RefreshMarkStrip(old, old);
      RefreshMarkStrip(m_drawnMarks[n], m_drawnMarks[n]);
    }
    return;
  }
  if (record.mode == RulerInfo::kRemoveMarks) {
    // The record must still name the marks being removed, since its first and last positions bound
    // the strip to repaint.
    if (count == 0) return;
    std::fill(std::begin(m_drawnMarks), std::end(m_drawnMarks), -1.0f);
    RefreshMarkStrip(RecordMark(0), RecordMark(count - 1));
    return;
  }
  // A repaint takes the marks away.
  std::fill(std::begin(m_drawnMarks), std::end(m_drawnMarks), -1.0f);
  Refresh(false);
}

float RulerPane::RecordMark(int n) const { return IsHorizontal() ? m_record.markX[n] : m_record.markY[n]; }

// A mark at 100 repaints pixels 97 to 103. One at -10 gives from = -1 and to = -7, so nothing is
// repainted. NaN and infinity are turned away first, because they have no integer to convert to.
void RulerPane::RefreshMarkStrip(float first, float last) {
  if (!std::isfinite(first) || !std::isfinite(last)) return;
  const int from = static_cast<int>(std::max(-1.0f, first - kMarkSlack));
  const int to = static_cast<int>(std::min(1e6f, last + kMarkSlack));
  if (to < from) return;
  if (IsHorizontal())
    RefreshRect(wxRect(from, 0, to - from + 1, kThickness), false);
  else
    RefreshRect(wxRect(0, from, kThickness, to - from + 1), false);
}

// Taken from the view's client rectangle in the record, not from this pane's size. It is 0 until a
// record arrives, and LayoutRuler then returns no ticks.
int RulerPane::Length() const {
  return IsHorizontal() ? m_record.clientRight - m_record.clientLeft : m_record.clientBottom - m_record.clientTop;
}

// LayoutRuler puts page zero at page start minus scroll: a pageX of 200 scrolled by 50 has its 0
// at pixel 150. The arrow's length is added to the scrollable extent so that the ticks run on
// under it.
RulerLayout RulerPane::CurrentLayout() const {
  const RulerScale scale = RulerScaleOf(m_record.unit, m_record.zoom);
  const int arrow = ScrollArrowLength();
  if (IsHorizontal())
    return LayoutRuler(scale, m_record.pageX, m_record.scrollX, m_record.totalWidth + arrow, Length());
  return LayoutRuler(scale, m_record.pageY, m_record.scrollY, m_record.totalHeight + arrow, Length());
}

void RulerPane::DrawRuler(Gdiplus::Graphics& graphics) const {
  const wxSize size = GetClientSize();
  const int arrow = ScrollArrowLength();
  FillRulerBackground(graphics, IsHorizontal() ? Gdiplus::Rect(0, 0, size.x + arrow, size.y)
                                               : Gdiplus::Rect(0, 0, size.x, size.y + arrow));
  const RulerLayout layout = CurrentLayout();
  const Gdiplus::Pen pen(Gdiplus::Color(kTickColour), kTickWidth);
  for (const RulerTick& tick : layout.ticks) {
    // Each tick ends at pixel 16, so a later start makes a shorter line: major from 0, half from
    // 8, minor from 11.
    const int start = TickStart(tick.kind);
    if (IsHorizontal())
      graphics.DrawLine(&pen, tick.position, start, tick.position, kThickness);
    else
      graphics.DrawLine(&pen, start, tick.position, kThickness, tick.position);
  }
  const Gdiplus::Font font(L"Times New Roman", static_cast<float>(::GetDPI().UnscaleY(kLabelPoints)));
  const Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
  if (!IsHorizontal()) graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  for (const RulerLabel& label : layout.labels) {
    const auto length = static_cast<Gdiplus::INT>(label.text.size());
    if (IsHorizontal()) {
      graphics.DrawString(label.text.c_str(), length, &font, Gdiplus::PointF(label.position, kLabelInset), &black);
      continue;
    }
    // Read from bottom to top, turned about the number's own corner.
    const Gdiplus::GraphicsState saved = graphics.Save();
    // The move comes before the turn, so the number turns about its own place. Restore keeps the
    // transforms from adding up from label to label.
    graphics.TranslateTransform(kLabelInset, label.position);
    graphics.RotateTransform(-90);
    graphics.DrawString(label.text.c_str(), length, &font, Gdiplus::PointF(0, 0), &black);
    graphics.Restore(saved);
  }
}

void RulerPane::DrawMarks(Gdiplus::Graphics& graphics) const {
  const Gdiplus::Pen pen(Gdiplus::Color(kMarkColour), 1);
  const wxSize size = GetClientSize();
  for (const float mark : m_drawnMarks) {
    if (mark < 0) continue;
    const int at = RoundHalfAway(mark);
    if (IsHorizontal())
      graphics.DrawLine(&pen, at, 0, at, size.y);
    else
      graphics.DrawLine(&pen, 0, at, size.x, at);
  }
}

void RulerPane::OnPaint(wxPaintEvent&) {
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0) {
    // The paint DC is needed even when there is nothing to draw.
    wxPaintDC dc(this);
    return;
  }
  // The bitmap is reused while the size stays the same, but DrawRuler fills it anew on each paint.
  if (!m_backBuffer || m_backBuffer->GetWidth() != static_cast<Gdiplus::UINT>(size.x) ||
      m_backBuffer->GetHeight() != static_cast<Gdiplus::UINT>(size.y))
    m_backBuffer = std::make_unique<Gdiplus::Bitmap>(size.x, size.y, Gdiplus::PixelFormat32bppARGB);
  {
    // The inner block ends this graphics before the bitmap is read below.
    Gdiplus::Graphics buffer(m_backBuffer.get());
    DrawRuler(buffer);
  }
  PaintThroughDrawingLayer(*this, [&](Gdiplus::Graphics& screen) {
    screen.DrawImage(m_backBuffer.get(), 0, 0);
    DrawMarks(screen);
  });
}

// A library shape waiting to be placed shows the place cursor; otherwise the
// cursor shows which way a guide drawn out of this ruler moves.
void RulerPane::OnSetCursor(wxSetCursorEvent& event) {
  if (!PendingLibraryShape::Program().xml.empty())
    event.SetCursor(wxCursor(wxCURSOR_CROSS));
  else
    event.SetCursor(wxCursor(IsHorizontal() ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
}

void RulerPane::OnLeftDown(wxMouseEvent& event) {
  m_pSplitter->PressRuler(IsHorizontal() ? DGRuler::kHorizontalRuler : DGRuler::kVerticalRuler);
  // The moves handed on to the view pull a new guide out of this ruler.
  if (CEditorView* view = m_pSplitter->GetView()) view->ArmGuideDrag(!IsHorizontal());
  event.Skip();
}

void RulerPane::OnLeftUp(wxMouseEvent& event) {
  // The view gets the release while the ruler still counts as pressed; the press is cleared
  // afterwards.
  HandToView(event);
  m_pSplitter->ReleaseRuler();
  event.Skip();
}

void RulerPane::OnMotion(wxMouseEvent& event) {
  if (!event.LeftIsDown() || !HandToView(event)) event.Skip();
}

// Positions go through screen coordinates: for borderless panes with the vertical ruler at (0, 18)
// and the view at (18, 18), the ruler's point (30, 40) is the view's (12, 40). True means the
// pointer was over the view, whatever the view did with the event.
bool RulerPane::HandToView(const wxMouseEvent& event) {
  wxWindow* view = m_pSplitter->GetView();
  const wxPoint there = view->ScreenToClient(ClientToScreen(event.GetPosition()));
  if (!wxRect(view->GetClientSize()).Contains(there)) return false;
  wxMouseEvent handed(event);
  handed.SetPosition(there);
  handed.SetEventObject(view);
  view->ProcessWindowEvent(handed);
  return true;
}

void RulerPane::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  m_pSplitter->FocusView();
}
