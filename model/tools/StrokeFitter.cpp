#include "model/tools/StrokeFitter.h"

#include <cmath>

#include "model/geometry/PathUtil.h"

using Gdiplus::PointF;

namespace {

// Samples this close to the last one in both axes add nothing.
constexpr float kSameSample = 0.01f;
// A difference this small leaves the next curve's start direction free.
constexpr float kNoTangent = 0.0001f;
// No drawing reaches farther from the page origin than this; a sample
// beyond it would only make the fitter's arithmetic overflow.
constexpr float kFarthestSample = 1.0e6f;
// The window holds the samples of one curve at most this long before the
// curve is committed.
constexpr int kLongestWindow = StrokeFitter::kWindowSize - 1;

bool IsUsableSample(PointF p) {
  return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) <= kFarthestSample &&
         std::fabs(p.Y) <= kFarthestSample;
}

}  // namespace

void StrokeFitter::AddSamplePoint(PointF sample) {
  if (!IsUsableSample(sample)) return;
  if (m_count == 0) {
    m_window[0] = sample;
    m_count = 1;
    return;
  }
  const PointF last = m_window[static_cast<size_t>(m_count - 1)];
  if (std::fabs(sample.X - last.X) < kSameSample && std::fabs(sample.Y - last.Y) < kSameSample) return;
  m_window[static_cast<size_t>(m_count++)] = sample;
  // A full window is committed whatever a fit would give.
  if (m_count <= kLongestWindow) {
    std::array<PointF, 4> fitted{};
    const int curves = PathUtil::BezierFitCubicFull(fitted.data(), nullptr, m_window.data(), m_count, m_startTangent,
                                                    PointF(), kFittingError, 1);
    if (curves >= 1) {
      m_tail = fitted;
      m_tailPath.Reset();
      m_tailPath.AddBezier(m_tail[0], m_tail[1], m_tail[2], m_tail[3]);
      return;
    }
  }
  CommitTail();
}

// The window restarts with the committed curve's end: the sample that did
// not fit is dropped.
void StrokeFitter::CommitTail() {
  if (m_committed.empty()) m_committed.push_back(m_tail[0]);
  m_committed.insert(m_committed.end(), m_tail.begin() + 1, m_tail.end());
  // The preview grows by the new curve; rebuilding it would make a long
  // stroke cost the square of its length.
  m_committedPath.AddBezier(m_tail[0], m_tail[1], m_tail[2], m_tail[3]);
  m_window[0] = m_tail[3];
  m_count = 1;
  const float dx = m_tail[3].X - m_tail[2].X;
  const float dy = m_tail[3].Y - m_tail[2].Y;
  if (std::fabs(dx) < kNoTangent && std::fabs(dy) < kNoTangent) {
    m_startTangent = PointF();
  } else {
    const float length = std::hypot(dx, dy);
    m_startTangent = PointF(dx / length, dy / length);
  }
}

void StrokeFitter::FinishSamplePoint() {
  if (m_count > 1) CommitTail();
  m_count = 0;
  m_startTangent = PointF();
  m_committedPath.Reset();
  m_tailPath.Reset();
}

void StrokeFitter::Clear() {
  FinishSamplePoint();
  m_committed.clear();
}
