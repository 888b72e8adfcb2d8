// The driver of an import: the file, the document's tables (colours, face
// names, style sheets), then the masters, the pages and the parse log, in
// this order, since page shapes copy masters and shapes take their formats
// from style sheets.
#include "model/import/DrawingXmlImport.h"

#include "base/XmlParser.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/import/DrawingXmlText.h"
#include "model/import/ForeignFormulaRules.h"
#include "model/render/format/ColorUtil.h"

using namespace DrawingXml;

namespace {

// Loads the XML tree, fills the member tables and hands each master, then the page list, to the
// builders. Style sheets resolve their colours through ColorOf and their fonts through m_fonts, so
// both of those tables have to be filled first. The lookups at the end scan the tables linearly
// and report a miss as null, -1 or opaque black. Nodes point into a tree that is local to
// BuildFromFile, so none may be kept once it returns.
constexpr Gdiplus::ARGB kOpaqueBlack = 0xFF000000;

}  // namespace

DrawingXmlImport::DrawingXmlImport() = default;

DrawingXmlImport::~DrawingXmlImport() = default;

// The readers only append to their tables and nothing here resets them, which is why an object
// serves one file.
bool DrawingXmlImport::BuildFromFile(const std::wstring& path, DGDocument* document) {
  if (!document) return false;
  m_document = document;
  rapidxml::xml_document<> tree;
  if (!XmlParser::LoadFile(path, &tree, 0)) return false;
  const Node* root = tree.first_node("VisioDocument");
  if (!root) return false;
  ReadColors(*root);
  ReadFaceNames(*root);
  ReadStyleSheets(*root);
  if (const Node* masters = Child(root, "Masters"))
    for (const Node* master = masters->first_node(); master; master = master->next_sibling()) BuildMasters(master);
  if (const Node* pages = Child(root, "Pages")) BuildPages(pages);
  // The translator gathers both logs while masters and pages are built, so they are complete only
  // at this point.
  m_parseLog = ForeignFormula::ParseLog(m_translator.GetFailLog(), m_translator.GetInvertLog());
  return true;
}

bool DrawingXmlImport::ConvertDrawingXmlToDgxFile(const std::wstring& source, const std::wstring& target) {
  DGDocument document;
  // Declared after the document and so destroyed before it: the importer lets go of its masters
  // and pages while the document still exists.
  DrawingXmlImport reader;
  const bool imported = reader.BuildFromFile(source, &document);
  document.SaveTo(target, false);
  return imported;
}

// Each child adds exactly one entry, readable or not, because colours are looked up by position.
// With "#FF0000", "none", "#0000FF" the table holds red, red, blue, and index 2 still means blue.
// A bad first entry gives opaque black.
void DrawingXmlImport::ReadColors(const Node& root) {
  const Node* colors = Child(&root, "Colors");
  if (!colors) return;
  Gdiplus::Color previous(kOpaqueBlack);
  for (const Node* entry = colors->first_node(); entry; entry = entry->next_sibling()) {
    const std::string_view rgb = Attr(*entry, "RGB");
    Gdiplus::Color color;
    // Exactly "#" and six digits; anything else repeats the entry before.
    if (rgb.size() == 7 && rgb[0] == '#' && ColorUtil::ParseRGB(rgb, color)) previous = color;
    m_colors.push_back(previous);
  }
}

void DrawingXmlImport::ReadFaceNames(const Node& root) {
  const Node* faces = Child(&root, "FaceNames");
  if (!faces) return;
  for (const Node* face = faces->first_node(); face; face = face->next_sibling()) {
    viFont font;
    font.ID = IntAttr(*face, "ID", 0);
    // Without a "Name" the font keeps the "Arial" that viFont starts with; an empty "Name" is
    // stored as an empty name.
    if (const auto* name = face->first_attribute("Name")) font.name.assign(name->value(), name->value_size());
    m_fonts.push_back(std::move(font));
  }
}

// The inherited formats are assigned first, so that the sheet's own elements overwrite just what
// they give. Line, fill and text may each come from a different parent. The sheet enters the table
// last and therefore cannot find itself as a parent.
void DrawingXmlImport::ReadStyleSheets(const Node& root) {
  const Node* sheets = Child(&root, "StyleSheets");
  if (!sheets) return;
  for (const Node* element = sheets->first_node("StyleSheet"); element; element = element->next_sibling("StyleSheet")) {
    auto sheet = std::make_unique<viStyleSheet>();
    sheet->ID = IntAttr(*element, "ID", -1);
    sheet->LineStyle = IntAttr(*element, "LineStyle", -1);
    sheet->FillStyle = IntAttr(*element, "FillStyle", -1);
    sheet->TextStyle = IntAttr(*element, "TextStyle", -1);
    // A sheet inherits only from sheets read before it.
    if (const int line = GetStyleSheetIdx(sheet->LineStyle); line >= 0)
      sheet->format.m_line.Assign(m_styleSheets[static_cast<size_t>(line)]->format.m_line);
    if (const int fill = GetStyleSheetIdx(sheet->FillStyle); fill >= 0)
      sheet->format.m_fill.Assign(m_styleSheets[static_cast<size_t>(fill)]->format.m_fill);
    if (const int text = GetStyleSheetIdx(sheet->TextStyle); text >= 0)
      sheet->textFormat.Assign(m_styleSheets[static_cast<size_t>(text)]->textFormat);
    BuildLineFormat(Child(element, "Line"), sheet->format.m_line);
    BuildFillFormat(Child(element, "Fill"), sheet->format);
    BuildTextBlock(Child(element, "TextBlock"), sheet->textFormat);
    // The continue below drops the whole sheet, not just its characters: its ID then has no index,
    // and later sheets that name it inherit nothing from it.
    if (const Node* character = Child(element, "Char")) {
      // A sheet whose first character row is another row than the first
      // is none the shapes can use.
      if (ToInt(Attr(*character, "IX"), 0) != 0) continue;
      BuildChar(character, sheet->textFormat);
    }
    m_styleSheets.push_back(std::move(sheet));
  }
}

// The pointer is borrowed from m_masters and stays valid while that vector grows, since the
// masters are held by unique_ptr.
DrawingXmlImport::viMaster* DrawingXmlImport::GetMasterViaID(int id) const {
  for (const auto& master : m_masters)
    if (master->ID == id) return master.get();
  return nullptr;
}

// A group is searched to its full depth before its next sibling is compared, and the master's top
// shape itself is not a candidate. Negative IDs are refused first because the cast to unsigned
// long would turn them into huge ones.
DGItem* DrawingXmlImport::GetMasterShape(int id) const {
  if (!m_curItemMaster || !m_curItemMaster->shape || id < 0) return nullptr;
  for (DGObject* child = m_curItemMaster->shape->GetFirstChild(); child; child = child->GetNext()) {
    if (static_cast<int>(child->GetID()) == id) return child->ObjToItem();
    if (child->GetObjectType() & eObjGroupBit)
      if (DGObject* found = child->GetSubObjByID(static_cast<unsigned long>(id))) return found->ObjToItem();
  }
  return nullptr;
}

int DrawingXmlImport::GetStyleSheetIdx(int id) const {
  for (size_t i = 0; i < m_styleSheets.size(); ++i)
    if (m_styleSheets[i]->ID == id) return static_cast<int>(i);
  return -1;
}

// Table indices count from 0 here: in a table of 24 colours "5" gives m_colors[5], and "24" stays
// opaque black.
Gdiplus::Color DrawingXmlImport::ColorOf(std::string_view text) const {
  Gdiplus::Color color(kOpaqueBlack);
  if (!text.empty() && text[0] == '#') {
    ColorUtil::ParseRGB(text, color);
    return color;
  }
  const int index = ToInt(text, 0);
  // An index outside the table is no colour of the drawing.
  if (index >= 0 && static_cast<size_t>(index) < m_colors.size()) color = m_colors[static_cast<size_t>(index)];
  return color;
}
