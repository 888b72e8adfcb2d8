#include "platform/core/Automation.h"

#include <gtest/gtest.h>

namespace {

// Whatever the ProgID, the answer is that of a program not installed, and
// the caller's pointer holds no object afterwards.
TEST(Automation, EveryProgIdAnswersClassNotRegistered) {
  for (const std::wstring progId : {L"Visio.Application", L"Excel.Application", L"Visio.Drawing", L""}) {
    SCOPED_TRACE(::testing::PrintToString(progId));
    int stale = 0;
    auto* dispatch = reinterpret_cast<IDispatch*>(&stale);
    const HRESULT result = CreateDispatchByProgID(&dispatch, progId);
    EXPECT_EQ(result, REGDB_E_CLASSNOTREG);
    EXPECT_LT(result, 0) << "a failure, as callers test it";
    EXPECT_EQ(dispatch, nullptr);
  }
  EXPECT_EQ(CreateDispatchByProgID(nullptr, L"Excel.Application"), REGDB_E_CLASSNOTREG);
}

}  // namespace
