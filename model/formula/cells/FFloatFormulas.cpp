// The standard formulas that a number cell builds for its callers: sizes
// relative to the owner or its parent (in a rate mode, so they evaluate
// without the interpreter), text-block sizes, straight connectors, glued
// connector ends and elliptical arcs. No builder rebuilds links.
#include <cmath>
#include <string>

#include "model/formula/cells/FFloat.h"
#include "platform/core/Numbers.h"

namespace {

// Factors within 0.001 of 0, 0.5 or 1 are taken as exactly that.
float Snap(float k) {
  // Returning the exact constants lets callers compare with 0 and 1 directly: 0.9996 becomes 1 and
  // loses its factor in the text, while 0.002 passes through unchanged.
  if (std::fabs(k) < 0.001f) return 0;
  if (std::fabs(k - 0.5f) < 0.001f) return 0.5f;
  if (std::fabs(k - 1.0f) < 0.001f) return 1;
  return k;
}

std::string Number(float k) { return Platform::FormatGeneral(k); }

// "Width" or "Parent.Width" times k, the factor left out when it is 1.
std::string SizeTerm(const char* size, float k, bool ofParent) {
  // For "Width", 0.5 and the parent this gives "Parent.Width*0.5"; with a factor of 1, just
  // "Parent.Width".
  std::string term = ofParent ? std::string("Parent.") + size : size;
  if (k != 1) term += "*" + Number(k);
  return term;
}

std::string TextSize(const std::string& block, const char* size, float k) {
  std::string text = "Text." + block + "." + size;
  // The text builders do not snap k, so only a factor of exactly 1 is left out.
  if (k != 1) text += "*" + Number(k);
  return text;
}

// Shape<id>.PARPNT(Shape<id>.CPoints.X<n>,Shape<id>.CPoints.Y<n>)
std::string ConnectionPoint(unsigned long id, int n) {
  const std::string shape = "Shape" + std::to_string(id);
  const std::string row = std::to_string(n);
  return shape + ".PARPNT(" + shape + ".CPoints.X" + row + "," + shape + ".CPoints.Y" + row + ")";
}

std::string Segment(const char* function, int a, int b) {
  return std::string(function) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

}  // namespace

void FFloat::SetBuiltFormula(const std::string& text) {
  // Evaluate looks at the rate mode before it runs the formula, so a mode left over from an
  // earlier builder would hide the new text.
  m_flags &= ~kRateMask;
  SetFormula(text);
}

void FFloat::SetRateFormula(unsigned mode, float k) {
  m_flags &= ~kRateMask;
  // Snapped before use so that the text and m_rate carry the same factor: 0.4996 is written as 0.5
  // and also multiplies the width as 0.5.
  k = Snap(k);
  // Zero times any size is zero, so the cell holds a plain 0 and needs no formula or rate mode.
  if (k == 0) {
    m_rate = 0;
    m_value = 0;
    ClearFormula();
    return;
  }
  if (IsGuard()) return;
  SetFormula(RatePrefix(mode) + Number(k));
  // With the mode set, Evaluate multiplies the size by m_rate and does not read the text.
  SetRate(mode, k);
}

void FFloat::SetWidthFormula(float k, bool ofParent) { SetRateFormula(ofParent ? kRateParentWidth : kRateWidth, k); }

void FFloat::SetHeightFormula(float k, bool ofParent) { SetRateFormula(ofParent ? kRateParentHeight : kRateHeight, k); }

void FFloat::SetSizeFormula(float a, float b, bool ofParent) {
  m_flags &= ~kRateMask;
  a = Snap(a);
  b = Snap(b);
  std::string text;
  if (a != 0) text = SizeTerm("Width", a, ofParent);
  // The plus sign is needed only between two terms: factors 1 and 0.5 give "Width+Height*0.5",
  // factors 0 and 0.5 give "Height*0.5".
  if (a != 0 && b != 0) text += "+";
  if (b != 0) text += SizeTerm("Height", b, ofParent);
  if (text.empty()) {
    ClearFormula();
    return;
  }
  if (IsGuard()) return;
  SetFormula(text);
  // A rate mode covers one size only. At most one of these two tests holds, since both factors
  // being zero has returned above; with two terms neither holds and the formula itself is run.
  if (b == 0) SetRate(ofParent ? kRateParentWidth : kRateWidth, a);
  if (a == 0) SetRate(ofParent ? kRateParentHeight : kRateHeight, b);
}

void FFloat::SetTxtWidthFormula(float k, std::string block) { SetBuiltFormula(TextSize(block, "Width", k)); }

void FFloat::SetTxtHeightFormula(float k, std::string block) { SetBuiltFormula(TextSize(block, "Height", k)); }

void FFloat::SetConWidthFormula() { SetBuiltFormula("HYP(EndX-BeginX,EndY-BeginY)"); }

// The FlipX term adds 180 when FlipX is 1 and nothing when it is 0.
void FFloat::SetConAngleFormula() { SetBuiltFormula("FlipX*180+ATAN2(EndY-BeginY,EndX-BeginX)"); }

// The midpoint of the ends: BeginX 2 and EndX 6 give 4.
void FFloat::SetConXCenterFormula() { SetBuiltFormula("(BeginX+EndX)*0.5"); }

void FFloat::SetConYCenterFormula() { SetBuiltFormula("(BeginY+EndY)*0.5"); }

// The difference keeps its sign: BeginX 6 and EndX 2 give -4.
void FFloat::SetConLineWidthFormula() { SetBuiltFormula("EndX-BeginX"); }

void FFloat::SetConLineHeightFormula() { SetBuiltFormula("EndY-BeginY"); }

void FFloat::SetConPointXFormula(unsigned long id, int n) {
  // For id 7 and n 2 the text is
  // PNTX(Parent.LOCPNT(Shape7.PARPNT(Shape7.CPoints.X2,Shape7.CPoints.Y2))). The Y builder differs
  // only in PNTY, so both must keep the same inner point.
  SetBuiltFormula("PNTX(Parent.LOCPNT(" + ConnectionPoint(id, n) + "))");
}

void FFloat::SetConPointYFormula(unsigned long id, int n) {
  SetBuiltFormula("PNTY(Parent.LOCPNT(" + ConnectionPoint(id, n) + "))");
}

void FFloat::SetConCtrlXFormula(unsigned long id, int n) {
  // Unlike the connector-point builders, LOCPNT has no "Parent." before it here.
  SetBuiltFormula("PNTX(LOCPNT(" + ConnectionPoint(id, n) + "))");
}

void FFloat::SetConCtrlYFormula(unsigned long id, int n) {
  SetBuiltFormula("PNTY(LOCPNT(" + ConnectionPoint(id, n) + "))");
}

// Arguments 2 and 3 give "ELLIPSEANGLE(2,3)"; the aspect builder passes its pair in the same
// order.
void FFloat::SetEllipseArcAngleFormula(int a, int b) { SetBuiltFormula(Segment("ELLIPSEANGLE", a, b)); }

void FFloat::SetEllipseArcAspectFormula(int a, int b) { SetBuiltFormula(Segment("ELLIPSEASPECT", a, b)); }
