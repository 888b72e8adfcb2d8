#pragma once
// The cell that a formula name reaches once the walk over the items is done:
// the part at `at` names a cell of the item, a row of one of its sections
// with one of the row's cells, a text block's cell or a page cell. Reading a
// value and linking a dependency resolve names alike and fail with the same
// codes; the use decides only where they must differ: reading wants values
// that no cell holds (the page unit's name, a Text.<word> literal), linking
// wants cells where reading computes (a text block's content, the transform
// behind the coordinate functions) and refuses page words it cannot follow.
#include <cstddef>

#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpPathWalk.h"

class DGItem;
class FValue;

class ExpNameResolver {
 public:
  enum class Use { Reading, Linking };

  // The cell named, or the code of the failure. A valid name whose value no
  // single cell holds (Page.MarginX, Prop.<row>.Type, Text.<block>.XTrans)
  // reaches no cell with FR_Done; the caller that uses it knows what to do.
  struct Target {
    FValue* cell = nullptr;
    unsigned code = FR_Done;
  };

  // Item cells, Page, Var, Numbers, Controls, CPoints, Actions, Prop and
  // Text. Any other part names nothing: FR_NoValue when read, FR_Done
  // (nothing to link) when linked.
  static Target Resolve(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, Use use);
};
