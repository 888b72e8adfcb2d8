#pragma once
// The default printer's paper and orientation, as the print system reports
// them without showing a dialog. The program fills this in from its toolkit's
// print set-up; until it does, and on machines without printers, there is no
// default printer.
#include <optional>

namespace Platform {

struct PrinterPaperSettings {
  short paperCode = 0;    // the Windows printer paper code (9 is A4)
  short orientation = 1;  // 1 portrait, 2 landscape
  bool orientationSet = false;
  // With the user-defined paper code 256: the paper's sides in tenths of a
  // millimetre, the length the longer.
  short paperLength = 0;
  short paperWidth = 0;
};

struct DefaultPrinterInfo {
  // Nothing when the printer exists but its settings cannot be read.
  std::optional<PrinterPaperSettings> settings;
};

std::optional<DefaultPrinterInfo> DefaultPrinter();
void SetDefaultPrinter(const std::optional<DefaultPrinterInfo>& printer);

}  // namespace Platform
