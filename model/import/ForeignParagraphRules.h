#pragma once
// What the other program's paragraph codes mean in the model, shared by
// the import of its XML drawings and of its packages.
#include "model/render/DGText_Align.h"

namespace ForeignParagraphRules {

// The drawing's left, centre, right and justified paragraphs (0 to 3);
// anything else, such as its forced justification, is centred.
constexpr int HorizontalAlignOf(int code) {
  switch (code) {
    case 0:
      return DGText_Align_Left;
    case 2:
      return DGText_Align_Right;
    case 3:
      return DGText_Align_Justify;
    default:
      return DGText_Align_Center;
  }
}

}  // namespace ForeignParagraphRules
