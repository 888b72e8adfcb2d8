// The section's XML: the "Geometry" element of the current layout and the
// "path" element of the older layout.
//
// Every segment kind that the writer can produce has a reader row below, so
// a section reads back the segments it wrote.
#include <memory>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGPathSegNURBSTo.h"
#include "model/geometry/DGPathSegPolyLineTo.h"

namespace {

using Node = rapidxml::xml_node<>;

// Rows are told apart by their element names, compared directly: a section
// knows few names, and comparing them costs less than looking every row of
// a page up in the document vocabulary.

// The section number of a flag cell's element; -1 for other elements.
int FlagNumber(std::string_view name) {
  constexpr struct {
    std::string_view name;
    int number;
  } kFlags[] = {{"Closed", DGPathSegList::kClosedNumber},
                {"NoFill", DGPathSegList::kNoFillNumber},
                {"NoLine", DGPathSegList::kNoLineNumber},
                {"NoShow", DGPathSegList::kNoShowNumber},
                {"NoSnap", DGPathSegList::kNoSnapNumber}};
  for (const auto& flag : kFlags)
    if (flag.name == name) return flag.number;
  return -1;
}

// The segment is held until the section takes it, so a read that throws
// leaves nothing behind.
template <class Kind>
std::unique_ptr<DGPathSeg> ReadSegment(DGPathSegList* section, const Node& element) {
  auto segment = std::make_unique<Kind>(section);
  segment->Parse(&element);
  return segment;
}

struct SegmentReader {
  std::string_view name;
  std::unique_ptr<DGPathSeg> (*read)(DGPathSegList* section, const Node& element);
};

// The commonest rows first.
constexpr SegmentReader kSegmentReaders[] = {
    {"LineTo", ReadSegment<DGPathSegLineTo>},
    {"MoveTo", ReadSegment<DGPathSegMoveTo>},
    {"CurveTo", ReadSegment<DGPathSegCurveTo>},
    {"ArcTo", ReadSegment<DGPathSegArcTo>},
    {"EllipseArcTo", ReadSegment<DGPathSegEllipticalArcTo>},
    {"EllipseArcTo2", ReadSegment<DGPathSegArcTo2>},
    {"Ellipse", ReadSegment<DGPathSegEllipse>},
    {"InfiniteLine", ReadSegment<DGPathSegInfiniteLine>},
    {"PolyLineTo", ReadSegment<DGPathSegPolyLineTo>},
    {"NURBSTo", ReadSegment<DGPathSegNURBSTo>},
};

const SegmentReader* FindReader(std::string_view name) {
  for (const SegmentReader& reader : kSegmentReaders)
    if (reader.name == name) return &reader;
  return nullptr;
}

// The cells of an older segment element, read from its attributes.
struct OldSegmentCells {
  FFloat x, y, a, b, c, d, e, f;
  DGPathSegJointType joint = eJointCorner;

  FPoint Point(const FFloat& px, const FFloat& py) const {
    FPoint point;
    point.X = px;
    point.Y = py;
    return point;
  }
};

// Older files wrote a protected formula as "=" and the formula.
std::string OldFormulaText(std::string_view text) {
  if (!text.empty() && text.front() == '=') return "GUARD(" + std::string(text.substr(1)) + ")";
  return std::string(text);
}

void ReadOldCell(const Node& element, const char* name, FFloat& cell, DGItem* item, bool guardedForm) {
  const std::string_view text = SectionXml::AttributeText(element, name);
  if (text.empty()) return;
  cell.Parse3((guardedForm ? OldFormulaText(text) : std::string(text)).c_str(), item);
}

OldSegmentCells ReadOldCells(const Node& element, DGItem* item) {
  OldSegmentCells cells;
  const struct {
    const char* name;
    FFloat* cell;
  } coordinates[] = {{"x", &cells.x}, {"y", &cells.y}, {"a", &cells.a},
                     {"b", &cells.b}, {"c", &cells.c}, {"d", &cells.d}};
  for (const auto& coordinate : coordinates) ReadOldCell(element, coordinate.name, *coordinate.cell, item, true);
  if (!SectionXml::AttributeText(element, "c").empty()) ReadOldCell(element, "e", cells.e, item, false);
  if (!SectionXml::AttributeText(element, "d").empty()) ReadOldCell(element, "f", cells.f, item, false);
  cells.joint = static_cast<DGPathSegJointType>(SectionXml::ToInt(SectionXml::AttributeText(element, "joint-type")));
  return cells;
}

struct OldSegmentReader {
  std::string_view name;
  std::unique_ptr<DGPathSeg> (*make)(DGPathSegList* section, const OldSegmentCells& cells);
};

constexpr OldSegmentReader kOldSegmentReaders[] = {
    {"move-to",
     [](DGPathSegList* section, const OldSegmentCells& cells) -> std::unique_ptr<DGPathSeg> {
       return std::make_unique<DGPathSegMoveTo>(cells.Point(cells.x, cells.y), section, cells.joint);
     }},
    {"line-to",
     [](DGPathSegList* section, const OldSegmentCells& cells) -> std::unique_ptr<DGPathSeg> {
       return std::make_unique<DGPathSegLineTo>(cells.Point(cells.x, cells.y), section, cells.joint);
     }},
    {"curve-to",
     [](DGPathSegList* section, const OldSegmentCells& cells) -> std::unique_ptr<DGPathSeg> {
       return std::make_unique<DGPathSegCurveTo>(cells.Point(cells.a, cells.b), cells.Point(cells.c, cells.d),
                                                 cells.Point(cells.x, cells.y), section, cells.joint);
     }},
    {"arc-to",
     [](DGPathSegList* section, const OldSegmentCells& cells) -> std::unique_ptr<DGPathSeg> {
       return std::make_unique<DGPathSegEllipticalArcTo>(cells.Point(cells.x, cells.y), cells.Point(cells.a, cells.b),
                                                         cells.Point(cells.e, cells.f), cells.c, cells.d, section,
                                                         cells.joint);
     }},
};

const OldSegmentReader* FindOldReader(std::string_view name) {
  for (const OldSegmentReader& reader : kOldSegmentReaders)
    if (reader.name == name) return &reader;
  return nullptr;
}

}  // namespace

void DGPathSegList::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SectionXml::AppendElement(node, "Geometry");
  if (!element) return;
  m_noFill.SaveTo(element, "NoFill", flags);
  m_noLine.SaveTo(element, "NoLine", flags);
  m_closed.SaveTo(element, "Closed", flags);
  m_noShow.SaveTo(element, "NoShow", flags);
  m_noSnap.SaveTo(element, "NoSnap", flags);
  for (DGPathSeg* segment : m_segments)
    if (segment) segment->SaveTo(element, flags);
}

bool DGPathSegList::Parse(const xml_node* node) {
  if (!node) return true;
  // Every row is bound and linked as AddTail adds it, the flags once read.
  if (m_segments.empty()) m_linkedOnRead = m_rowsSettled = true;
  // The writer always writes the Closed cell, ahead of the segments; an
  // element without it comes from producers that marked a closed section by
  // a close-path element alone. Only a close-path asks, and then only the
  // rows not read yet, so a section is walked once.
  bool closedCell = false;
  for (const xml_node* child = SectionXml::FirstElement(*node); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    if (const SegmentReader* reader = FindReader(name)) {
      ReserveRows(*child);
      AddTail(reader->read(this, *child));
    } else if (const int number = FlagNumber(name); number >= 0) {
      closedCell = closedCell || number == kClosedNumber;
      FlagCell(number)->Parse(child);
    } else if (name == "ClosePath") {
      if (closedCell || child->next_sibling("Closed")) {
        ReserveRows(*child);
        AddTail(std::make_unique<DGPathSegClosePath>(this));
      } else {
        SetGeometryClosed(true);
      }
    }
  }
  if (m_linkedOnRead) BindFlagsOnRead();
  Validate();
  return true;
}

void DGPathSegList::ReserveRows(const xml_node& row) {
  // A section outgrowing the rows it keeps inline takes room for every row
  // from here on at once rather than one growth after another; the writer
  // puts the flags first, so this counts the segments alone.
  if (m_segments.size() < m_segments.capacity()) return;
  size_t rows = 0;
  for (const xml_node* next = &row; next; next = next->next_sibling()) ++rows;
  m_segments.reserve(m_segments.size() + rows);
}

bool DGPathSegList::Parse3(const xml_node* node, DGItem* item) {
  if (!node) return false;
  const struct {
    const char* name;
    FBool* cell;
  } flags[] = {{"nofill", &m_noFill}, {"noline", &m_noLine}, {"path-closed", &m_closed}, {"noshow", &m_noShow}};
  for (const auto& flag : flags) {
    const std::string text(SectionXml::AttributeText(*node, flag.name));
    flag.cell->Parse3(text.c_str(), item);
  }
  for (const xml_node* child = SectionXml::FirstElement(*node); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    if (name == "close-path") {
      SetGeometryClosed(true);
      continue;
    }
    const OldSegmentReader* reader = FindOldReader(name);
    if (!reader) return false;
    AddTail(reader->make(this, ReadOldCells(*child, item)));
  }
  Validate();
  return true;
}
