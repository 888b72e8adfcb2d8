/*
 * Turns the first sheet of a zipped workbook into rows of text. ReadWorkbookRows takes the sheet's
 * part name and date base from the workbook part, loads the shared strings and date styles that
 * cells refer to by index, and then walks the sheet's rows in document order. A missing workbook
 * or sheet part gives no result, while missing strings or styles only leave those lists empty.
 */
#include "model/import/WorkbookReader.h"

#include <map>
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "archive/ZipReader.h"
#include "base/StringConversions.h"
#include "model/import/WorkbookValues.h"
#include "platform/core/Numbers.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// An XML part parsed in place; empty when missing or not well formed.
struct WorkbookPart {
  // Nodes, and the string views taken from them, point into this buffer, so they must not outlive
  // the part.
  ZipText text;
  rapidxml::xml_document<> document;
  const XmlNode* root = nullptr;
};

// On failure root stays null, which ChildNamed accepts as a parent without children.
bool ReadWorkbookPart(ZipArchive* archive, const std::wstring& name, WorkbookPart& part) {
  ZipEntry entry;
  if (ZipReader::FindItem(archive, name, entry) != ZR_OK) return false;
  if (ZipReader::ExtractItemToText(archive, entry.index, part.text) != ZR_OK) return false;
  try {
    // The parser decodes entities and writes terminators into the buffer itself, so the text must
    // be writable and end in a zero.
    part.document.parse<0>(part.text.bytes.get());
  } catch (const rapidxml::parse_error&) {
    return false;
  }
  part.root = part.document.first_node();
  return part.root != nullptr;
}

// Parts may put their elements under a prefix: names compare after it.
std::string_view LocalName(const char* name, size_t size) {
  const std::string_view whole(name, size);
  const size_t colon = whole.rfind(':');
  return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

// The search starts at the given node itself, which is why SiblingNamed passes the next sibling.
const XmlNode* NextNamed(const XmlNode* node, std::string_view name) {
  for (; node; node = node->next_sibling())
    if (node->type() == rapidxml::node_element && LocalName(node->name(), node->name_size()) == name) return node;
  return nullptr;
}

// A null parent gives null, so lookups can be nested without checking each level.
const XmlNode* ChildNamed(const XmlNode* parent, std::string_view name) {
  return parent ? NextNamed(parent->first_node(), name) : nullptr;
}

const XmlNode* SiblingNamed(const XmlNode* node, std::string_view name) {
  return NextNamed(node->next_sibling(), name);
}

// A missing attribute and an empty one both give an empty view.
std::string_view AttributeText(const XmlNode* node, std::string_view name) {
  for (auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute())
    if (LocalName(attribute->name(), attribute->name_size()) == name)
      return {attribute->value(), attribute->value_size()};
  return {};
}

// Gives -1 when the attribute is missing, negative or no number; a fraction is cut off.
int AttributeNumber(const XmlNode* node, std::string_view name) {
  const double value = Platform::ParseDouble(AttributeText(node, name)).value_or(-1);
  return value >= 0 && value < kWorkbookColumns * double{kWorkbookRows} ? static_cast<int>(value) : -1;
}

// The text of a string item: its own text, or the runs' texts joined;
// the phonetic guides of East Asian names are left out.
std::string StringItemText(const XmlNode* item) {
  // Phonetic guides sit in elements of another name (rPh), which neither this lookup nor the loop
  // over "r" matches.
  if (const XmlNode* text = ChildNamed(item, "t")) return std::string(text->value(), text->value_size());
  std::string joined;
  for (const XmlNode* run = ChildNamed(item, "r"); run; run = SiblingNamed(run, "r"))
    if (const XmlNode* text = ChildNamed(run, "t")) joined.append(text->value(), text->value_size());
  return joined;
}

// Cells refer to these by position, so an item without text still adds an empty string to keep
// later indexes right.
std::vector<std::string> ReadSharedStrings(ZipArchive* archive) {
  std::vector<std::string> strings;
  WorkbookPart part;
  if (!ReadWorkbookPart(archive, L"xl/sharedStrings.xml", part)) return strings;
  for (const XmlNode* item = ChildNamed(part.root, "si"); item; item = SiblingNamed(item, "si"))
    strings.push_back(StringItemText(item));
  return strings;
}

// For each cell format, in order, whether it shows a date.
std::vector<bool> ReadDateStyles(ZipArchive* archive) {
  std::vector<bool> dated;
  WorkbookPart part;
  if (!ReadWorkbookPart(archive, L"xl/styles.xml", part)) return dated;
  // The codes are views into the part's buffer and are usable only while the part lives.
  std::map<int, std::string_view> codes;
  for (const XmlNode* format = ChildNamed(ChildNamed(part.root, "numFmts"), "numFmt"); format;
       format = SiblingNamed(format, "numFmt"))
    codes[AttributeNumber(format, "numFmtId")] = AttributeText(format, "formatCode");
  for (const XmlNode* xf = ChildNamed(ChildNamed(part.root, "cellXfs"), "xf"); xf; xf = SiblingNamed(xf, "xf")) {
    const int id = AttributeNumber(xf, "numFmtId");
    const auto code = codes.find(id);
    // A format id without a code of its own can only count as a date by its built-in id: 14 does,
    // 0 does not.
    dated.push_back(IsDateNumberFormat(id, code == codes.end() ? std::string_view() : code->second));
  }
  return dated;
}

struct WorkbookFacts {
  std::wstring firstSheet;  // the part name of the first sheet
  bool from1904 = false;
};

// The relationship target of the first sheet, as a part name.
std::wstring SheetPartName(ZipArchive* archive, std::string_view relationId) {
  WorkbookPart rels;
  if (!relationId.empty() && ReadWorkbookPart(archive, L"xl/_rels/workbook.xml.rels", rels)) {
    for (const XmlNode* rel = ChildNamed(rels.root, "Relationship"); rel; rel = SiblingNamed(rel, "Relationship")) {
      if (AttributeText(rel, "Id") != relationId) continue;
      const std::string_view target = AttributeText(rel, "Target");
      // A target with a leading slash starts at the archive's root, others at "xl/":
      // "/xl/worksheets/a.xml" and "worksheets/a.xml" name the same part.
      if (target.starts_with('/')) return UTF8ToWCS(target.substr(1));
      return L"xl/" + UTF8ToWCS(target);
    }
  }
  // The customary name of the first sheet, tried when the id is empty, the relationships cannot be
  // read or none matches.
  return L"xl/worksheets/sheet1.xml";
}

std::optional<WorkbookFacts> ReadWorkbookFacts(ZipArchive* archive) {
  WorkbookPart part;
  if (!ReadWorkbookPart(archive, L"xl/workbook.xml", part)) return std::nullopt;
  WorkbookFacts facts;
  if (const XmlNode* properties = ChildNamed(part.root, "workbookPr")) {
    const std::string_view date1904 = AttributeText(properties, "date1904");
    facts.from1904 = date1904 == "1" || date1904 == "true";
  }
  const XmlNode* sheet = ChildNamed(ChildNamed(part.root, "sheets"), "sheet");
  // Names compare without their prefix, so "id" finds the relationship id "r:id" and not the
  // separate attribute "sheetId".
  facts.firstSheet = SheetPartName(archive, sheet ? AttributeText(sheet, "id") : std::string_view());
  return facts;
}

// The column of a reference such as "BC12", from 0; `fallback` when the
// reference names none.
size_t ReferenceColumn(std::string_view reference, size_t fallback) {
  // Letters are digits 1 to 26 in base 26: "BC12" gives 2, then 2 * 26 + 3 = 55, and returns 54.
  size_t column = 0;
  size_t letters = 0;
  for (const char c : reference) {
    // Stopping once the column passes the limit keeps long letter runs from overflowing; the
    // result is still too large, so ReadSheetRow drops the cell.
    if (c < 'A' || c > 'Z' || column > kWorkbookColumns) break;
    column = column * 26 + (c - 'A' + 1);
    ++letters;
  }
  return letters ? column - 1 : fallback;
}

class SheetCells {
 public:
  SheetCells(std::vector<std::string> strings, std::vector<bool> dated, bool from1904)
      : m_strings(std::move(strings)), m_dated(std::move(dated)), m_from1904(from1904) {}

  // Inline strings are handled first because their text is under "is" and not in "v".
  std::string CellText(const XmlNode* cell) const {
    const std::string_view type = AttributeText(cell, "t");
    if (type == "inlineStr") return StringItemText(ChildNamed(cell, "is"));
    const XmlNode* valueNode = ChildNamed(cell, "v");
    const std::string_view value = valueNode ? std::string_view(valueNode->value(), valueNode->value_size()) : "";
    if (type == "s") {
      const auto index = Platform::ParseDouble(value).value_or(-1);
      // The range is checked on the double, before the cast; an index outside the list gives an
      // empty text.
      return index >= 0 && index < m_strings.size() ? m_strings[static_cast<size_t>(index)] : std::string();
    }
    if (type == "b") return value == "1" ? "TRUE" : "FALSE";
    // An empty value returns here, so a blank cell with a date style stays blank.
    if (type == "str" || type == "e" || value.empty()) return std::string(value);
    const int style = AttributeNumber(cell, "s");
    // A cell without a style, or with one beyond the list, is read as a plain number.
    if (style >= 0 && static_cast<size_t>(style) < m_dated.size() && m_dated[style])
      return WorkbookDateText(value, m_from1904);
    return WorkbookNumberText(value);
  }

 private:
  std::vector<std::string> m_strings;
  std::vector<bool> m_dated;
  bool m_from1904;
};

TableRow ReadSheetRow(const XmlNode* row, const SheetCells& cells) {
  TableRow fields;
  for (const XmlNode* cell = ChildNamed(row, "c"); cell; cell = SiblingNamed(cell, "c")) {
    // A cell without a usable reference takes the column after the last one filled.
    const size_t column = ReferenceColumn(AttributeText(cell, "r"), fields.size());
    // Columns must ascend: a cell at or before a filled column is dropped, so the first of two
    // duplicates wins.
    if (column >= kWorkbookColumns || column < fields.size()) continue;
    // Fills the gap with empty fields: after A1, a cell D1 resizes the row from 1 to 3 fields and
    // becomes the fourth.
    fields.resize(column);
    fields.push_back(UTF8ToWCS(cells.CellText(cell)));
  }
  return fields;
}

}  // namespace

std::optional<std::vector<TableRow>> ReadWorkbookRows(const std::wstring& path) {
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) return std::nullopt;
  std::optional<std::vector<TableRow>> rows;
  WorkbookPart sheet;
  const std::optional<WorkbookFacts> facts = ReadWorkbookFacts(archive.get());
  if (facts && ReadWorkbookPart(archive.get(), facts->firstSheet, sheet)) {
    const SheetCells cells(ReadSharedStrings(archive.get()), ReadDateStyles(archive.get()), facts->from1904);
    // Set before any row is read, so a sheet without rows gives an empty list and not a failure.
    rows.emplace();
    const XmlNode* data = ChildNamed(sheet.root, "sheetData");
    // The limit counts the rows kept, not the row numbers written in the sheet.
    for (const XmlNode* row = ChildNamed(data, "row"); row && rows->size() < kWorkbookRows;
         row = SiblingNamed(row, "row")) {
      TableRow fields = ReadSheetRow(row, cells);
      if (!fields.empty()) rows->push_back(std::move(fields));
    }
  }
  // Both outcomes come through here, so the archive is closed whether or not the sheet could be
  // read.
  ZipReader::Close(archive);
  return rows;
}
