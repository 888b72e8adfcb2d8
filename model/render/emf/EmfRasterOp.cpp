#include "model/render/emf/EmfRasterOp.h"

namespace Emf {

namespace {

constexpr uint32_t Rgb = 0x00FFFFFF;

uint32_t Evaluate(uint8_t rop, uint32_t d, uint32_t s, uint32_t p) {
  uint32_t result = 0;
  for (int i = 0; i < 8; ++i) {
    if (((rop >> i) & 1) == 0) continue;
    result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return result & Rgb;
}

}  // namespace

uint32_t ApplyRop3(uint8_t rop, uint32_t source, uint32_t pattern) {
  const uint32_t onWhite = Evaluate(rop, Rgb, source, pattern);
  const uint32_t onBlack = Evaluate(rop, 0, source, pattern);
  if (onWhite == Rgb && onBlack == 0) return 0;  // the destination shows through
  // Operations that darken (black stays black) show their result on white,
  // those that lighten their result on black.
  return 0xFF000000 | (onBlack == 0 ? onWhite : onBlack);
}

}  // namespace Emf
