#include "platform/net/CurlSupport.h"

namespace Platform::Curl {

bool Ready() {
  // libcurl's global start is made once, before any transfer; a function
  // static is initialised exactly once even when threads race for it.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

}  // namespace Platform::Curl
