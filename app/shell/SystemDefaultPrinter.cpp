/*
 * Asks GTK for the printers without waiting and hands the default one to the platform layer.
 * OnPrinter sees each reported printer until it returns TRUE; for the default one it reads the
 * paper at once through HandInDetails, or requests the details and leaves the reading to
 * OnDetails. InfoOf turns the paper's millimetres and orientation into the settings stored.
 */
#include "app/shell/SystemDefaultPrinter.h"

#include <gtk/gtkunixprint.h>

#include "model/document/support/DGPreDefinedPaper.h"

namespace SystemDefaultPrinter {
namespace {

constexpr short kPrinterPortrait = 1;
constexpr short kPrinterLandscape = 2;

// The printer's default paper and orientation, once it has told them.
void HandInDetails(GtkPrinter* printer) {
  GtkPageSetup* setup = gtk_printer_get_default_page_size(printer);
  if (!setup) {
    Platform::SetDefaultPrinter(Platform::DefaultPrinterInfo{});
    return;
  }
  GtkPaperSize* paper = gtk_page_setup_get_paper_size(setup);
  const GtkPageOrientation orientation = gtk_page_setup_get_orientation(setup);
  const bool portrait =
      orientation == GTK_PAGE_ORIENTATION_PORTRAIT || orientation == GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT;
  Platform::SetDefaultPrinter(InfoOf(static_cast<float>(gtk_paper_size_get_width(paper, GTK_UNIT_MM)),
                                     static_cast<float>(gtk_paper_size_get_height(paper, GTK_UNIT_MM)), portrait));
  // The page setup is the caller's to release, but the paper size belongs to it, so this comes
  // after the last read of paper.
  g_object_unref(setup);
}

void OnDetails(GtkPrinter* printer, gboolean success, gpointer /*data*/) {
  if (success) HandInDetails(printer);
  // Disconnected first, since the release below may destroy the printer.
  g_signal_handlers_disconnect_by_func(printer, reinterpret_cast<gpointer>(&OnDetails), nullptr);
  g_object_unref(printer);
}

// The default printer exists from the moment it is reported; its paper may
// need a second question.
gboolean OnPrinter(GtkPrinter* printer, gpointer /*data*/) {
  if (!gtk_printer_is_default(printer)) return FALSE;
  Platform::SetDefaultPrinter(Platform::DefaultPrinterInfo{});
  if (gtk_printer_has_details(printer)) {
    HandInDetails(printer);
    return TRUE;
  }
  // Keeps the printer alive after the enumeration ends; OnDetails gives this reference back.
  g_object_ref(printer);
  // Connected before the request, so the answer cannot be missed.
  g_signal_connect(printer, "details-acquired", G_CALLBACK(&OnDetails), nullptr);
  gtk_printer_request_details(printer);
  // TRUE ends the enumeration.
  return TRUE;
}

}  // namespace

void StartLookup() { gtk_enumerate_printers(&OnPrinter, nullptr, nullptr, FALSE); }

Platform::DefaultPrinterInfo InfoOf(float widthMm, float heightMm, bool portrait) {
  Platform::PrinterPaperSettings settings;
  settings.orientation = portrait ? kPrinterPortrait : kPrinterLandscape;
  settings.orientationSet = true;
  settings.paperCode = static_cast<short>(GetPrinterPaperCodeOfSize(widthMm, heightMm));
  return Platform::DefaultPrinterInfo{settings};
}

}  // namespace SystemDefaultPrinter
