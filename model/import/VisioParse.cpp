/*
 * Converts a drawing to a document file by checking the source's form and the target's absence,
 * then loading and saving it without a window.
 */
#include "model/import/VisioParse.h"

#include <filesystem>
#include <system_error>

#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "platform/core/Paths.h"

bool VisioParse::ConvertvdxToDgxFile(const std::wstring& source, const std::wstring& target) {
  const DocumentFiles::Form form = DocumentFiles::FormOf(source);
  if (form != DocumentFiles::Form::kDrawingXml && form != DocumentFiles::Form::kDrawingPackage) return false;
  std::error_code error;
  // The error code counts too: a target whose existence cannot be determined is treated as taken.
  if (std::filesystem::exists(Platform::PathFromWide(target), error) || error) return false;
  DGDocument document;
  unsigned parseFlags = 0;
  if (DocumentFiles::Open(document, source, parseFlags) != DocumentLoadResult::kLoaded) return false;
  std::wstring written = target;
  return DocumentFiles::Save(document, written);
}
