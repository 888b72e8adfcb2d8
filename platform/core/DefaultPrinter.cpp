/*
 * Holds one process-wide printer record, which the setter replaces whole and the getter copies
 * out; access to it is not locked.
 */
#include "platform/core/DefaultPrinter.h"

namespace Platform {
namespace {

std::optional<DefaultPrinterInfo>& CurrentPrinter() {
  static std::optional<DefaultPrinterInfo> printer;
  return printer;
}

}  // namespace

std::optional<DefaultPrinterInfo> DefaultPrinter() { return CurrentPrinter(); }

void SetDefaultPrinter(const std::optional<DefaultPrinterInfo>& printer) { CurrentPrinter() = printer; }

}  // namespace Platform
