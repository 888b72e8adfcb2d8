#pragma once
// Evaluation helpers shared by the region's point tests, bounds and scans.
// Internal to the drawing layer.
#include <array>
#include <memory>

#include "platform/gdiplus/GdiplusEnums.h"

namespace Gdiplus {

// Half the side of the square that stands for the infinite region.
constexpr double kInfiniteExtent = 4194304.0;

// What a combination keeps of a point that is (or is not) in this region and
// in the operand.
inline bool CombineInside(CombineMode mode, bool self, bool operand) {
  switch (mode) {
    case CombineModeIntersect:
      return self && operand;
    case CombineModeUnion:
      return self || operand;
    case CombineModeXor:
      return self != operand;
    case CombineModeExclude:
      return self && !operand;
    case CombineModeComplement:
      return operand && !self;
    case CombineModeReplace:
      break;
  }
  return operand;
}

// The evaluation stack of a region program: on the machine stack for the
// shallow programs regions nearly always have, on the heap beyond.
template <class T>
class EvalStack {
 public:
  explicit EvalStack(int depth) : m_data(m_inline.data()) {
    if (depth > kInline) {
      m_heap = std::make_unique<T[]>(depth);
      m_data = m_heap.get();
    }
  }
  EvalStack(const EvalStack&) = delete;
  EvalStack& operator=(const EvalStack&) = delete;

  void Push(const T& value) { m_data[m_size++] = value; }
  T Pop() { return m_data[--m_size]; }

 private:
  static constexpr int kInline = 32;
  std::array<T, kInline> m_inline{};
  std::unique_ptr<T[]> m_heap;
  T* m_data;
  int m_size = 0;
};

}  // namespace Gdiplus
