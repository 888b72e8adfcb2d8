/*
 * localtime_r fills a local record, copied to fields only on success.
 */
#include "platform/core/LocalTime.h"

namespace Platform {

bool LocalTime(std::time_t seconds, std::tm& fields) {
  std::tm local{};
  if (!::localtime_r(&seconds, &local)) return false;
  fields = local;
  return true;
}

}  // namespace Platform
