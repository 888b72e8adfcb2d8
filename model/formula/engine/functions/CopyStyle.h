#pragma once
// How CLONE, CLONECHILD and SETNUMBER make a new copy look different from
// its template. A style code chooses the change:
//   1       the quick style moved r colour columns along its row
//   3, 4    a random colour of the theme's colour pool as reference colour
//           of the fill and line (3) or the fill alone (4)
//   5       such a colour for the line alone
//   6 to 8  the tint raised by t, for fill and line, fill or line
//   9 to 11 the tint lowered by t, likewise
//   12      a pool colour for the fill, and for the line too when the owner
//           asks for it (misc flag 0x4000); chart series shapes at the
//           copy's place take the same
// where r, from 1 to 6, is drawn once per call and t is the tint step (the
// caller's, 10 by default). CLONE knows only styles 3 and 4. For SETNUMBER t
// grows with every copy of a template (s, 2s, 3s ...), and the pool colours
// come from one random sequence seeded from the clock once per call;
// CLONE and CLONECHILD reseed it for every colour.
#include "model/render/format/DGColor.h"

class DGItem;

class CopyStyle {
 public:
  enum class Command { Clone, CloneChild, SetNumber };
  static constexpr int kDefaultTintStep = 10;

  // Draws r; for SETNUMBER then seeds the random sequence from the clock.
  CopyStyle(Command command, int style, int tintStep);

  // Styles a copy inserted into its template's parent; `nth` counts the
  // copies made of one template by this call, from 1 to 100.
  void Apply(DGItem& copy, int nth) const;

 private:
  DGColor PoolColor() const;
  void ApplySeriesColor(DGItem& copy) const;

  Command m_command;
  int m_style;
  int m_tintStep;
  int m_quickOffset;
};
