// Opening another program's XML drawing, imported into a document of its
// own and handed over only when the import finished.
#include "model/import/DrawingXmlOpen.h"

#include <string>

#include "model/document/DGDocument.h"
#include "model/document/DrawingXmlReader.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/ForeignFormulaRules.h"

namespace {

bool ImportDrawingXml(DGDocument& document, const std::wstring& path) {
  DGDocument imported;
  DrawingXmlImport reader;
  if (!reader.BuildFromFile(path, &imported)) return false;
  document.TakeImportedPages(imported);
  ForeignFormula::WriteParseLog(reader.GetParseLog());
  return true;
}

}  // namespace

void InstallDrawingXmlImport() { DrawingXmlReader::Register(ImportDrawingXml); }
