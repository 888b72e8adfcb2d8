/*
 * Keeps an area as a postfix program: leaf nodes (empty, infinite, box, shape) push a value, and a
 * combining node pops two and pushes one. Combine builds the program; IsVisible, IsInfinite and
 * GetBounds each run it from front to back on a stack sized by m_depth, with a bool, a set of
 * states or a box as the value. Shape nodes index m_paths, so the program and the path list must
 * be changed together. Transforming touches only the leaves and leaves the combining steps as they
 * are.
 */
#include "platform/gdiplus/geometry/Region.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/RegionProgram.h"

namespace Gdiplus {
namespace {

// An empty value always carries a default rectangle. GetBounds depends on this, as it returns the
// rectangle without looking at the flag.
struct Bounds {
  RectF rect;
  bool empty = true;
};

// Gives a box that encloses the result, not the tightest one: two equal boxes combined with Xor
// still report their common box. Exclude can only shrink self and Complement can only shrink the
// operand, so each keeps that side's box.
Bounds CombineBounds(CombineMode mode, const Bounds& self, const Bounds& operand) {
  switch (mode) {
    case CombineModeIntersect: {
      Bounds result;
      result.empty = self.empty || operand.empty || !RectF::Intersect(result.rect, self.rect, operand.rect);
      return result.empty ? Bounds() : result;
    }
    case CombineModeUnion:
    case CombineModeXor: {
      // An empty side must not enter the union, or its default rectangle would stretch the box to
      // the origin.
      if (self.empty) return operand;
      if (operand.empty) return self;
      Bounds result{RectF(), false};
      RectF::Union(result.rect, self.rect, operand.rect);
      return result;
    }
    case CombineModeExclude:
      return self;
    case CombineModeComplement:
    case CombineModeReplace:
      break;
  }
  return operand;
}

Bounds RectBounds(const RectF& rect) { return rect.IsEmptyArea() ? Bounds() : Bounds{rect, false}; }

}  // namespace

Region::Region(Kind kind) : m_program{Node{kind, CombineModeReplace, RectF(), 0}} {}

Region::Region() : Region(Kind::Infinite) {}

// A rectangle without area (NaN sizes included) is the empty region.
Region::Region(const RectF& rect)
    : m_program{Node{rect.Width > REAL_EPSILON && rect.Height > REAL_EPSILON ? Kind::Box : Kind::Empty,
                     CombineModeReplace, rect, 0}} {}

Region::Region(const Rect& rect)
    : Region(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                   static_cast<REAL>(rect.Height))) {}

// Paths are kept flattened, so every later test walks lines only.
Region::Region(const GraphicsPath* path) : Region(Kind::Empty) {
  // A null path leaves the empty region that the delegated constructor made.
  if (path == nullptr) return;
  m_paths.push_back(*path);
  m_paths.back().Flatten();
  // The node's path index is already 0, the place of the path just stored.
  m_program[0].kind = Kind::Shape;
}

Status Region::MakeInfinite() {
  *this = Region(Kind::Infinite);
  return Ok;
}

Status Region::MakeEmpty() {
  *this = Region(Kind::Empty);
  return Ok;
}

Status Region::CombinePath(CombineMode mode, const GraphicsPath* path) {
  if (path == nullptr) return SetStatus(InvalidParameter);
  return Combine(mode, Region(path));
}

Status Region::CombineRegion(CombineMode mode, const Region* region) {
  if (region == nullptr) return SetStatus(InvalidParameter);
  return Combine(mode, *region);
}

// Combinations with the empty or the infinite region are folded at once, so
// the usual "start infinite, intersect" and "start empty, unite" stay a
// single operand; anything else appends the operand's program and the
// combining step.
Status Region::Combine(CombineMode mode, const Region& operand) {
  const bool selfEmpty = Is(Kind::Empty), selfInfinite = Is(Kind::Infinite);
  const bool operandEmpty = operand.Is(Kind::Empty), operandInfinite = operand.Is(Kind::Infinite);
  bool takeOperand = mode == CombineModeReplace;
  bool keep = false;
  switch (mode) {
    case CombineModeIntersect:
      // Infinite with X gives X, and anything with empty gives empty. When takeOperand and keep
      // both hold, the two regions are both empty or both infinite, so it does not matter that
      // takeOperand is tested first.
      takeOperand = selfInfinite || operandEmpty;
      keep = selfEmpty || operandInfinite;
      break;
    case CombineModeUnion:
      takeOperand = selfEmpty || operandInfinite;
      keep = selfInfinite || operandEmpty;
      break;
    case CombineModeXor:
      // An infinite side is not folded here: the result is the other side's inverse, which no
      // single leaf can express.
      takeOperand = selfEmpty;
      keep = operandEmpty;
      break;
    case CombineModeExclude:
      keep = selfEmpty || operandEmpty;
      // Taking everything away leaves nothing. An infinite self with a box excluded is not folded
      // and goes on to the appending code.
      if (!keep && operandInfinite) return MakeEmpty();
      break;
    case CombineModeComplement:
      // Complement is the operand without self: the whole operand if self is empty, nothing if
      // self is infinite or the operand is empty.
      takeOperand = selfEmpty;
      if (!takeOperand && (operandEmpty || selfInfinite)) return MakeEmpty();
      break;
    case CombineModeReplace:
      break;
  }
  if (takeOperand) {
    m_program = operand.m_program;
    m_paths = operand.m_paths;
    m_depth = operand.m_depth;
    return Ok;
  }
  if (keep) return Ok;
  // Taken before any path is appended: if this region holds 2 paths, the operand's path 0 becomes
  // path 2.
  const uint32_t pathOffset = static_cast<uint32_t>(m_paths.size());
  for (Node node : operand.m_program) {
    if (node.kind == Kind::Shape) node.path += pathOffset;
    m_program.push_back(node);
  }
  m_paths.insert(m_paths.end(), operand.m_paths.begin(), operand.m_paths.end());
  m_program.push_back(Node{Kind::Combine, mode, RectF(), 0});
  // While the operand's program runs, self's finished value waits beneath it, hence the + 1. Two
  // leaves of depth 1 need 2, and uniting a third leaf still needs 2.
  m_depth = std::max(m_depth, operand.m_depth + 1);
  return Ok;
}

bool Region::IsVisible(const PointF& point) const {
  EvalStack<bool> stack(m_depth);
  for (const Node& node : m_program) {
    switch (node.kind) {
      case Kind::Empty:
        stack.Push(false);
        break;
      case Kind::Infinite:
        stack.Push(true);
        break;
      case Kind::Box:
        stack.Push(node.rect.Contains(point));
        break;
      case Kind::Shape:
        stack.Push(m_paths[node.path].IsVisible(point));
        break;
      case Kind::Combine: {
        // The operand's program comes last, so its value is on top. Swapping the two pops would
        // reverse Exclude and Complement.
        const bool operand = stack.Pop();
        const bool self = stack.Pop();
        stack.Push(CombineInside(node.mode, self, operand));
        break;
      }
    }
  }
  return stack.Pop();
}

// Each value is the set of states a point can have in it: bit 1 "outside"
// possible, bit 2 "inside" possible. Combining tries every possible pair, so
// the result is certain exactly when every pair agrees.
bool Region::IsInfinite() const {
  constexpr uint8_t kOut = 1, kIn = 2;
  EvalStack<uint8_t> stack(m_depth);
  for (const Node& node : m_program) {
    switch (node.kind) {
      case Kind::Empty:
        stack.Push(kOut);
        break;
      case Kind::Infinite:
        stack.Push(kIn);
        break;
      case Kind::Box:
      case Kind::Shape:
        // Some points lie inside and some outside, so both states are possible.
        stack.Push(kOut | kIn);
        break;
      case Kind::Combine: {
        const uint8_t operand = stack.Pop();
        const uint8_t self = stack.Pop();
        uint8_t result = 0;
        for (const bool s : {false, true}) {
          for (const bool o : {false, true}) {
            // Only states that both sides can have are paired: {inside} Xor {outside, inside}
            // yields both states, so that result is not infinite.
            if ((self & (s ? kIn : kOut)) && (operand & (o ? kIn : kOut)))
              result |= CombineInside(node.mode, s, o) ? kIn : kOut;
          }
        }
        stack.Push(result);
        break;
      }
    }
  }
  return stack.Pop() == kIn;
}

Status Region::GetBounds(RectF* rect) const {
  if (rect == nullptr) return SetStatus(InvalidParameter);
  EvalStack<Bounds> stack(m_depth);
  for (const Node& node : m_program) {
    switch (node.kind) {
      case Kind::Empty:
        stack.Push(Bounds());
        break;
      case Kind::Infinite:
        // The infinite region reports a finite box centred on the origin.
        stack.Push(Bounds{RectF(-kInfiniteExtent, -kInfiniteExtent, 2 * kInfiniteExtent, 2 * kInfiniteExtent), false});
        break;
      case Kind::Box:
        stack.Push(RectBounds(node.rect));
        break;
      case Kind::Shape: {
        RectF box;
        m_paths[node.path].GetBounds(&box);
        // A path whose box has no area counts as empty here.
        stack.Push(RectBounds(box));
        break;
      }
      case Kind::Combine: {
        const Bounds operand = stack.Pop();
        const Bounds self = stack.Pop();
        stack.Push(CombineBounds(node.mode, self, operand));
        break;
      }
    }
  }
  *rect = stack.Pop().rect;
  return Ok;
}

Status Region::Translate(REAL dx, REAL dy) {
  const Matrix shift(1, 0, 0, 1, dx, dy);
  return Transform(&shift);
}

Status Region::Transform(const Matrix* matrix) {
  if (matrix == nullptr) return SetStatus(InvalidParameter);
  *this = Transformed(*matrix);
  return Ok;
}

// Axis-aligned transforms keep rectangles rectangles; any other turns them
// into four-cornered paths.
Region Region::Transformed(const Matrix& matrix) const {
  Region result(*this);
  REAL m[6];
  matrix.GetElements(m);
  // Only scaling and moving pass this test. A quarter turn has nonzero m12 and m21, so its boxes
  // become paths as well.
  const bool axisAligned = m[1] == 0 && m[2] == 0;
  for (Node& node : result.m_program) {
    if (node.kind != Kind::Box) continue;
    const RectF r = node.rect;
    if (axisAligned) {
      const PointF a = matrix.Transform(PointF(r.X, r.Y));
      const PointF b = matrix.Transform(PointF(r.GetRight(), r.GetBottom()));
      const bool empty = r.IsEmptyArea();
      // Two opposite corners are enough, and min and abs put them back in order after a mirroring
      // scale: x from 2 to 5 scaled by -1 gives -2 and -5, so X = -5 and Width = 3.
      node.rect =
          empty ? RectF() : RectF(std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y));
      continue;
    }
    GraphicsPath corners;
    // A box without area still gets a path, left without points, so that the node's index stays
    // valid.
    if (!r.IsEmptyArea()) corners.AddRectangle(r);
    node.kind = Kind::Shape;
    // The index is read before the push, when the size is still the new path's position.
    node.path = static_cast<uint32_t>(result.m_paths.size());
    result.m_paths.push_back(std::move(corners));
  }
  // Runs after the node loop so that it also moves the corner paths, which were stored
  // untransformed. Transforming them in the loop as well would apply the matrix twice.
  for (GraphicsPath& path : result.m_paths) path.Transform(&matrix);
  return result;
}

}  // namespace Gdiplus
