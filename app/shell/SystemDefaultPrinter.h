#pragma once
// The print system's default printer handed to the platform layer, where the
// model's paper defaults and the print commands read it. The print system
// answers while the program runs: the look-up starts once the main window
// has first painted and does not wait, so a machine without a print server
// starts as fast as one with; until the default printer is reported, and on
// machines without one, the program keeps the no-printer defaults.
#include "platform/core/DefaultPrinter.h"

namespace SystemDefaultPrinter {

// Asks the print system for its printers; the default one, when it comes,
// replaces the platform layer's default printer.
void StartLookup();

// What the platform layer is told of a default printer whose default paper
// is width by height millimetres in that orientation (true portrait): the
// paper's printer code, 0 for a paper no code names.
Platform::DefaultPrinterInfo InfoOf(float widthMm, float heightMm, bool portrait);

}  // namespace SystemDefaultPrinter
