// The section in the notation of SVG path data: each segment writes its own
// piece and the section joins them, closing a closed section with "Z".
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegList.h"

namespace {

// 2 marks the text of the section's open and closed figures, 9 the text of
// an ellipse.
constexpr int kPathTextKind = 2;
constexpr int kEllipseTextKind = 9;

bool IsEllipse(const DGPathSeg* segment) { return segment && segment->GetType() == ePathSegEllipse; }

}  // namespace

std::string DGPathSegList::ToPathString(bool rounded) const {
  std::string text;
  bool endsWithEllipse = false;
  for (size_t i = 0; i < m_segments.size(); ++i) {
    const DGPathSeg* segment = m_segments[i];
    if (!segment) return {};
    // An ellipse's own text starts with its move.
    const bool movesToEllipse =
        segment->GetType() == ePathSegMoveTo && i + 1 < m_segments.size() && IsEllipse(m_segments[i + 1]);
    if (movesToEllipse) continue;
    text += segment->ToPathString(rounded);
    text += ' ';
    endsWithEllipse = IsEllipse(segment);
  }
  if (IsGeometryClosed() && !endsWithEllipse) text += 'Z';
  return text;
}

int DGPathSegList::ToPathString(std::vector<std::string>& texts, std::vector<int>& kinds,
                                std::vector<float>& numbers) const {
  texts.clear();
  kinds.clear();
  numbers.clear();
  std::string pathText;
  bool onlyMoves = true;
  // An ellipse that follows other drawing puts the path text first.
  bool pathTextFirst = false;
  for (DGPathSeg* segment : m_segments) {
    if (!segment) return 0;
    if (const DGPathSegEllipse* ellipse = segment->ToEllipse()) {
      if (!onlyMoves) pathTextFirst = true;
      texts.push_back(ellipse->ToPathString(false));
      kinds.push_back(kEllipseTextKind);
      float cx = 0, cy = 0, rx = 0, ry = 0;
      ellipse->GetPathStringDate(cx, cy, rx, ry);
      numbers.insert(numbers.end(), {cx, cy, rx, ry});
      continue;
    }
    pathText += segment->ToPathString(false);
    pathText += ' ';
    if (segment->GetType() != ePathSegMoveTo) onlyMoves = false;
  }
  if (onlyMoves) return static_cast<int>(texts.size());
  if (IsGeometryClosed()) pathText += 'z';
  texts.insert(pathTextFirst ? texts.begin() : texts.end(), pathText);
  kinds.insert(pathTextFirst ? kinds.begin() : kinds.end(), kPathTextKind);
  return static_cast<int>(texts.size());
}
