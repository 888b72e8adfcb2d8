/*
 * Lists the faces for one visit of one slice, to be drawn from first to last. The cases are chosen
 * by the slice's own angles, while the bands carry converted arc angles, or the fixed limits 0,
 * 180 and 360. A back slice can be visited several times, so its faces are split between the
 * visits. RingFaces follows the same scheme as PieFaces and adds the visible parts of the hole's
 * wall.
 */
#include "model/chart/SolidSliceFaces.h"

namespace chart3d {

namespace {

// For faces without a range, where from and to stay 0; bands have to go through Outer or Inner.
SolidFace Face(FaceKind kind) { return {kind, 0, 0, kind != FaceKind::kBottom}; }
SolidFace Outer(float from, float to) { return {FaceKind::kOuterBand, from, to, true}; }
SolidFace Inner(float from, float to) { return {FaceKind::kInnerBand, from, to, true}; }
SolidFace OutlinedEndWall() { return {FaceKind::kEndWall, 0, 0, false}; }

// The near rim of a slice that ends in the first quarter.
bool EndsInFirstQuarter(const SliceSolid& s) { return 0 < s.end && s.end <= 90; }
SolidFace FirstQuarterRim(const SliceSolid& s) {
  // A slice from 30 to 80 begins its band at its own start, while one from 300 to 60 begins at 0,
  // because its rim before 360 is on the far side.
  return Outer(0 <= s.start && s.start <= 90 ? s.arcStart : 0, s.arcEnd);
}
// The near rim of a slice starting on the left side, up to its end or to 180.
SolidFace LeftRim(const SliceSolid& s) { return Outer(s.arcStart, s.end <= 180 && s.start < s.end ? s.arcEnd : 180); }
// Clips the rim to the near half: 60 to 120 keeps both of its ends, 300 to 200 becomes 0 to 180.
SolidFace FrontRim(const SliceSolid& s) { return Outer(s.start > 180 ? 0 : s.arcStart, s.end > 180 ? 180 : s.arcEnd); }

}  // namespace

std::vector<SolidFace> PieFaces(SliceVisit visit, const SliceSolid& s) {
  std::vector<SolidFace> faces;
  switch (visit) {
    case SliceVisit::kBackInPhase1:
      // No top here: kBackAgainInPhase2 and kFrontAfterBack bring it, so that it covers what phase
      // 1 drew.
      faces = {Face(FaceKind::kBottom), Face(FaceKind::kEndWall)};
      if (EndsInFirstQuarter(s)) faces.push_back(Outer(0, s.arcEnd));
      break;
    case SliceVisit::kInPhase1:
      // On the right side the start wall is turned away from the viewer and goes first; the end
      // wall faces the viewer and goes last. Phase 2 mirrors this.
      faces = {Face(FaceKind::kStartWall), Face(FaceKind::kBottom), Face(FaceKind::kTop)};
      if (EndsInFirstQuarter(s)) faces.push_back(FirstQuarterRim(s));
      faces.push_back(Face(FaceKind::kEndWall));
      break;
    case SliceVisit::kBackInPhase2:
      faces = {Face(FaceKind::kBottom), Face(FaceKind::kStartWall)};
      // The back slice reaches past 180 to the far side, so the band needs no check of the slice's
      // end.
      if (s.start < 180) faces.push_back(Outer(s.arcStart, 180));
      break;
    case SliceVisit::kBackAgainInPhase2:
      faces = {Face(FaceKind::kTop)};
      if (s.start < 180) faces.push_back(LeftRim(s));
      faces.push_back(Face(FaceKind::kStartWall));
      break;
    case SliceVisit::kInPhase2:
      faces = {OutlinedEndWall(), Face(FaceKind::kBottom), Face(FaceKind::kTop)};
      // The band ends at the slice's own end or at 180, whichever comes first: 100 to 150 stops at
      // its arc end, 150 to 220 at 180.
      if (s.start < 180) faces.push_back(LeftRim(s));
      faces.push_back(Face(FaceKind::kStartWall));
      break;
    case SliceVisit::kFrontAfterBack:
      faces = {Face(FaceKind::kStartWall), Face(FaceKind::kTop), Outer(s.start < 180 ? s.arcStart : 0, 180)};
      break;
    case SliceVisit::kFrontAfterSkippedBack:
      faces = {Face(FaceKind::kEndWall), Face(FaceKind::kTop), Outer(0, s.end < 180 ? s.arcEnd : 180)};
      break;
    case SliceVisit::kFront:
      faces = {Face(FaceKind::kBottom), Face(FaceKind::kEndWall), Face(FaceKind::kStartWall), Face(FaceKind::kTop),
               FrontRim(s)};
      break;
  }
  return faces;
}

std::vector<SolidFace> RingFaces(SliceVisit visit, const SliceSolid& s) {
  std::vector<SolidFace> faces;
  const float farFrom = s.start >= 180 ? s.arcStart : 180;  // the hole's far wall begins at 180
  switch (visit) {
    case SliceVisit::kBackInPhase1:
      // A start at or beyond the end means that the slice wraps past 360, where the far wall
      // stops: 250 to 40 gives a band up to 360, 200 to 300 one up to its arc end.
      faces = {Face(FaceKind::kBottom), Inner(farFrom, s.start >= s.end ? 360 : s.arcEnd), Face(FaceKind::kEndWall)};
      if (EndsInFirstQuarter(s)) faces.push_back(Outer(0, s.arcEnd));
      break;
    case SliceVisit::kInPhase1:
      faces = {Face(FaceKind::kStartWall), Face(FaceKind::kBottom)};
      if (s.start >= 270) faces.push_back(Inner(s.arcStart, s.end < 90 ? 360 : s.arcEnd));
      faces.push_back(Face(FaceKind::kTop));
      if (EndsInFirstQuarter(s)) faces.push_back(FirstQuarterRim(s));
      faces.push_back(Face(FaceKind::kEndWall));
      break;
    case SliceVisit::kBackInPhase2:
      // This visit means that the slice passed the far side and ended on the left, so it has
      // crossed 360 and the hole's wall runs all the way there.
      faces = {Face(FaceKind::kBottom), Inner(farFrom, 360), Face(FaceKind::kStartWall)};
      if (s.start < 180) faces.push_back(Outer(s.arcStart, 180));
      break;
    case SliceVisit::kBackAgainInPhase2:
      return PieFaces(visit, s);  // the back slice's hole wall is already drawn
    case SliceVisit::kInPhase2:
      faces = {OutlinedEndWall(), Face(FaceKind::kBottom)};
      if (s.end >= 180) faces.push_back(Inner(farFrom, s.arcEnd));
      faces.push_back(Face(FaceKind::kTop));
      if (s.start < 180) faces.push_back(LeftRim(s));
      faces.push_back(Face(FaceKind::kStartWall));
      break;
    case SliceVisit::kFrontAfterBack:
      faces = {Face(FaceKind::kStartWall)};
      if (270 <= s.start && s.start < 360) faces.push_back(Inner(s.arcStart, s.start >= s.end ? 360 : s.arcEnd));
      // A nearly full slice can show two pieces of the hole's wall: 300 with sweep 350 ends at
      // 290, which gives one band from its start to 360 and one from 180 to its end.
      if (s.end > 180) faces.push_back(Inner(180, s.arcEnd));
      faces.push_back(Face(FaceKind::kTop));
      faces.push_back(Outer(s.start < 180 ? s.arcStart : 0, 180));
      break;
    case SliceVisit::kFrontAfterSkippedBack:
      faces = {Face(FaceKind::kEndWall)};
      if (s.end > 180) faces.push_back(Inner(180, s.arcEnd));
      faces.push_back(Face(FaceKind::kTop));
      faces.push_back(Outer(0, s.end < 180 ? s.arcEnd : 180));
      break;
    case SliceVisit::kFront:
      faces = {Face(FaceKind::kBottom), Face(FaceKind::kEndWall), Face(FaceKind::kStartWall)};
      if (s.end > 180) faces.push_back(Inner(180, s.arcEnd));
      if (s.start > 180) faces.push_back(Inner(s.arcStart, 360));
      faces.push_back(Face(FaceKind::kTop));
      faces.push_back(FrontRim(s));
      break;
  }
  return faces;
}

}  // namespace chart3d
