/*
 * Assembles the XML parts of a one-sheet workbook into an archive description, which tests may
 * alter before BuildZip turns it into bytes. The entries have a fixed order that tests index into,
 * so a new part belongs at the end.
 */
#pragma once
// Workbooks of the XML form built part by part, as spreadsheet programs
// write them, so tests can make any sheet and any damage in place.
#include <string>

#include "archive/tests/ZipTestSupport.h"

// The strings are pasted into the XML unescaped, so callers write the markup and entities
// themselves.
struct WorkbookParts {
  std::string sheet;  // the content of "sheetData"
  std::string sharedStrings;
  // One general format, so unstyled cells stay plain numbers.
  std::string styles = "<cellXfs count=\"1\"><xf numFmtId=\"0\"/></cellXfs>";
  std::string workbookProperties;
};

inline RawArchive WorkbookArchive(const WorkbookParts& parts) {
  const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
  RawArchive archive;
  archive.entries.push_back({"[Content_Types].xml", "<Types/>"});
  archive.entries.push_back(
      {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook " + main +
                              " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                              parts.workbookProperties +
                              "<sheets><sheet name=\"People\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"});
  // The sheet is found through rId7, which must match the id in the workbook part; its target is
  // relative to "xl/".
  archive.entries.push_back({"xl/_rels/workbook.xml.rels",
                             "<Relationships><Relationship Id=\"rId1\" Target=\"styles.xml\"/>"
                             "<Relationship Id=\"rId7\" Target=\"worksheets/people.xml\"/></Relationships>"});
  archive.entries.push_back({"xl/sharedStrings.xml", "<sst " + main + ">" + parts.sharedStrings + "</sst>"});
  archive.entries.push_back({"xl/styles.xml", "<styleSheet " + main + ">" + parts.styles + "</styleSheet>"});
  archive.entries.push_back(
      {"xl/worksheets/people.xml", "<worksheet " + main + "><sheetData>" + parts.sheet + "</sheetData></worksheet>"});
  return archive;
}
