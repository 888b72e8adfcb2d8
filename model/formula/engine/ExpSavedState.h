#pragma once
// Brackets an evaluation nested in a running one (a copy's event formula,
// an action a formula runs): the interpreter's state is pushed on entry and
// put back on every way out.
#include "model/formula/engine/DGVurIzu.h"

class ExpSavedState {
 public:
  ExpSavedState() { DGVurIzu::SaveState(); }
  ~ExpSavedState() { DGVurIzu::ResetState(); }
  ExpSavedState(const ExpSavedState&) = delete;
  ExpSavedState& operator=(const ExpSavedState&) = delete;
};
