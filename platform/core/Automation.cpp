/*
 * Fails every look-up alike; a null `dispatch` is accepted and skipped.
 */
#include "platform/core/Automation.h"

HRESULT CreateDispatchByProgID(IDispatch** dispatch, const std::wstring& /*progId*/) {
  if (dispatch) *dispatch = nullptr;
  return REGDB_E_CLASSNOTREG;
}
