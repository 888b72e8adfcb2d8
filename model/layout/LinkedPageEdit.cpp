/*
 * Finishes a copy to a linked page after pasting. PlaceCopy branches on the kind of the original:
 * a mind-map topic goes through MakeLinkedMap, a department is moved as it is, and anything else
 * is only centred. For the first two, a link is added on each side, and its address is written
 * once the shape to point at is known.
 */
#include "model/layout/LinkedPageEdit.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/render/mmTheme.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace {

constexpr wchar_t kLinkedTopic[] = L"Linked Topic";
constexpr wchar_t kLinkedDepartment[] = L"Linked Department";
// A central topic's local pin this far off its middle is put back there.
constexpr float kPinOffMiddle = 0.5f;

// The address of a shape of the document: its page's name and its ID.
std::wstring ShapeAddress(const DGPage& page, const DGItem& shape) {
  // Shape 17 on a page named Plan gives "Plan?17".
  return page.GetName() + L"?" + std::to_wstring(shape.GetID());
}

// Leaves SubAddress to the caller, since the target may not exist yet; null when the sheet gives
// no link.
DGHyperLink* AddLink(DGItem& item, const wchar_t* description) {
  DGHyperLink* link = item.GetHyperLinkSheet().AutoAddHyperLink();
  if (!link) return nullptr;
  link->Description = description;
  link->Type = DGHyperLink::kInDocument;
  return link;
}

// MoveShape2 takes an offset: a pin at (100, 50) bound for (300, 200) moves by (200, 150).
void MoveGlobalPinTo(DGItem& item, PointF target) {
  const PointF pin = item.GetGlobalPin();
  DGOpeAssist::MoveShape2(&item, target.X - pin.X, target.Y - pin.Y, false);
}

// The copied map's first top topic becomes its central topic, its direct
// topics main topics, all in the page's theme, laid out afresh.
DGItem* MakeLinkedMap(DGDocument& document, DGPage& page, DGItem& pasted, PointF centre) {
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, &page);
  if (tops.empty()) return nullptr;
  DGItem& central = *tops.front();
  FFloat& localX = central.GetDGLocalPin().X;
  const float middle = central.GetWidth() * 0.5f;
  // At a width of 120 the middle is 60: a local pin at 40 is reset, one at 60.3 stays.
  if (std::fabs(localX.ResultFloat() - middle) > kPinOffMiddle) {
    localX.SetFormulaForce("Width*0.5");
    // The value is set beside the formula because the transform is updated before the cells are
    // re-evaluated.
    localX.SetFloatValue(middle);
    central.UpdateTransform();
    std::vector<FValue*> cells{&localX};
    DGOpeAssist::UpdateFormulaValueHS(&central, cells, true, true);
  }
  MoveGlobalPinTo(pasted, centre);
  // The central topic is converted first, as the main topics are then converted with it as their
  // parent argument.
  mmManager::ConvertTopic(&document, &central, ShapeKinds::kCentralTopic, nullptr, -1, true);
  std::vector<DGItem*> mains;
  central.GetmmSubShapes(mains, false, false, false);
  for (DGItem* main : mains) mmManager::ConvertTopic(&document, main, ShapeKinds::kMainTopic, &central, -1, true);
  if (mmTheme* theme = page.GetMMTheme()) {
    std::vector<DGItem*> below;
    central.GetSubShapes(below, false, true);
    for (DGItem* shape : below) theme->ApplyMMTheme(shape, -1, nullptr);
  }
  // Laid out last, when kinds and theme are settled.
  mmManager::ReLayoutMindMap(&central, false);
  return &central;
}

}  // namespace

namespace LinkedPageEdit {

// A width of 2400 with GetHPageBreaks() at 3 gives 2400 / 3 / 2 = 400, the middle of one tile and
// not of the whole page. Equal break numbers on both sides mean a single tile, so the division is
// skipped.
PointF Centre(const DGPage& page) {
  float width = page.GetWidth();
  float height = page.GetHeight();
  if (page.GetRightPageBreaks() != page.GetLeftPageBreaks()) width /= static_cast<float>(page.GetHPageBreaks());
  if (page.GetBottomPageBreaks() != page.GetTopPageBreaks()) height /= static_cast<float>(page.GetVPageBreaks());
  return {width / 2, height / 2};
}

DGItem* PlaceCopy(DGDocument& document, DGPage& source, DGItem& original, DGPage& linked, DGItem& pasted) {
  DGItem* central = nullptr;
  const PointF centre = Centre(linked);
  if (ShapeKinds::IsMindMapTopic(original)) {
    // The theme must be on the page before MakeLinkedMap, which applies whatever theme the page
    // has.
    linked.SetMMTheme(source.GetMMThemeID());
    linked.SetMMThemeClrID(source.GetMMThemeClrID());
    DGHyperLink* there = AddLink(original, kLinkedTopic);
    central = MakeLinkedMap(document, linked, pasted, centre);
    if (central) {
      if (there) there->SubAddress = ShapeAddress(linked, *central);
      if (DGHyperLink* back = AddLink(*central, kLinkedTopic)) back->SubAddress = ShapeAddress(source, original);
    }
  } else if (ShapeKinds::IsOrgChartShape(original)) {
    DGHyperLink* there = AddLink(original, kLinkedDepartment);
    std::vector<DGItem*> tops;
    DGLayout::orgGetTopShapes(tops, &linked);
    if (!tops.empty()) {
      MoveGlobalPinTo(pasted, centre);
      if (there) there->SubAddress = ShapeAddress(linked, *tops.front());
      if (DGHyperLink* back = AddLink(*tops.front(), kLinkedDepartment))
        back->SubAddress = ShapeAddress(source, original);
    }
  } else {
    MoveGlobalPinTo(pasted, centre);
  }
  return central;
}

}  // namespace LinkedPageEdit
