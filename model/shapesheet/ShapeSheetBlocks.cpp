// The builders of the grid's blocks: which rows each section kind shows and
// which of the item's cells each grid cell is bound to. Editing finds cells
// by block, row and column, so the positions here are fixed.
#include <string>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGAlignmentSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetBlocks.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/text/DGText.h"
#include "platform/core/Utf.h"

namespace {

// Texts the builders make are copied; literals are kept as they are.
void Title(SheetRow& row, std::wstring text, int width) {
  row.Add(SheetItemType::kTitle, width).SetValueString(std::move(text));
}
// A literal picks this overload over the string one. The pointer is kept, so whatever is passed
// must outlive the grid.
void Title(SheetRow& row, const wchar_t* text, int width) { row.Add(SheetItemType::kTitle, width).SetFixedText(text); }
void Heading(SheetRow& row, std::wstring text, int width) {
  row.Add(SheetItemType::kHeading, width).SetValueString(std::move(text));
}
void Heading(SheetRow& row, const wchar_t* text, int width) {
  row.Add(SheetItemType::kHeading, width).SetFixedText(text);
}
void Label(SheetRow& row, std::wstring text, int width) {
  row.Add(SheetItemType::kLabel, width).SetValueString(std::move(text));
}
void Label(SheetRow& row, const wchar_t* text, int width) { row.Add(SheetItemType::kLabel, width).SetFixedText(text); }
void Text(SheetRow& row, std::wstring text, int width) {
  row.Add(SheetItemType::kTextValue, width).SetValueString(std::move(text));
}
// Row names are UTF-8 in the item's sheets and are widened for display.
void Name(SheetRow& row, const std::string& name, int width) {
  row.Add(SheetItemType::kRowName, width).SetValueString(Platform::Utf8ToWide(name));
}
// Binds the grid cell to the item's own cell by address, so the item's cell has to stay in place
// for as long as the block is used.
void Cell(SheetRow& row, FValue& cell, int width) { row.Add(SheetItemType::kFormula, width).SetCell(&cell); }
// A label and the cell it names, the pairs most blocks are made of.
template <class Text>
void Pair(SheetRow& row, Text label, FValue& cell, int labelWidth = 100, int cellWidth = 160) {
  // A pair fills two columns. Labels therefore land in columns 0, 2 and 4 and values in 1, 3 and
  // 5, which are the columns the position tables name.
  Label(row, std::move(label), labelWidth);
  Cell(row, cell, cellWidth);
}

template <class Text>
SheetRow& TitleRow(SheetBlock& block, Text title, int width) {
  // The title is row 0, so content starts at row 1. The builders fill each row before adding the
  // next and do not use a row reference across AddRow.
  SheetRow& row = block.AddRow();
  Title(row, std::move(title), width);
  return row;
}

}  // namespace

namespace sheet_blocks {

std::wstring FlagText(bool set) { return set ? L"TRUE" : L"FALSE"; }

const std::array<HyperlinkField, 6>& HyperlinkFields() {
  // Each entry sets one of the two member pointers and leaves the other null. The order is the
  // column order, starting at column 1 because column 0 holds the link's name.
  static const std::array<HyperlinkField, 6> fields = {{
      {L"Description", 200, &DGHyperLink::Description, nullptr},
      {L"Address", 240, &DGHyperLink::Address, nullptr},
      {L"SubAddress", 200, &DGHyperLink::SubAddress, nullptr},
      {L"ExtraInfo", 160, &DGHyperLink::ExtraInfo, nullptr},
      {L"Default", 80, nullptr, &DGHyperLink::Default},
      {L"Invisible", 80, nullptr, &DGHyperLink::Invisible},
  }};
  return fields;
}

// Row, column of the value, label and lock bit. InitProtectionBlock appends cells in table order,
// so the entries must stay sorted by row and then by column with no row left out. LockEnd at {2,
// 3}, for instance, is the second pair of row 2: its label is in column 2 and its value in column
// 3.
const std::array<LockPosition, 20>& LockPositions() {
  static const std::array<LockPosition, 20> positions{{
      {1, 1, L"LockWidth", 0x1},
      {1, 3, L"LockBegin", 0x100},
      {1, 5, L"LockTextEdit", 0x400},
      {2, 1, L"LockHeight", 0x2},
      {2, 3, L"LockEnd", 0x200},
      {2, 5, L"LockVtxEdit", 0x800},
      {3, 1, L"LockCalcWH", 0x20},
      {3, 3, L"LockSelect", 0x1000},
      {3, 5, L"LockFormat", 0x8000},
      {4, 1, L"LockMoveX", 0x4},
      {4, 3, L"LockDelete", 0x2000},
      {4, 5, L"LockTheme", 0x200000},
      {5, 1, L"LockMoveY", 0x8},
      {5, 3, L"LockRotate", 0x10},
      {5, 5, L"LockGroupFormat", 0x100000},
      {6, 1, L"LockCustProp", 0x80000},
      {6, 3, L"LockGroup", 0x4000},
      {6, 5, L"LockGroupFill", 0x40},
      {7, 1, L"LockShadow", 0x80},
      {7, 3, L"LockFromConnector", 0x10000},
  }};
  return positions;
}

// Row 2 is missing because InitMiscBlock puts HideText, HideShape and ShapeType there. That
// builder takes entries 0 to 2 for row 1 and 3 to 5 for row 3, so moving an entry also moves its
// flag in the grid.
const std::array<LockPosition, 6>& MiscFlagPositions() {
  static const std::array<LockPosition, 6> positions{{
      {1, 1, L"NoObjHandles", DGMiscSheet::kNoObjHandles},
      {1, 3, L"NoCtrlHandles", DGMiscSheet::kNoCtrlHandles},
      {1, 5, L"NoAlignBox", DGMiscSheet::kNoAlignBox},
      {3, 1, L"FillAlternate", DGMiscSheet::kFillAlternate},
      {3, 3, L"FillAsWhole", DGMiscSheet::kFillAsWhole},
      {3, 5, L"IgnoreExtend", DGMiscSheet::kIgnoreExtend},
  }};
  return positions;
}

// Ties each grid position to a getter and a setter of the connector. The rows must stay in
// ascending order without gaps, since InitShapeLayoutBlock adds them as it meets them.
const std::array<JumpSetting, 5>& JumpSettings() {
  static const std::array<JumpSetting, 5> settings{{
      {1, 1, L"ConLineJumpDirX", 2, &DGConnectLine::GetConLineJumpDirX, &DGConnectLine::SetConLineJumpDirX},
      {1, 3, L"ConLineJumpDirY", 2, &DGConnectLine::GetConLineJumpDirY, &DGConnectLine::SetConLineJumpDirY},
      {1, 5, L"ConLineJumpStyle", 9, &DGConnectLine::GetJumpStyle, &DGConnectLine::SetJumpStyle},
      {2, 1, L"ConFixedCode", 3, &DGConnectLine::GetConFixedCode, &DGConnectLine::SetConFixedCode},
      {2, 3, L"ConLineJumpCode", 10, &DGConnectLine::GetJumpCode, &DGConnectLine::SetJumpCode},
  }};
  return settings;
}

}  // namespace sheet_blocks

using sheet_blocks::FlagText;

void ShapeSheetManager::InitConnectorPort(DGItem& item) {
  if (!item.IsConnector()) return;
  // 520 is the width of two pairs, 2 * (100 + 160), so the title spans the rows below it.
  SheetBlock& block = AppendBlock(SheetBlock::kConnectors, 520);
  TitleRow(block, L"Connectors", 520);
  SheetRow& xs = block.AddRow();
  Pair(xs, L"BeginX", item.GetDGBeginPt().X);
  Pair(xs, L"EndX", item.GetDGEndPt().X);
  SheetRow& ys = block.AddRow();
  Pair(ys, L"BeginY", item.GetDGBeginPt().Y);
  Pair(ys, L"EndY", item.GetDGEndPt().Y);
  // Finish comes last in each builder, after all rows and cells of the block are in place.
  Finish(block);
}

void ShapeSheetManager::InitTransformBlock(DGItem& item) {
  SheetBlock& block = AppendBlock(SheetBlock::kTransform, 780);
  std::wstring title = L"Shape Transform";
  const std::wstring name = item.GetName();
  // The names join the title only when the item has a local name. With NameU "Box" and name
  // "Kasten" the title is "Shape Transform", a tab, then "(Box)(Kasten)".
  if (!name.empty()) title += L"\t(" + item.GetNameU() + L")(" + name + L")";
  // 780 is three pairs of 100 + 160.
  TitleRow(block, std::move(title), 780);
  SheetRow& first = block.AddRow();
  Pair(first, L"Width", item.GetDGWidth());
  Pair(first, L"GPinX", item.GetDGParentPin().X);
  Pair(first, L"FlipX", item.GetDGFlipX());
  SheetRow& second = block.AddRow();
  Pair(second, L"Height", item.GetDGHeight());
  Pair(second, L"GPinY", item.GetDGParentPin().Y);
  Pair(second, L"FlipY", item.GetDGFlipY());
  SheetRow& third = block.AddRow();
  Pair(third, L"Angle", item.GetDGAngle());
  Pair(third, L"LocPinX", item.GetDGLocalPin().X);
  Pair(third, L"LocPinY", item.GetDGLocalPin().Y);
  SheetRow& names = block.AddRow();
  Label(names, L"NameU", 100);
  // Names are plain texts of the item, not formula cells, so they are copied into the grid instead
  // of being bound.
  Text(names, item.GetNameU(), 160);
  Label(names, L"Name", 100);
  Text(names, name, 160);
  Finish(block);
}

void ShapeSheetManager::InitConnectPointsBlock(DGItem& item) {
  DGCPointSheet& points = item.GetCPointsSheet();
  // Without points there is no block at all, not even a title. The other list sections do the
  // same.
  if (points.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kConnectionPoints, 780);
  SheetRow& head = TitleRow(block, L"Connection Points", 140);
  Heading(head, L"X", 200);
  Heading(head, L"Y", 200);
  Heading(head, L"Type", 140);
  for (DGCPoint* point : points) {
    SheetRow& row = block.AddRow();
    // The order of these calls sets the columns and has to follow the headings above: name 0, X 1,
    // Y 2, type 3.
    Name(row, point->Name, 140);
    Cell(row, point->Position.X, 200);
    Cell(row, point->Position.Y, 200);
    // The type is shown as its number, a copied text without a cell behind it.
    Text(row, std::to_wstring(point->Type), 140);
  }
  Finish(block);
}

void ShapeSheetManager::InitUserDefine(DGItem& item) {
  DGVariantSheet& cells = item.GetUserSheet();
  if (cells.IsEmpty()) return;
  // The block kind and title say variants; the rows come from the item's user sheet.
  SheetBlock& block = AppendBlock(SheetBlock::kVariants, 0);
  SheetRow& head = TitleRow(block, L"Variants", 140);
  Heading(head, L"Value", 600);
  Heading(head, L"Prompt", 400);
  for (DGVariant* cell : cells) {
    SheetRow& row = block.AddRow();
    Name(row, cell->Name, 140);
    Cell(row, cell->Value, 600);
    Cell(row, cell->Prompt, 400);
  }
  Finish(block);
}

void ShapeSheetManager::InitCustomProperties(DGItem& item) {
  DGPropertySheet& fields = item.GetPropertySheet();
  if (fields.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kCustomProperties, 0);
  SheetRow& head = TitleRow(block, L"Custom Properties", 140);
  Heading(head, L"Label", 150);
  Heading(head, L"Type", 100);
  Heading(head, L"Format", 200);
  Heading(head, L"Value", 150);
  Heading(head, L"Invisible", 130);
  Heading(head, L"Prompt", 200);
  for (DGProperty* field : fields) {
    SheetRow& row = block.AddRow();
    Name(row, field->Name, 140);
    // Label, Type and Prompt are copied texts, while Format, Value and Invisible are bound cells.
    // Changing one kind to the other changes what an edit at that column has to write to.
    Text(row, field->Label, 150);
    Text(row, std::to_wstring(field->Type), 100);
    Cell(row, field->Format, 200);
    Cell(row, field->Value, 150);
    Cell(row, field->Invisible, 130);
    Text(row, field->Prompt, 200);
  }
  Finish(block);
}

void ShapeSheetManager::InitActionBlock(DGItem& item) {
  DGActionSheet& actions = item.GetActionSheet();
  if (actions.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kActions, 0);
  SheetRow& head = TitleRow(block, L"Actions", 140);
  Heading(head, L"Action", 240);
  Heading(head, L"Menu", 240);
  // These four headings and the four cells in the loop below must be kept in the same order.
  for (const wchar_t* heading : {L"Checked", L"Disabled", L"Invisible", L"Timer"}) Heading(head, heading, 180);
  for (DGAction* action : actions) {
    SheetRow& row = block.AddRow();
    Name(row, action->Name, 140);
    Cell(row, action->Action, 240);
    Cell(row, action->Menu, 240);
    // The casts bring the members to one pointer type, which a braced list in a range-for needs to
    // deduce its element type.
    for (FValue* cell : {static_cast<FValue*>(&action->Checked), static_cast<FValue*>(&action->Disabled),
                         static_cast<FValue*>(&action->Invisible), static_cast<FValue*>(&action->Timer)})
      Cell(row, *cell, 180);
  }
  Finish(block);
}

// Hyperlinks keep texts and flags rather than formula cells; the grid shows
// them as values to be typed over.
void ShapeSheetManager::InitHyperLinkBlock(DGItem& item) {
  DGHyperLinkSheet& links = item.GetHyperLinkSheet();
  if (links.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kHyperlinks, 0);
  SheetRow& head = TitleRow(block, L"Hyperlinks", 140);
  // Headings and rows both walk HyperlinkFields, so a new field appears in both at the same
  // column.
  for (const sheet_blocks::HyperlinkField& field : sheet_blocks::HyperlinkFields())
    Heading(head, field.heading, field.width);
  for (DGHyperLink* link : links) {
    SheetRow& row = block.AddRow();
    Name(row, link->Name, 140);
    // A null text pointer marks a flag field, which is shown as TRUE or FALSE through the other
    // member pointer.
    for (const sheet_blocks::HyperlinkField& field : sheet_blocks::HyperlinkFields())
      Text(row, field.text ? link->*field.text : sheet_blocks::FlagText(link->*field.flag), field.width);
  }
  Finish(block);
}

void ShapeSheetManager::InitControlBlock(DGItem& item) {
  DGControlSheet& controls = item.GetControlSheet();
  if (controls.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kControls, 0);
  SheetRow& head = TitleRow(block, L"Controls", 140);
  for (const wchar_t* heading :
       {L"X", L"Y", L"DynX", L"DynY", L"XBehavior", L"YBehavior", L"CanGlue", L"AutoSnap", L"Disabled"})
    Heading(head, heading, 150);
  // CtrlFlag is outside the loop because it is narrower; its value below is a number shown as
  // text, while the nine columns before it are bound cells.
  Heading(head, L"CtrlFlag", 80);
  for (DGControl* control : controls) {
    SheetRow& row = block.AddRow();
    Name(row, control->Name, 140);
    // Follows the heading order: the anchor's X and Y appear under DynX and DynY.
    for (FValue* cell : {static_cast<FValue*>(&control->Position.X), static_cast<FValue*>(&control->Position.Y),
                         static_cast<FValue*>(&control->Anchor.X), static_cast<FValue*>(&control->Anchor.Y),
                         static_cast<FValue*>(&control->XBehaviour), static_cast<FValue*>(&control->YBehaviour),
                         static_cast<FValue*>(&control->CanGlue), static_cast<FValue*>(&control->AutoSnap),
                         static_cast<FValue*>(&control->Disabled)})
      Cell(row, *cell, 150);
    Text(row, std::to_wstring(control->Flags), 80);
  }
  Finish(block);
}

void ShapeSheetManager::InitVariableBlock(DGItem& item) {
  DGVariableSheet& numbers = item.GetVariableSheet();
  if (numbers.IsEmpty()) return;
  SheetBlock& block = AppendBlock(SheetBlock::kNumbers, 780);
  SheetRow& head = TitleRow(block, L"Numbers", 140);
  for (const wchar_t* heading : {L"X", L"Y", L"A", L"B"}) Heading(head, heading, 220);
  int k = 0;
  for (DGVariable* number : numbers) {
    SheetRow& row = block.AddRow();
    // These rows have no name of their own, so one is made by counting from 1: "Numbers1",
    // "Numbers2" and so on. The counter is raised before use.
    Heading(row, L"Numbers" + std::to_wstring(++k), 140);
    for (FValue* cell : {&number->X, &number->Y, &number->A, &number->B}) Cell(row, *cell, 220);
  }
  Finish(block);
}

namespace {

// The cells a segment's row shows: its X, Y and lettered cells, all of them
// but for the kinds whose extra points have no letters.
size_t ShownCellCount(const DGPathSeg& segment, size_t cellCount) {
  // A closed path shows its label alone. A polyline or NURBS segment with ten cells shows the
  // first two, and the minimum keeps the count right should there be fewer than two.
  switch (segment.GetType()) {
    case ePathSegClosePath:
      return 0;
    case ePathSegPolyLineTo:
    case ePathSegNURBSTo:
      return std::min<size_t>(cellCount, 2);
    default:
      return cellCount;
  }
}

// The first two cells, and all of an arc's and an infinite line's, are wider.
int SegmentCellWidth(DGPathSegType type, size_t column) {
  // The column counts the segment's cells from 0 without the label. Column 2 is 180 wide in an
  // ArcTo row but 160 in a CurveTo row.
  return column < 2 || type == ePathSegArcTo || type == ePathSegInfiniteLine ? 180 : 160;
}

void AddSegmentRow(SheetBlock& block, DGPathSeg& segment) {
  SheetRow& row = block.AddRow();
  // SegmentLabel returns literals, so the pointer can be kept without a copy.
  Label(row, sheet_blocks::SegmentLabel(segment.GetType()), 140);
  // The list is taken once and holds pointers to the segment's cells; the grid is bound to those
  // cells, not to this local list.
  const PathSegCells::CellList cells = segment.Cells();
  const size_t shown = ShownCellCount(segment, cells.size());
  // With the label in column 0, cell i goes to column i + 1: X is column 1, Y is 2 and A is 3.
  for (size_t i = 0; i < shown; ++i) Cell(row, *cells[i], SegmentCellWidth(segment.GetType(), i));
}

}  // namespace

void ShapeSheetManager::InitGeometryBlock(DGItem& item) {
  DGShape* shape = item.ObjToShape();
  // Items that are not shapes have no geometry sections.
  if (!shape) return;
  for (int n = 0; n < shape->GetGeomCount(); ++n) {
    DGPathSegList* section = shape->GetPathSegListAt(n);
    // A missing section gets no block, but n still advances, so the sections after it keep their
    // numbers.
    if (!section) continue;
    const std::wstring prefix = L"Geometry" + std::to_wstring(n + 1);
    SheetBlock& block = AppendBlock(SheetBlock::kGeometry, 0);
    // All geometry blocks share one kind, so the index tells them apart. It counts from 0 while
    // the title counts from 1: Geometry3 has index 2.
    block.SetIndex(n);
    // 1460 is the width of the heading row: 140 + 2 * 180 + 6 * 160.
    TitleRow(block, prefix, 1460);
    SheetRow& flags = block.AddRow();
    // The label and cell widths repeat the column widths of the heading row below (140, 180, 180,
    // then 160), so the flags line up with the segment columns.
    Pair(flags, prefix + L".NoFill", section->GetDGNoFill(), 140, 180);
    Pair(flags, prefix + L".NoLine", section->GetDGNoLine(), 180, 160);
    Pair(flags, prefix + L".Closed", section->GetDGClosed(), 160, 160);
    Pair(flags, prefix + L".NoShow", section->GetDGNoShow(), 160, 160);
    SheetRow& head = block.AddRow();
    Heading(head, L"Name", 140);
    Heading(head, L"X", 180);
    Heading(head, L"Y", 180);
    for (const wchar_t* letter : {L"A", L"B", L"C", L"D", L"E", L"F"}) Heading(head, letter, 160);
    // Title, flags and headings take rows 0 to 2, so segment k is in row k + 3 as long as no
    // segment before it is null; a null one adds no row.
    for (int k = 0; k < section->GetCount(); ++k)
      if (DGPathSeg* segment = section->GetAt(k)) AddSegmentRow(block, *segment);
    Finish(block);
  }
}

void ShapeSheetManager::InitProtectionBlock(DGItem& item) {
  SheetBlock& block = AppendBlock(SheetBlock::kProtection, 780);
  TitleRow(block, L"Protection", 780);
  for (const sheet_blocks::LockPosition& lock : sheet_blocks::LockPositions()) {
    // The title makes the count 1, so the first lock of row 1 adds that row and the next two find
    // it there. One AddRow is enough because the table moves down by at most one row at a time.
    if (block.GetRowNum() <= lock.row) block.AddRow();
    SheetRow& row = *block.GetAt(lock.row);
    Label(row, lock.label, 100);
    Text(row, FlagText(item.IsLockFlag(lock.bit)), 160);
  }
  Finish(block);
}

void ShapeSheetManager::InitMiscBlock(DGItem& item) {
  // This const reference serves the plain reads. HideText and HideShape are fetched from the item
  // again below, because binding a cell needs a sheet that can be changed.
  const DGMiscSheet& misc = item.GetMiscSheet();
  SheetBlock& block = AppendBlock(SheetBlock::kMisc, 900);
  TitleRow(block, L"Misc", 900);
  const auto& flags = sheet_blocks::MiscFlagPositions();
  const auto flagPairs = [&](SheetRow& row, size_t from) {
    // Three pairs of 140 + 160 fill the 900 of the title.
    for (size_t i = from; i < from + 3; ++i) {
      Label(row, flags[i].label, 140);
      Text(row, FlagText(misc.IsMiscFlag(flags[i].bit)), 160);
    }
  };
  // The call order makes the rows: flags 0 to 2 in row 1, the hide cells in row 2, flags 3 to 5 in
  // row 3.
  flagPairs(block.AddRow(), 0);
  SheetRow& hides = block.AddRow();
  Pair(hides, L"HideText", item.GetMiscSheet().HideText, 140, 160);
  Pair(hides, L"HideShape", item.GetMiscSheet().HideShape, 140, 160);
  Label(hides, L"ShapeType", 140);
  Text(hides, std::to_wstring(misc.GetShapeType()), 160);
  flagPairs(block.AddRow(), 3);
  Finish(block);
}

void ShapeSheetManager::InitGroupBlock(DGItem& item) {
  // The type bit is tested before the item is converted, and an item that fails either test gets
  // no block.
  const DGGroup* group = (item.GetObjectType() & eObjGroupBit) ? item.ObjToGroup() : nullptr;
  if (!group) return;
  SheetBlock& block = AppendBlock(SheetBlock::kGroupProperties, 900);
  TitleRow(block, L"Group Properties", 900);
  SheetRow& row = block.AddRow();
  Label(row, L"SelectMode", 140);
  Text(row, std::to_wstring(group->GetGroupSheet().SelectMode), 160);
  Label(row, L"GroupShadow", 140);
  Text(row, FlagText(group->GetGroupSheet().GroupShadow), 160);
  Finish(block);
}

void ShapeSheetManager::InitEvent(DGItem& item) {
  // Added for every item, as are the transform, protection, misc and alignment blocks; their cells
  // belong to the item itself and not to a list that may be empty.
  SheetBlock& block = AppendBlock(SheetBlock::kEvent, 780);
  TitleRow(block, L"Event", 780);
  SheetRow& row = block.AddRow();
  Pair(row, L"EventDrop", item.GetEventSheet().EventDrop);
  Pair(row, L"EventClick", item.GetEventSheet().EventClick);
  Finish(block);
}

void ShapeSheetManager::InitTextBlock(DGItem& item) {
  DGTextSheet& texts = item.GetTextSheet();
  for (int t = 0; t < texts.GetCount(); ++t) {
    DGText* text = texts.GetAt(t);
    // A missing text is skipped without shifting the index of the texts after it.
    if (!text) continue;
    SheetBlock& block = AppendBlock(SheetBlock::kTextBlock, 860);
    // The titles of the text blocks are all alike, so this index is what links a block to its text
    // in the sheet.
    block.SetIndex(t);
    TitleRow(block, L"Text Blocks", 860);
    SheetRow& names = block.AddRow();
    // 340 is 100 + 240, the first pair of the rows below, which puts the ID under the second
    // column of labels.
    Name(names, text->GetTextName(), 340);
    Label(names, L"ID", 100);
    // The ID is added as a label and not as a value text, unlike TextMode further down.
    Label(names, std::to_wstring(text->GetTextID()), 160);
    SheetRow& first = block.AddRow();
    Pair(first, L"Width", text->GetDGWidth(), 100, 240);
    Pair(first, L"GPinX", text->GetDGParentPin().X);
    Pair(first, L"LocPinX", text->GetDGLocalPin().X);
    SheetRow& second = block.AddRow();
    Pair(second, L"Height", text->GetDGHeight(), 100, 240);
    Pair(second, L"GPinY", text->GetDGParentPin().Y);
    Pair(second, L"LocPinY", text->GetDGLocalPin().Y);
    SheetRow& third = block.AddRow();
    Pair(third, L"Angle", text->GetDGAngle(), 100, 240);
    // The text field is a bound cell like the sizes and pins; only TextMode in this row is a
    // copied number.
    Pair(third, L"TxtField", text->GetDGTextField());
    Label(third, L"TextMode", 100);
    Text(third, std::to_wstring(text->GetTextMode()), 160);
    Finish(block);
  }
}

void ShapeSheetManager::InitShapeLayoutBlock(DGItem& item) {
  const DGConnectLine* connector = item.ObjToConnectLine();
  // Items that are not connect lines have no jump settings to show.
  if (!connector) return;
  SheetBlock& block = AppendBlock(SheetBlock::kShapeLayout, 960);
  TitleRow(block, L"Shape Layout", 960);
  for (const sheet_blocks::JumpSetting& setting : sheet_blocks::JumpSettings()) {
    // Works like the protection block: the count is 1 after the title, so rows 1 and 2 are each
    // added when their first setting comes up.
    if (block.GetRowNum() <= setting.row) block.AddRow();
    SheetRow& row = *block.GetAt(setting.row);
    Label(row, setting.label, 160);
    // Calls the table's getter on the connector and copies the number, so the grid text does not
    // follow later changes by itself.
    Text(row, std::to_wstring((connector->*setting.get)()), 160);
  }
  Finish(block);
}

void ShapeSheetManager::InitAlignment(DGItem& item) {
  DGAlignmentSheet& align = item.GetAlignSheet();
  SheetBlock& block = AppendBlock(SheetBlock::kAlignment, 780);
  TitleRow(block, L"Alignment", 780);
  // Row 1 holds the horizontal alignments and row 2 the vertical ones, with their cells in columns
  // 1, 3 and 5.
  SheetRow& across = block.AddRow();
  Pair(across, L"AlignLeft", align.AlignLeft);
  Pair(across, L"AlignCenter", align.AlignCenter);
  Pair(across, L"AlignRight", align.AlignRight);
  SheetRow& down = block.AddRow();
  Pair(down, L"AlignTop", align.AlignTop);
  Pair(down, L"AlignMiddle", align.AlignMiddle);
  Pair(down, L"AlignBottom", align.AlignBottom);
  Finish(block);
}

// The texts are literals, which callers may keep by pointer. A kind without a case gives an empty
// text rather than null, so a label can still be built from it.
const wchar_t* sheet_blocks::SegmentLabel(DGPathSegType type) {
  switch (type) {
    case ePathSegClosePath:
      return L"ClosePath";
    case ePathSegMoveTo:
      return L"MoveTo";
    case ePathSegLineTo:
      return L"LineTo";
    case ePathSegCurveTo:
      return L"CurveTo";
    case ePathSegArcTo:
      return L"ArcTo";
    case ePathSegArcTo2:
      return L"EllipticalArcTo2";
    case ePathSegEllipticalArcTo:
      return L"EllipticalArcTo";
    case ePathSegInfiniteLine:
      return L"InfiniteLine";
    case ePathSegEllipse:
      return L"Ellipse";
    default:
      return L"";
  }
}
