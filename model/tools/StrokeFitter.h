#pragma once
// The incremental fitting of a hand-drawn stroke with cubic Beziers: the
// samples not yet committed form a window of at most 16, starting with the
// end of the last committed curve; one Bezier is fitted to the window after
// each sample, and committed when no single curve fits or the window is
// full. The next curve then starts along the committed curve's end
// tangent, so that consecutive curves meet smoothly. The pencil and the
// free-line tools draw with it.
#include <array>
#include <vector>

#include "platform/gdiplus/geometry/GraphicsPath.h"

class StrokeFitter {
 public:
  static constexpr int kWindowSize = 16;
  // The squared distance within which the fitted curve must pass the
  // samples.
  static constexpr double kFittingError = 12.0;

  // Adds a sample of the stroke. A sample within 0.01 of the last one, and
  // one that is no finite point or lies farther from the page origin than
  // any drawing reaches, is ignored.
  void AddSamplePoint(Gdiplus::PointF sample);
  // Commits the tail curve of a window of more than one sample; the window
  // empties and the committed preview is reset.
  void FinishSamplePoint();
  // The committed curves: the start point, then control, control and end
  // point of each curve.
  const std::vector<Gdiplus::PointF>& GetCommittedPoints() const { return m_committed; }
  std::vector<Gdiplus::PointF>& GetCommittedPoints() { return m_committed; }
  // Empties the window and the committed curves.
  void Clear();
  int GetWindowCount() const { return m_count; }
  // The curve fitted to the current window: start, two control points, end.
  const std::array<Gdiplus::PointF, 4>& GetTailCurve() const { return m_tail; }
  // The unit tangent the next committed curve starts with; (0, 0) free.
  Gdiplus::PointF GetStartTangent() const { return m_startTangent; }
  // Previews of the committed curves and of the tail curve.
  const Gdiplus::GraphicsPath& GetCommittedPath() const { return m_committedPath; }
  const Gdiplus::GraphicsPath& GetTailPath() const { return m_tailPath; }

 private:
  void CommitTail();

  std::array<Gdiplus::PointF, kWindowSize> m_window{};
  int m_count = 0;
  std::vector<Gdiplus::PointF> m_committed;
  Gdiplus::PointF m_startTangent;
  std::array<Gdiplus::PointF, 4> m_tail{};
  Gdiplus::GraphicsPath m_committedPath;
  Gdiplus::GraphicsPath m_tailPath;
};
