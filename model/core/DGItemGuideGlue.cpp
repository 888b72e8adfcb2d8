// Glue to guide lines: a side, the centre or the middle of a box held on a
// guide by its alignment cell, with the pin following that cell, and the
// begin or end of a line held on a guide by its x or y cell. The page's
// records say which guide holds what.
#include <string>
#include <vector>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeCellName.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int kGuideLeft = 1;
constexpr int kGuideRight = 3;
constexpr int kGuideTop = 6;

bool IsGuidePart(int part) { return part >= kGuideLeft && part <= kGuideTop; }
// Parts 1 to 3 hold x, parts 4 to 6 hold y.
bool HoldsX(int part) { return part <= kGuideRight; }

const char* AlignName(int part) {
  static const char* const names[] = {"AlignLeft",   "AlignCenter", "AlignRight",
                                      "AlignBottom", "AlignMiddle", "AlignTop"};
  return names[part - kGuideLeft];
}

// The pin of a box that is not turned keeps the side on its alignment cell.
const char* UnturnedPinFormula(int part) {
  static const char* const formulas[] = {"AlignLeft+LocPinX",   "AlignCenter", "AlignRight-LocPinX",
                                         "AlignBottom-LocPinY", "AlignMiddle", "AlignTop+LocPinY"};
  return formulas[part - kGuideLeft];
}

// Formulas carry offsets as "+" and the number, so a negative one reads
// "+-2.5", which the formula language takes.
std::string PlusOffset(float offset) { return "+" + Platform::FormatGeneral(offset); }

DGConnect RecordOf(const DGConnectInfo& candidate) {
  DGConnect record;
  record.FromShape = candidate.fromId;
  record.ToShape = candidate.toId;
  record.FromPart = candidate.fromPart;
  record.ToPart = candidate.toPart;
  return record;
}

}  // namespace

FFloat& DGItem::GuideAlignCell(int part) {
  // The cells run left, centre, right, top, middle, bottom; parts 4 to 6
  // are bottom, middle, top.
  static const int kCellOfPart[] = {0, 1, 2, 5, 4, 3};
  return *AlignCells()[kCellOfPart[part - kGuideLeft]];
}

void DGItem::WriteGuideFormula(DGConnect& record, bool exact) {
  DGPage* page = GetPage();
  if (!page || !IsGuidePart(record.FromPart)) return;
  DGItem* guide = LookUpShape(*page, static_cast<int>(record.ToShape));
  if (!guide) return;
  const int part = record.FromPart;
  const bool x = HoldsX(part);
  FFloat& align = GuideAlignCell(part);
  FFloat& pin = x ? m_parentPin.X : m_parentPin.Y;
  const float guideAt = x ? guide->GetDGParentPin().X.ResultFloat() : guide->GetDGParentPin().Y.ResultFloat();
  std::string formula = ShapeCellName(record.ToShape, x ? "GPinX" : "GPinY");
  if (!exact) formula += PlusOffset(align - guideAt);
  align.SetFormula(formula);
  const float base = exact ? guideAt : align.ResultFloat();
  if (m_angle.ResultFloat() == 0)
    pin.SetFormula(UnturnedPinFormula(part));
  else
    pin.SetFormula(AlignName(part) + PlusOffset(pin - base));
  align.RebuildDependents();
  pin.RebuildDependents();
  EvaluateFormula(align);
}

void DGItem::ConnectToGuideLine(DGConnectInfo& first, DGConnectInfo& second, bool exact) {
  DGPage* page = GetPage();
  if (!page) return;
  for (const DGConnectInfo* candidate : {&first, &second}) {
    if (candidate->toPart == DGConnectTo::kPartNone) continue;
    DGConnect record = RecordOf(*candidate);
    WriteGuideFormula(record, exact);
    page->AddConnect(record);
  }
}

void DGItem::ConnectToGuideLine1D(DGConnectInfo& inX, DGConnectInfo& inY) {
  DGPage* page = GetPage();
  if (!page) return;
  for (const DGConnectInfo* candidate : {&inX, &inY}) {
    if (candidate->fromPart == DGConnectTo::kPartNone) continue;
    const bool begin = candidate->fromPart == DGConnectTo::kPartBegin;
    const bool x = candidate == &inX;
    FFloat& cell = x ? (begin ? m_beginPt.X : m_endPt.X) : (begin ? m_beginPt.Y : m_endPt.Y);
    FBool& tag = begin ? m_beginTag : m_endTag;
    cell.SetFormula(ShapeCellName(candidate->toId, x ? "GPinX" : "GPinY"));
    tag.SetFormula(ShapeCellName(candidate->toId, "XTrans"));
    cell.RebuildDependents();
    tag.RebuildDependents();
    page->AddConnect(RecordOf(*candidate));
  }
}

void DGItem::RecoverGuideFromula() {
  DGPage* page = GetPage();
  if (!page) return;
  std::vector<DGConnect*> records;
  page->GetConnectFrom(GetID(), DGPage::kAnyPart, records);
  for (DGConnect* record : records) WriteGuideFormula(*record, false);
}

void DGItem::ClearGuideConnects() {
  DGPage* page = GetPage();
  if (!page) return;
  for (const int part : {1, 2, 3, 6, 5, 4}) {
    if (!page->RemoveConnect(GetID(), part)) continue;
    for (FFloat* cell : {&GuideAlignCell(part), HoldsX(part) ? &m_parentPin.X : &m_parentPin.Y}) {
      cell->ClearFormula();
      cell->RebuildDependents();
    }
  }
}
