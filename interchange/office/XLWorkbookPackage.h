#pragma once
// The folder tree of a workbook package (Office Open XML) and the parts
// every workbook holds, whether its worksheets carry drawings of pages or
// rows of texts: the content types, the document properties, the workbook
// with its relationships, the shared strings, the worksheets, and the
// styles and theme copied from the program's templates. The writer zips
// the root's "[Content_Types].xml" and the folders "_rels", "docProps" and
// "xl", then calls RemoveTempFiles.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/import/TableText.h"

class XLWorkbookPackage {
 public:
  // Deletes the package folder of the latest export.
  void RemoveTempFiles();

  // Set by MakePackageFolders, each ending in a separator: the package
  // root and its "_rels", "docProps" and "xl" folders.
  std::wstring m_strRootDir;
  std::wstring m_strRelsDir;
  std::wstring m_strDocPropsDir;
  std::wstring m_strXlDir;

 protected:
  // Makes a fresh export folder named after name and the folders every
  // workbook writes into; false when one could not be made.
  [[nodiscard]] bool MakePackageFolders(const std::wstring& name);

  // The parts that list the worksheets, numbered from 1: the content
  // types (a drawing part for each number in drawnSheets), the document
  // properties, and the workbook with its relationships and the package's.
  [[nodiscard]] bool FileContentType(int sheets, const std::vector<int>& drawnSheets) const;
  [[nodiscard]] bool FileCore() const;
  [[nodiscard]] bool FileApp(int sheets) const;
  [[nodiscard]] bool FileWorkbook(int sheets) const;
  // Worksheet number holding the rows' texts from cell A1 on, an empty
  // text leaving its cell empty; with the relationship to drawing number
  // when withDrawing. The texts join the shared strings.
  [[nodiscard]] bool FileSheet(int number, const std::vector<TableRow>& rows, bool withDrawing);
  // The shared strings of the worksheets written so far.
  [[nodiscard]] bool FileSharedStrings() const;
  // Copies the styles and theme templates from the program folder.
  [[nodiscard]] bool CopyTemplateParts() const;

  // Set by MakePackageFolders, each ending in a separator.
  std::wstring m_strWorksheetsDir;
  std::wstring m_strSheetRelsDir;
  std::wstring m_strXlRelsDir;
  std::wstring m_strThemeDir;

 private:
  // A text's index among the shared strings, added at its first use.
  int SharedString(const std::wstring& text);

  std::vector<std::wstring> m_sharedStrings;
  std::unordered_map<std::wstring, int> m_sharedStringIndex;
};
