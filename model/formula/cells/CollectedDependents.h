#pragma once
// The cells to bring up to date after given cells changed: the given cells,
// then every cell that depends on them, directly or through others, breadth
// first, each marked caught and dirty as it is caught; a cell caught already
// is neither listed again nor walked through.
//
// A drag changes the same cells again and again while no link changes, and
// walking the graph is a chain of dependent loads, one per link. So the last
// collection is kept with the links' generation (FValueLinks::Generation)
// and, while the generation is the same and the same cells are given, laid
// down again in one pass over the kept list. That gives the walk's list
// exactly when none of its cells is marked beforehand (an edit may run
// within another's triggers); otherwise the graph is walked, and a walk
// that met cells marked beforehand is not kept.
#include <vector>

#include "model/formula/cells/FValue.h"

class CollectedDependents {
 public:
  // A collected cell is marked dirty as it is caught, which spares the
  // triggers a pass of their own over the whole list.
  static constexpr unsigned kMarks = FValue::kCaught | FValue::kDirty;

  // Marks the cells of the list and appends the dependents as above.
  static void Collect(std::vector<FValue*>& cells);

 private:
  // Appends and marks the kept dependents when the kept collection holds
  // for the cells; false, with nothing changed, otherwise.
  static bool Replay(std::vector<FValue*>& cells);
  // True when it met a dependent marked before it began.
  static bool Walk(std::vector<FValue*>& cells);
};
