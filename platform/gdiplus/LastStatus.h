#pragma once
// The status a drawing object keeps of its last failed call: callers that
// ignore return codes can still ask afterwards. A successful call does not
// clear an earlier failure; reading the status does.
#include "platform/gdiplus/GdiplusEnums.h"

namespace Gdiplus {

class LastStatus {
 public:
  Status GetLastStatus() const {
    const Status status = m_lastStatus;
    m_lastStatus = Ok;
    return status;
  }

 protected:
  Status SetStatus(Status status) const {
    if (status != Ok) m_lastStatus = status;
    return status;
  }

 private:
  mutable Status m_lastStatus = Ok;
};

}  // namespace Gdiplus
