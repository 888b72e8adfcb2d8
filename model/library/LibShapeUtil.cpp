#include "model/library/LibShapeUtil.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/tools/DGOpeAssist.h"

namespace {

constexpr const char* kControlPrefix = "TextPos";
// How a drag of the handle writes back: X not at all, Y as an offset.
constexpr float kFixedX = 0;
constexpr float kOffsetY = 4;
// The text's first size, before its formulas size it.
constexpr float kTextWidth = 100;
constexpr float kTextHeight = 20;
// The text flag that marks a text following a control handle.
constexpr unsigned kFollowsControl = 0x2;

DGControl& AppendTextHandle(DGItem& item) {
  auto row = std::make_unique<DGControl>();
  row->Name = kControlPrefix + std::to_string(item.GetControlSheet().GetCount() + 1);
  row->Position.X.SetFormula("Width*0.5");
  row->Position.Y.SetFormula("Height+12");
  row->XBehaviour.SetResultFloat(kFixedX);
  row->YBehaviour.SetResultFloat(kOffsetY);
  DGControl* control = item.GetControlSheet().AppendControl(std::move(row));
  control->SetMaster(&item);
  control->BuildDeps();
  control->EvaluateFormula();
  return *control;
}

int NextTextNumber(DGItem& item) {
  const DGTextSheet& texts = item.GetTextSheet();
  return texts.GetCount() == 0 ? 1 : texts.GetAt(texts.GetCount() - 1)->GetTextID() + 1;
}

// The dimension texts' grey.
constexpr Gdiplus::ARGB kDimensionColor = 0xFF595959;

// A user row whose formula has the item write its floor size into the text
// of the number whenever the size, the page's scale or its unit changes.
DGVariant& AddFloorSizeRow(DGItem& item, int textNumber, const char* size) {
  DGVariant* row = item.GetUserSheet().AutoAddVariant();
  row->SetMaster(&item);
  row->Value.SetFormula("FLOORSIZE(" + std::to_string(textNumber) + ");@" + size + ";@Page.HpScale;@Page.Unit");
  row->Value.BuildDependents();
  return *row;
}

// The size as a whole number, halves away from zero.
std::wstring Rounded(float size) { return std::to_wstring(std::llround(size)); }

// A dimension text of the item, numbered n, that reads the size row: the
// width text stays upright above the shape's top edge, the height text
// upright beside its right edge.
DGText* AttachDimensionText(DGItem& item, int n, const std::string& sizeRow, bool width) {
  auto text = std::make_unique<DGText>(&item);
  text->DefaultInit(n, 1, 1, 0.5f, 0.5f, 0);
  const std::string reference = "Text." + text->GetTextName();
  text->GetDGWidth().SetFormula("TEXTWIDTH(" + reference + ");@Var." + sizeRow);
  text->GetDGHeight().SetFormula("TEXTHEIGHT(" + reference + ")");
  if (width) {
    text->GetDGAngle().SetFormula("IFV(Angle>=-90&&Angle<90,0,180)");
    text->GetDGLocalPin().Y.SetFormula("IFV(Angle>=-90&&Angle<90," + reference + ".Height,-2)");
  } else {
    text->GetDGAngle().SetFormula("IFV(Angle>=0&&Angle<180,-90,90)");
    text->GetDGLocalPin().Y.SetFormula("IFV(Angle >= 0 && Angle<180, -2, " + reference + ".Height)");
    text->GetDGParentPin().X.SetFormula("Width*1");
  }
  text->GetDGParentPin().Y.SetResultFloat(0);
  text->SetTextMode(DGText::kModeExtend | (width ? DGText::kModeFollowWidth : DGText::kModeFollowHeight));
  return DGText::AttachToItem(std::move(text), &item);
}

void ShowDimension(DGText& text, float size) {
  text.CreateTextFromPlainText(Rounded(size));
  TextFormat format;
  format.Reset();
  format.m_color = DGColor(Gdiplus::Color(kDimensionColor));
  text.SetTextFormat(format, TextFormat::kChangeColor);
}

// The size cell takes its whole number unless a guard holds it; another
// formula stays.
void RoundSize(FFloat& cell) {
  if (!cell.IsGuard()) cell = static_cast<float>(std::llround(cell.ResultFloat()));
}

}  // namespace

namespace LibShapeUtil {

void AddFloorPlanDimen(DGItem* item) {
  const int n = item->GetTextSheet().GetCount() + 1;
  const std::string widthRow = AddFloorSizeRow(*item, n, "Width").Name;
  const std::string heightRow = AddFloorSizeRow(*item, n + 1, "Height").Name;
  item->GetEventDrop().SetFormula("FLOORSIZE(" + std::to_string(n) + ")+FLOORSIZE(" + std::to_string(n + 1) + ")");
  if (DGText* text = AttachDimensionText(*item, n, widthRow, true)) ShowDimension(*text, item->GetWidth());
  if (DGText* text = AttachDimensionText(*item, n + 1, heightRow, false)) ShowDimension(*text, item->GetHeight());
  RoundSize(item->GetDGWidth());
  RoundSize(item->GetDGHeight());
  std::vector<FValue*> sizes{&item->GetDGWidth(), &item->GetDGHeight()};
  DGOpeAssist::UpdateFormulaValueHS(item, sizes, true, true);
}

void AddCtrlText(DGItem* item) {
  DGControl& control = AppendTextHandle(*item);
  const std::string reference = "Controls." + control.Name;
  auto text = std::make_unique<DGText>(item);
  text->DefaultInit(NextTextNumber(*item), 1, 1, 0.5f, 0.5f, 0);
  text->GetDGWidth().SetResultFloat(kTextWidth);
  text->GetDGHeight().SetResultFloat(kTextHeight);
  text->GetDGParentPin().X.SetFormula("GUARD(" + reference + ".X)");
  text->GetDGParentPin().Y.SetFormula("GUARD(" + reference + ".Y)");
  DGText* attached = DGText::AttachToItem(std::move(text), item);
  if (!attached) return;
  attached->AddTextFlag(kFollowsControl);
  control.Disabled.SetFormula("IFV(ISEMPTY(Text." + attached->GetTextName() + "),TRUE,FALSE)");
  control.BuildDeps();
  control.EvaluateFormula();
}

}  // namespace LibShapeUtil
