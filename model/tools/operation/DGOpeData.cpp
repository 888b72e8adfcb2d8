/*
 * Empties a propagation record, unmarking its cells before dropping the pointers.
 */
#include "model/tools/operation/DGOpeData.h"

#include "model/formula/cells/FValue.h"

void DGOpeData::Clear() {
  for (FValue* cell : values)
    if (cell) cell->ClearEMask();
  values.clear();
  items.clear();
  flag = 0;
}
