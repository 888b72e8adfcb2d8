#include "model/library/LibShapeUtil.h"

#include <memory>
#include <string>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"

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

}  // namespace

namespace LibShapeUtil {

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
