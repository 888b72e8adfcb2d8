/*
 * Writes Word packages from either the drawing or a list of outline paragraphs. Both ways use the
 * same package names and end in WriteAndZip, which removes the writer's folder afterwards.
 */
#include "app/view/export/WordDocumentExport.h"

#include "app/view/export/OfficePackageExport.h"
#include "interchange/office/WordExport.h"
#include "model/document/settings/Config.h"
#include "model/layout/mmOutlineOffice.h"

namespace WordDocumentExport {

Options OptionsOf(const Config& settings) { return OfficePackageExport::OptionsOf(settings, settings.WordExpZoom); }

namespace {

constexpr OfficePackageExport::Package kPackage = {L"testWord", L"word",
                                                   "the Word document's parts could not be written"};

}  // namespace

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  return OfficePackageExport::Export<WordExport>(document, options, kPackage, target, reason);
}

// Builds the writer itself and sets no options, so the settings' zoom and flags play no part. The
// lambda may hold paragraphs by reference because WriteAndZip runs it before returning.
bool ExportOutline(DGDocument& document, const std::vector<mmOutlineParagraph>& paragraphs, const std::wstring& target,
                   std::string& reason) {
  WordExport writer(&document);
  return OfficePackageExport::WriteAndZip(
      writer, [&] { return writer.ExportOutline(kPackage.workFolder, paragraphs); }, kPackage, target, reason);
}

}  // namespace WordDocumentExport
