#pragma once
// The ternary raster operations of bitmap records, applied to pixels.
//
// An operation's index (bits 16 to 23 of its code) is a truth table: bit
// (pattern * 4 + source * 2 + destination) of the index is the result for
// those input bits, taken bit by bit over the colour channels. The player
// draws onto recordings, PDF and SVG as well as onto pixels, so it cannot
// read the destination back. A pixel the operation would leave as it was
// (white on white and black on black) stays transparent; any other pixel
// takes the operation's result on the destination that is neutral for it:
// on white for operations that keep black black (source AND), on black
// for the others (source OR, source XOR). So the usual mask idioms leave
// what lies underneath visible and draw their image over it.
#include <cstdint>

namespace Emf {

// The result of the operation in RGB; alpha 0 where the destination is
// left unchanged, 255 elsewhere.
uint32_t ApplyRop3(uint8_t rop, uint32_t source, uint32_t pattern);

// Whether the operation reads the source (else it is a pattern operation).
constexpr bool RopUsesSource(uint8_t rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }

}  // namespace Emf
