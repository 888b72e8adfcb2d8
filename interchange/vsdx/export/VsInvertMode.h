#pragma once
// How the Visio writer turns a model value into the value of a package cell.
// The model measures vertical positions downwards from the top of what they
// lie in, the package upwards from the bottom, and angles the other way
// round; each mode names what a vertical value is measured in. The codes are
// the translator's kinds (VsFormulaProc), so a mode is handed to it as is.
enum vsInvertMode : int {
  vsInvNone = 0,          // a plain length
  vsInvHeight = 1,        // measured in the item's height
  vsInvParentHeight = 2,  // measured in the parent's height
  vsInvTextHeight = 3,    // measured in the text block's height
  vsInvPageHeight = 4,    // measured in the page's height
  vsInvAngle = 5,         // degrees to radians, the sense reversed
  // 6 is the translator's angle that follows the item; no cell is written
  // with it, and the cell writers give it the value 0.
  vsInvNegate = 7,  // a negated length
};
