// Org-chart shapes following the document's field display: their shape
// data carries the displayed fields, their text blocks show the fields'
// values stacked by the "TH" user cell, and their size and photo switch
// follow the display's settings.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;

namespace {

// Text blocks of the shape's own design: never removed, never stacked.
constexpr unsigned kFixedText = 0x8;
// A text block that shows a field.
constexpr unsigned kFieldText = 0x4;
// Flags of ApplyOrgDisplay.
constexpr unsigned kNoMessages = 0x1;
constexpr unsigned kApplyWidth = 0x2;
constexpr unsigned kApplyHeight = 0x4;
// The text format's change bits that a field's format carries: all but
// the option byte.
constexpr unsigned kFieldFormatChanges = 0xFFFFFF00;
// Sizes closer than this to the display's count as equal.
constexpr float kSizeTolerance = 0.4f;

// An empty area is replaced by the rectangle, any other grows to hold it.
void Unite(RectF& area, const RectF& rect) {
  if (rect.IsEmptyArea()) return;
  if (area.IsEmptyArea())
    area = rect;
  else
    RectF::Union(area, area, rect);
}

// The format cell takes the text unless its formula is guarded.
void SetFormat(DGProperty& row, const std::string& format) {
  if (!row.Format.IsGuard()) row.Format.SetResultStringU8(format);
}

void TakeField(DGProperty& row, const sOrgField& field) {
  row.Type = field.m_nType;
  row.TextID = field.m_nTextID;
  SetFormat(row, field.m_sFormat);
}

// Applies to each child item; the calls of items that are no org-chart
// shape.
template <class Apply>
void ForEachChild(DGItem& item, Apply apply) {
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* childItem = child->ObjToItem()) apply(*childItem);
}

// Removes surplus text blocks from the end (those of the shape's own design
// stay but count) or adds field blocks until the shape has n.
void FitTextCount(DGItem& shape, int n) {
  DGTextSheet& texts = shape.GetTextSheet();
  const int t = texts.GetCount();
  for (int i = t - 1; i >= n; --i)
    if (!texts.GetAt(i)->IsTextFlag(kFixedText)) texts.DeleteText(i);
  for (int i = t; i < n; ++i) {
    const DGText* last = texts.GetAt(texts.GetCount() - 1);
    texts.AddOrgText(&shape, nullptr, last && last->IsTextFlag(kFixedText));
  }
}

// The block shows the row's value in the field's text format.
void ShowField(DGText& block, DGProperty& row, const sOrgField& field) {
  row.TextID = block.GetTextID();
  FValue& value = block.GetDGTextField();
  value.ClearFormulaForce();
  block.CreateTextFromPlainText(row.GetValueString(false));
  value.SetResultString(L"");
  value.RebuildDependents();
  value.Evaluate();
  block.GetDGHeight().Evaluate();
  block.AddTextFlag(kFieldText);
  if (field.m_textFormat != block.GetTextFormat()) {
    block.SetTextFormat(field.m_textFormat, kFieldFormatChanges);
    block.GetDGHeight().Evaluate();
  }
}

// "SHAPECMD("orgTH")" and the height of each stacked block.
std::string StackingFormula(const DGTextSheet& texts) {
  std::string formula = "SHAPECMD(\"orgTH\")";
  for (const DGText* block : texts)
    if (!block->IsTextFlag(kFixedText)) formula += ";@Text.T" + std::to_string(block->GetTextID()) + ".Height";
  return formula;
}

}  // namespace

void DGItem::ApplyOrgFields(const sOrgFieldDisplay* display, const std::vector<std::wstring>& removed) {
  if (!display) return;
  if (!ShapeKinds::IsOrgChartShape(*this)) {
    ForEachChild(*this, [&](DGItem& child) { child.ApplyOrgFields(display, removed); });
    return;
  }
  DGPropertySheet& rows = GetPropertySheet();
  for (const std::wstring& label : removed)
    for (int i = 0; i < rows.GetCount(); ++i)
      if (rows.GetAt(i)->Label == label) {
        rows.DeleteProperty(i);
        break;
      }
  std::set<const DGProperty*> matched;
  std::vector<const sOrgField*> kept;
  for (const auto& field : display->GetFields()) {
    DGProperty* row = rows.GetByLabel(field->m_wsName);
    if (!row) {
      kept.push_back(field.get());
      continue;
    }
    matched.insert(row);
    TakeField(*row, *field);
  }
  for (const sOrgField* field : kept) {
    DGProperty* reused = nullptr;
    for (DGProperty* row : rows)
      if (!matched.count(row)) {
        reused = row;
        break;
      }
    if (reused) {
      reused->Label = field->m_wsName;
      TakeField(*reused, *field);
      matched.insert(reused);
      continue;
    }
    auto row = std::make_unique<DGProperty>();
    row->Name = field->m_sNameU;
    row->Label = field->m_wsName;
    TakeField(*row, *field);
    DGProperty* added = row.get();
    rows.AppendProperty(std::move(row));
    matched.insert(added);
    added->SetMaster(this);
    added->BuildDeps();
  }
  if (rows.GetCount() > static_cast<int>(display->GetFields().size()))
    for (int i = rows.GetCount() - 1; i >= 0; --i)
      if (!matched.count(rows.GetAt(i))) rows.DeleteProperty(i);
  rows.ReBuildID();
}

void DGItem::ApplyOrgDisplay(const sOrgFieldDisplay* display, RectF& area, unsigned flags) {
  if (!display) return;
  if (!ShapeKinds::IsOrgChartShape(*this)) {
    ForEachChild(*this, [&](DGItem& child) { child.ApplyOrgDisplay(display, area, flags); });
    return;
  }
  const int n = display->GetDisNum();
  for (DGProperty* row : GetPropertySheet()) row->TextID = -1;
  const int t = m_textSheet.GetCount();
  FitTextCount(*this, n);
  for (const auto& field : display->GetFields()) {
    if (!field->IsType(sOrgField::kShown)) continue;
    DGProperty* row = GetPropertySheet().GetByLabel(field->m_wsName);
    DGText* block = m_textSheet.GetAt(field->m_nTextID - 1);
    if (row && block) ShowField(*block, *row, *field);
  }

  std::vector<FValue*> changed;
  if (DGVariant* stacking = GetUserSheet().GetByName("TH", true)) {
    changed.push_back(&stacking->Value);
    if (n != t) {
      stacking->Value.SetFormulaForce(StackingFormula(m_textSheet));
      stacking->Value.RebuildDependents();
    }
  }
  bool resized = false;
  if (flags & (kApplyWidth | kApplyHeight)) {
    const float w = GetWidth();
    const float h = GetHeight();
    if (std::fabs(w - display->m_fWidth) > kSizeTolerance || std::fabs(h - display->m_fHeight) > kSizeTolerance) {
      Unite(area, GetOutline());
      ScaleToSize(flags & kApplyWidth ? display->m_fWidth : w, flags & kApplyHeight ? display->m_fHeight : h, 0);
      changed.push_back(&m_width);
      changed.push_back(&m_height);
      resized = true;
    }
  }
  if (DGVariant* photo = GetUserSheet().GetByName("Photo", true);
      photo && photo->Value.ResultBool() != display->m_bShowPhoto) {
    if (!photo->Value.IsGuard()) {
      photo->Value.ClearFormulaForce();
      photo->Value.SetResultBoolForce(display->m_bShowPhoto);
    }
    changed.push_back(&photo->Value);
  }
  if (!resized || (flags & kNoMessages)) {
    DGOpeAssist::UpdateFormulaValueHS(this, changed, false, true);
    if (resized) UpdateOutline(true);
    Unite(area, GetOutline());
  } else {
    Unite(area, DGOpeAssist::UpdateFormulaValue(this, changed, eMsgSize, true));
  }
}
