/*
 * Turns the rows of a shape's section elements into rows of the item's sheets. ReadSection picks a
 * reader by the section's name, and that reader gives ReadRows two callbacks: one finds or makes
 * the model row for a row element, the other stores a single cell in it. Nothing is kept here
 * between calls: what was read lives in the item, which is how a second section of the same name
 * meets the rows of the first. Control rows depend on the item's width, height and their formulas,
 * so these must be in place before that section is read.
 */
#include "interchange/vsdx/VsdxSections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxTables.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"

namespace {

using Node = rapidxml::xml_node<>;
using DrawingXml::Attr;

// A control handle of a connector that lies this close to half its width
// (or height) stands for the connector's middle, which the model keeps at 0.
constexpr float kMiddleTolerance = 0.01f;
// A connector side shorter than this has no middle to snap to.
constexpr float kLeastConnectorSide = 0.1f;
// The drawing's shape data types 0 to 7; others leave a field's type.
constexpr int kLastPropertyType = 7;
// Scratch rows beyond this position are no drawing's: such a row is added
// at the end like any other new one.
constexpr int kMaxRowPosition = 1 << 20;

// Serves for sections as well as rows, since both carry the same attribute.
bool IsMarkedDeleted(const Node& node) { return DrawingXml::IsTrue(Attr(node, "Del")); }

// The frame every reader shares: each row of a section that is not deleted
// (deleted rows too where readDeleted says so) found or made by findRow,
// then each of its cells handed to readCell. The element names of rows
// and cells are not checked: the drawing writes only rows and cells there.
template <class FindRow, class ReadCell>
void ReadRows(const Node& section, bool readDeleted, bool millimetresAsInches, FindRow findRow, ReadCell readCell) {
  // Rows are taken in document order and each is finished before the next is looked up, so a row
  // can find one that an earlier element of the same section has just added.
  for (const Node* row = section.first_node(); row; row = row->next_sibling()) {
    if (row->type() != rapidxml::node_element || (!readDeleted && IsMarkedDeleted(*row))) continue;
    // Runs before any cell is looked at, so a row element without cells still makes its row.
    auto* target = findRow(*row);
    // A null from findRow drops the row with all its cells, and reading goes on with the next one.
    if (!target) continue;
    for (const Node* node = row->first_node(); node; node = node->next_sibling()) {
      if (node->type() != rapidxml::node_element) continue;
      // A new cell for each node, so that nothing of the previous cell carries over into one that
      // gives less.
      VsdxCell cell;
      // Only the actions ask for the plain parse; the other readers pass true.
      if (millimetresAsInches)
        VsdxCells::ParseCell(cell, *node);
      else
        VsdxCells::ParseCellNode(cell, *node);
      readCell(*target, cell);
    }
  }
}

// The row of the section that the row element names, made and appended
// (by append, which may rename it to keep names unique) when there is
// none; bound to the item. An empty name keeps the one the section gives.
template <class Row, class Section, class Append>
Row* NamedRow(const Node& element, Section& section, DGItem& item, Append append) {
  // An unnamed row element matches no existing row, so each one appends a new row, even when the
  // same section is read twice.
  const std::string name(Attr(element, "N"));
  if (Row* row = name.empty() ? nullptr : section.GetByName(name, true)) return row;
  auto fresh = std::make_unique<Row>();
  fresh->Name = name;
  // The sheet owns the row from here on; what append returns is only a view of it, and null when
  // the sheet gave no row back.
  Row* row = append(section, std::move(fresh));
  if (row) row->SetMaster(&item);
  return row;
}

// Takes the target before the kind, the other way round from SetLengthCell. The y cells of
// connection points and handles pass kInShape, the other cells kNone.
void SetLength(VsdxCell& cell, FFloat& target, VsdxInvert kind) { VsdxCells::SetLengthCell(cell, kind, target); }

// Rows are matched by name, and cells with a name not listed below are ignored.
void ReadActions(const Node& section, DGItem& item) {
  DGActionSheet& actions = item.GetActionSheet();
  ReadRows(
      section, false, false,
      [&](const Node& row) {
        return NamedRow<DGAction>(row, actions, item, [](DGActionSheet& sheet, std::unique_ptr<DGAction> fresh) {
          return sheet.AppendAction(std::move(fresh));
        });
      },
      [](DGAction& row, VsdxCell& cell) {
        if (cell.N == "Action") {
          VsdxCells::SetFloatCell(cell, row.Action, VsdxInvert::kNone);
        } else if (cell.N == "Menu") {
          // The menu's "&" marks its access key, which the model's menus
          // do not show.
          VsdxCells::ApplyCellFormula(cell, row.Menu);
          // Every ampersand goes, so "&Open" becomes "Open". The text is stored after the formula
          // has been applied, so the cleaned text is what is written last.
          std::string text = cell.V;
          std::erase(text, '&');
          row.Menu = text;
        } else if (cell.N == "Checked") {
          VsdxCells::SetBoolCell(cell, row.Checked);
        } else if (cell.N == "Disabled") {
          VsdxCells::SetBoolCell(cell, row.Disabled);
        } else if (cell.N == "Invisible") {
          VsdxCells::SetBoolCell(cell, row.Invisible);
        }
      });
}

// Points are matched by number rather than by name: IX 0 is the point with ID 1. A row without IX
// counts as IX 0 and so reads over that same point.
void ReadConnection(const Node& section, DGItem& item) {
  DGCPointSheet& points = item.GetCPointsSheet();
  ReadRows(
      section, false, true,
      [&](const Node& row) {
        // The drawing numbers its points from 0, the model from 1.
        const long long id = static_cast<long long>(DrawingXml::IntAttr(row, "IX", 0)) + 1;
        const std::string name(Attr(row, "N"));
        // The sum is made in 64 bits because the largest IX, 2147483647, would overflow an int
        // when 1 is added. Such a row skips the lookup and is appended with its ID held at
        // INT_MAX.
        DGCPoint* point = id <= INT_MAX ? points.GetByID(static_cast<int>(id)) : nullptr;
        if (!point) {
          auto fresh = std::make_unique<DGCPoint>();
          fresh->ID = static_cast<int>(std::min<long long>(id, INT_MAX));
          fresh->Name = name;
          point = points.AppendCPoint(std::move(fresh));
          if (point) point->SetMaster(&item);
        } else if (!name.empty()) {
          // A row that gives no name leaves the point with the one it had, for instance from the
          // master.
          point->Name = name;
        }
        return point;
      },
      [](DGCPoint& point, VsdxCell& cell) {
        if (cell.N == "X")
          SetLength(cell, point.Position.X, VsdxInvert::kNone);
        else if (cell.N == "Y")
          SetLength(cell, point.Position.Y, VsdxInvert::kInShape);
        else if (cell.N == "Type")
          point.Type = VsdxTables::WholeOf(cell.Value);
        else if (cell.N == "AutoGen")
          point.Dynamic = cell.Value > 0;
      });
}

// A connector's side, when it is long enough to have a middle; 0 otherwise.
float ConnectorSide(const DGItem& item, float side) {
  // A result of 0 switches the snapping off, since SnapToMiddle asks for a side above 0. That
  // covers items that are no connector and sides of 0.1 or less.
  return item.ObjToConnectLine() && std::fabs(side) > kLeastConnectorSide ? side : 0;
}

// A connector's handle at the middle of a side is kept at 0 unless the
// side's formula follows the end point.
void SnapToMiddle(FFloat& cell, float side, const std::string& sideFormula, const char* endCell) {
  // With a side of 4 the middle is 2, so a cell of 1.995 or -1.995 is set to 0 while 1.98 stays as
  // it is. When the formula names the end cell, the value is kept even at the middle.
  if (side > 0 && std::fabs(std::fabs(cell.ResultFloat()) - side / 2) <= kMiddleTolerance &&
      sideFormula.find(endCell) == std::string::npos)
    cell.SetFloatValue(0);
}

void ReadControl(const Node& section, DGItem& item) {
  DGControlSheet& controls = item.GetControlSheet();
  // Sizes and formulas are taken once for the whole section, as reading control rows does not
  // change them.
  const float width = ConnectorSide(item, item.GetWidth());
  const float height = ConnectorSide(item, item.GetHeight());
  const std::string widthFormula = item.GetDGWidth().GetFormulaU8();
  const std::string heightFormula = item.GetDGHeight().GetFormulaU8();
  ReadRows(
      section, false, true,
      [&](const Node& row) {
        return NamedRow<DGControl>(row, controls, item, [](DGControlSheet& sheet, std::unique_ptr<DGControl> fresh) {
          return sheet.AppendControl(std::move(fresh));
        });
      },
      [&](DGControl& control, VsdxCell& cell) {
        if (cell.N == "X") {
          // The cell must be stored before the snap, which tests the value now in the control and
          // not the one in the XML. The same holds for Y below.
          SetLength(cell, control.Position.X, VsdxInvert::kNone);
          SnapToMiddle(control.Position.X, width, widthFormula, "EndX");
        } else if (cell.N == "Y") {
          SetLength(cell, control.Position.Y, VsdxInvert::kInShape);
          SnapToMiddle(control.Position.Y, height, heightFormula, "EndY");
        } else if (cell.N == "XDyn") {
          // The anchor cells are stored as read: only the handle's own position is snapped to the
          // middle.
          SetLength(cell, control.Anchor.X, VsdxInvert::kNone);
        } else if (cell.N == "YDyn") {
          SetLength(cell, control.Anchor.Y, VsdxInvert::kInShape);
        } else if (cell.N == "XCon") {
          VsdxCells::SetFloatCell(cell, control.XBehaviour, VsdxInvert::kNone);
        } else if (cell.N == "YCon") {
          VsdxCells::SetFloatCell(cell, control.YBehaviour, VsdxInvert::kNone);
        } else if (cell.N == "CanGlue") {
          VsdxCells::SetBoolCell(cell, control.CanGlue);
        } else if (cell.N == "Prompt") {
          control.Prompt = UTF8ToWCS(cell.V);
        }
      });
}

void ReadHyperlink(const Node& section, DGItem& item) {
  DGHyperLinkSheet& links = item.GetHyperLinkSheet();
  ReadRows(
      section, false, true,
      [&](const Node& row) {
        const std::string name(Attr(row, "N"));
        // A named link that exists is read over; an unnamed row adds another link each time.
        if (DGHyperLink* link = name.empty() ? nullptr : links.GetByName(name, true)) return link;
        // The sheet makes this row itself, so it already has an ID, by which its index is found
        // for the name check. The drawing's name is given to it only when the sheet does not
        // report that name as existing.
        DGHyperLink* link = links.AutoAddHyperLink();
        if (link && !name.empty() && !links.IsNameExist(links.GetIndexByID(link->ID), UTF8ToWCS(name)))
          link->Name = name;
        return link;
      },
      [](DGHyperLink& link, VsdxCell& cell) {
        if (cell.N == "Description")
          link.Description = UTF8ToWCS(cell.V);
        else if (cell.N == "Address")
          link.Address = UTF8ToWCS(cell.V);
        else if (cell.N == "SubAddress")
          link.SubAddress = UTF8ToWCS(cell.V);
        else if (cell.N == "ExtraInfo")
          link.ExtraInfo = UTF8ToWCS(cell.V);
        else if (cell.N == "Default")
          link.Default = cell.Value > 0;
        else if (cell.N == "Invisible")
          link.Invisible = cell.Value > 0;
        // Worked out again after each cell, because the cells may come in any order and the type
        // is drawn from the link as a whole. After the last cell it reflects everything the row
        // gave.
        link.Type = DGHyperLink::ForeignLinkType(link);
      });
}

void ReadProperty(const Node& section, DGItem& item) {
  DGPropertySheet& properties = item.GetPropertySheet();
  ReadRows(
      section, false, true,
      [&](const Node& row) {
        return NamedRow<DGProperty>(row, properties, item,
                                    [](DGPropertySheet& sheet, std::unique_ptr<DGProperty> fresh) {
                                      // The pointer is taken before the move, which leaves fresh
                                      // empty. This relies on the sheet keeping the very object it
                                      // is handed.
                                      DGProperty* added = fresh.get();
                                      sheet.AppendProperty(std::move(fresh));
                                      return added;
                                    });
      },
      [](DGProperty& field, VsdxCell& cell) {
        if (cell.N == "Value") {
          VsdxCells::SetVariantCell(cell, field.Value);
        } else if (cell.N == "Prompt") {
          field.Prompt = UTF8ToWCS(cell.V);
        } else if (cell.N == "Label") {
          field.Label = UTF8ToWCS(cell.V);
        } else if (cell.N == "Format") {
          // The formula is applied first and the cell's text assigned afterwards, the same order
          // as for an action's menu.
          VsdxCells::ApplyCellFormula(cell, field.Format);
          field.Format = cell.V;
        } else if (cell.N == "Type") {
          // A type of 7 is still translated, while 8 or -1 leaves the field with the type it had.
          if (const int type = VsdxTables::WholeOf(cell.Value); type >= 0 && type <= kLastPropertyType)
            field.Type = DrawingXmlImport::ProTypeSwitch(type, false);
        } else if (cell.N == "Invisible") {
          VsdxCells::SetBoolCell(cell, field.Invisible);
        }
      });
}

// Rows are matched by position, and IX is used as it stands, without the step of 1 that connection
// points need.
void ReadScratch(const Node& section, DGItem& item) {
  DGVariableSheet& scratch = item.GetVariableSheet();
  ReadRows(
      section, false, true,
      [&](const Node& row) {
        const int position = DrawingXml::IntAttr(row, "IX", 0);
        // A row that is not found goes to the end whatever its IX: with two rows present, IX 5
        // becomes the third row.
        if (DGVariable* existing = position < kMaxRowPosition ? scratch.GetAt(position) : nullptr) return existing;
        auto fresh = std::make_unique<DGVariable>();
        DGVariable* added = fresh.get();
        scratch.AppendVariable(std::move(fresh));
        added->SetMaster(&item);
        return added;
      },
      [](DGVariable& row, VsdxCell& cell) {
        // Pairs each cell name with the member it fills, so that one loop serves all six. Y is
        // read with kNone like the rest: here it is a plain number and no height inside the shape,
        // which is also why VerticalCells leaves it out.
        static constexpr struct {
          std::string_view name;
          FFloat DGVariable::*cell;
        } kCells[] = {{"X", &DGVariable::X}, {"Y", &DGVariable::Y}, {"A", &DGVariable::A},
                      {"B", &DGVariable::B}, {"C", &DGVariable::C}, {"D", &DGVariable::D}};
        for (const auto& entry : kCells)
          if (cell.N == entry.name) SetLength(cell, row.*entry.cell, VsdxInvert::kNone);
      });
}

void ReadUser(const Node& section, DGItem& item, VsFormulaProc& translator) {
  DGVariantSheet& user = item.GetUserSheet();
  // The drawing reads a user row marked deleted like any other.
  ReadRows(
      section, true, true,
      [&](const Node& row) {
        return NamedRow<DGVariant>(row, user, item, [](DGVariantSheet& sheet, std::unique_ptr<DGVariant> fresh) {
          DGVariant* added = fresh.get();
          // The ID is set before the append, while the count still leaves the new row out: in a
          // sheet of three rows it gets 4.
          fresh->ID = sheet.GetCount() + 1;
          sheet.AppendVariant(std::move(fresh));
          return added;
        });
      },
      [&translator](DGVariant& row, VsdxCell& cell) {
        // Must be set before SetVariantCell is called, as the cell is the only way the translator
        // reaches it. The other readers get no translator at all.
        cell.translator = &translator;
        if (cell.N == "Value")
          VsdxCells::SetVariantCell(cell, row.Value);
        else if (cell.N == "Prompt")
          row.Prompt.SetResultStringU8(cell.V);
      });
}

}  // namespace

namespace VsdxSections {

// The result tells whether the name is one of these sections, not whether anything was read: a
// deleted section still gives true, so the caller need not look for another reader.
bool ReadSection(const Node& section, DGItem& item, VsFormulaProc& translator) {
  static constexpr struct {
    std::string_view name;
    void (*read)(const Node&, DGItem&);
  } kReaders[] = {{"Actions", &ReadActions},     {"Connection", &ReadConnection}, {"Control", &ReadControl},
                  {"Hyperlink", &ReadHyperlink}, {"Property", &ReadProperty},     {"Scratch", &ReadScratch}};
  const std::string_view name = Attr(section, "N");
  // Kept out of the table because its reader needs the translator, which the table's function type
  // has no parameter for.
  if (name == "User") {
    if (!IsMarkedDeleted(section)) ReadUser(section, item, translator);
    return true;
  }
  // Names must match exactly, including case.
  for (const auto& reader : kReaders)
    if (name == reader.name) {
      if (!IsMarkedDeleted(section)) reader.read(section, item);
      return true;
    }
  return false;
}

// Gathers the cells that are read with kInShape: one for each connection point and two for each
// control, so two points and one control give four. The pointers lead into the item's own rows and
// hold only as long as those rows exist.
std::vector<FFloat*> VerticalCells(DGItem& item) {
  std::vector<FFloat*> cells;
  for (DGCPoint* point : item.GetCPointsSheet()) cells.push_back(&point->Position.Y);
  for (DGControl* control : item.GetControlSheet()) {
    cells.push_back(&control->Position.Y);
    cells.push_back(&control->Anchor.Y);
  }
  return cells;
}

}  // namespace VsdxSections
