// The single cells of a "Shape" element, each stored in the item's cell it
// feeds: the transform and the end points of one-dimensional shapes, the
// text block's transform, the alignment cells and the locks; the format
// cells are gathered for the shape's end. A cell named nowhere is ignored.
#include <memory>
#include <string>
#include <string_view>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGAlignmentSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/text/DGText.h"
#include "platform/core/AsciiCase.h"

namespace {

struct LockBit {
  std::string_view name;
  unsigned bit;
};

// The locks the model keeps; the drawing's others (aspect, crop, preview,
// replace and the theme's connectors, fonts, index and variation) have no
// cell here.
constexpr LockBit kLockBits[] = {
    {"LockWidth", 0x1},
    {"LockHeight", 0x2},
    {"LockMoveX", 0x4},
    {"LockMoveY", 0x8},
    {"LockRotate", 0x10},
    {"LockCalcWH", 0x20},
    {"LockBegin", 0x100},
    {"LockEnd", 0x200},
    {"LockTextEdit", 0x400},
    {"LockVtxEdit", 0x800},
    {"LockSelect", 0x1000},
    {"LockDelete", 0x2000},
    {"LockGroup", 0x4000},
    {"LockCustProp", 0x80000},
    {"LockFromGroupFormat", 0x100000},
    {"LockThemeColors", 0x400000},
    {"LockThemeEffects", 0x800000},
};

// Hands out the address of the sheet's own cell, so that ReadCell tests the name and gets the
// place to write in one step; null for any other name.
FFloat* AlignmentCell(DGAlignmentSheet& sheet, std::string_view name) {
  if (name == "AlignLeft") return &sheet.AlignLeft;
  if (name == "AlignCenter") return &sheet.AlignCenter;
  if (name == "AlignRight") return &sheet.AlignRight;
  if (name == "AlignTop") return &sheet.AlignTop;
  if (name == "AlignMiddle") return &sheet.AlignMiddle;
  if (name == "AlignBottom") return &sheet.AlignBottom;
  return nullptr;
}

// A curved connector's text turns with the connector, not against it.
bool TextFollowsTheItem(const DGItem& item) {
  // Matching the start alone also accepts a name with a suffix, such as "line-curve connector.12".
  // The item needs its name before its TxtAngle cell is read.
  return Platform::StartsWithIgnoringAsciiCase(item.GetNameU8(), "Line-curve connector");
}

}  // namespace

// Offers the cell to the transform first, then to the text block, alignment, group fill and locks;
// what none of these claims goes to the shadow reader. A "Txt" or "Lock" name ends in its branch
// even when nothing there knows it.
void VsdxImporter::ReadCell(const Node& element, DGItem& item, ShapeReading& reading) {
  VsdxCell cell;
  cell.translator = &m_translator;
  VsdxCells::ParseCell(cell, element);
  if (ReadTransformCell(cell, item)) return;
  const std::string& name = cell.N;
  if (name.starts_with("Txt")) {
    ReadTextBlockCell(cell, item);
  } else if (FFloat* alignment = AlignmentCell(item.GetAlignSheet(), name)) {
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, *alignment);
  } else if (name == "UseGroupGradient") {
    // The group fills its members as one shape.
    if (cell.V == "1" && m_curParent) m_curParent->GetMiscSheet().AddMiscFlag(DGMiscSheet::kFillAsWhole);
  } else if (name.starts_with("Lock")) {
    // Only the text "1" sets a bit, and a lock missing from the table is passed over.
    for (const LockBit& lock : kLockBits)
      if (lock.name == name && cell.V == "1") item.GetProtectionSheet().LockFlag(lock.bit);
  } else {
    reading.shadow.Read(cell);
  }
}

bool VsdxImporter::ReadTransformCell(VsdxCell& cell, DGItem& item) {
  // Vertical positions need a kind because the two y axes run opposite ways: PinY counts within
  // the group while m_curParent is set and otherwise on the page, LocPinY within the shape itself.
  // Horizontal positions and sizes pass kNone, and Angle is opposite because a flipped axis
  // reverses the sense of rotation.
  const VsdxInvert groupKind = m_curParent ? VsdxInvert::kInParent : VsdxInvert::kOnPage;
  const std::string& name = cell.N;
  if (name == "PinX")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, item.GetDGParentPin().X);
  else if (name == "PinY")
    VsdxCells::SetLengthCell(cell, groupKind, item.GetDGParentPin().Y);
  else if (name == "Width")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, item.GetDGWidth());
  else if (name == "Height")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, item.GetDGHeight());
  else if (name == "LocPinX")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, item.GetDGLocalPin().X);
  else if (name == "LocPinY")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kInShape, item.GetDGLocalPin().Y);
  else if (name == "Angle")
    VsdxCells::SetAngleCell(cell, VsdxInvert::kOpposite, item.GetDGAngle());
  else if (name == "FlipX")
    VsdxCells::SetBoolCell(cell, item.GetDGFlipX());
  else if (name == "FlipY")
    VsdxCells::SetBoolCell(cell, item.GetDGFlipY());
  else if (name == "BeginX" || name == "BeginY" || name == "EndX" || name == "EndY")
    ReadEndPointCell(cell, item);
  else
    return false;
  return true;
}

// Finds the target from both ends of the name: "EndY" gives the end point and its Y. The name must
// be one of the four ReadTransformCell passes on, since any other would be taken for an end point
// or an X.
void VsdxImporter::ReadEndPointCell(VsdxCell& cell, DGItem& item) {
  const bool begin = cell.N.starts_with("Begin");
  const bool vertical = cell.N.ends_with("Y");
  FPoint& point = begin ? item.GetDGBeginPt() : item.GetDGEndPt();
  FFloat& target = vertical ? point.Y : point.X;
  const VsdxInvert kind = !vertical ? VsdxInvert::kNone : m_curParent ? VsdxInvert::kInParent : VsdxInvert::kOnPage;
  // Goes first, so that the automatic formula set below for a walking glue is the one that stays.
  VsdxCells::SetLengthCell(cell, kind, target);
  // An end the drawing walks along the glued shape is the model's
  // automatic end point.
  if (cell.F.starts_with("_WALKGLUE("))
    target.SetFormula(begin ? "AUTOBEGINPNT(BeginTag,EndTag)" : "AUTOENDPNT(BeginTag,EndTag)");
  // The OR keeps the other type bits, and repeating it for each end point cell changes nothing.
  item.SetObjectType(static_cast<DGObject_Type>(item.GetObjectType() | kOneDimensionalBit));
}

void VsdxImporter::ReadTextBlockCell(VsdxCell& cell, DGItem& item) {
  const std::string& name = cell.N;
  // Any "Txt" cell, even one not matched below, makes sure the block exists. The text's pin lies
  // in the shape but its local pin in the text block, hence the different kinds for TxtPinY and
  // TxtLocPinY.
  DGText* text = FirstTextBlock(item);
  if (!text) return;
  if (name == "TxtPinX")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, text->GetDGParentPin().X);
  else if (name == "TxtPinY")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kInShape, text->GetDGParentPin().Y);
  else if (name == "TxtWidth")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, text->GetDGWidth());
  else if (name == "TxtHeight")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, text->GetDGHeight());
  else if (name == "TxtLocPinX")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, text->GetDGLocalPin().X);
  else if (name == "TxtLocPinY")
    VsdxCells::SetLengthCell(cell, VsdxInvert::kInText, text->GetDGLocalPin().Y);
  else if (name == "TxtAngle")
    VsdxCells::SetAngleCell(cell, TextFollowsTheItem(item) ? VsdxInvert::kOwnerAngle : VsdxInvert::kOpposite,
                            text->GetDGAngle());
}

DGText* VsdxImporter::FirstTextBlock(DGItem& item) {
  // An existing first block is reused, so the text cells of a shape all land in the same one.
  if (DGText* text = item.GetTextSheet().GetAt(0)) return text;
  auto fresh = std::make_unique<DGText>(&item);
  fresh->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
  // Ownership passes to AttachToItem and leaves fresh empty, so the block is initialised before
  // this and reached only through the returned pointer afterwards.
  return DGText::AttachToItem(std::move(fresh), &item);
}
