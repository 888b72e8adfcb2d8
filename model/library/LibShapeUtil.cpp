#include "model/library/LibShapeUtil.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/RefPtr.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/render/DGView.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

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

// Shape types of the Misc section.
constexpr int kShapeTypeBackground = 10;
constexpr int kShapeTypeSymbol = 12;
constexpr int kShapeTypeBorder = 13;
// Misc bits of a border or background: it ignores the page's extent
// (0x40) and is one of the page's own shapes (0x4000).
constexpr unsigned kPageShapeMisc = 0x4040;
using Lock = DGProtectionSheetU;

// The group casts no shadow of its own; a symbol is also picked whole.
void GroupWithoutShadow(DGItem& item, bool pickedWhole) {
  DGGroup* group = item.ObjToGroup();
  if (!group) return;
  group->GetGroupSheet().GroupShadow = false;
  if (pickedWhole) group->GetGroupSheet().SelectMode = 0;
}

void MarkPageShape(DGItem& item, int shapeType) {
  item.GetMiscSheet().SetShapeType(shapeType);
  item.GetMiscSheet().AddMiscFlag(kPageShapeMisc);
  item.SetLockFlag(item.GetLockFlag() | Lock::kLockConnector);
}

void SetPageShapePros(DGItem& item, bool border) {
  MarkPageShape(item, border ? kShapeTypeBorder : kShapeTypeBackground);
  if (border) {
    GroupWithoutShadow(item, false);
    ForEachChildItem(item, [](DGItem& child) {
      child.GetMiscSheet().AddMiscFlag(kPageShapeMisc);
      child.SetLockFlag(child.GetLockFlag() | Lock::kLockConnector);
      GroupWithoutShadow(child, false);
    });
    DGAction* reset = item.GetActionSheet().AutoAddAction();
    reset->SetMaster(&item);
    reset->Action.SetFormula("SETEXP(\"Width\",\"Page.Width\")+SETEXP(\"Height\",\"Page.Height\")");
    reset->Menu.SetResultStringU8("Reset Size");
    reset->BuildDeps();
  }
  // Covers the page from its top-left corner.
  std::vector<FValue*> cells{&item.GetDGWidth(), &item.GetDGHeight(), &item.GetDGParentPin().X,
                             &item.GetDGParentPin().Y};
  const char* formulas[] = {"Page.Width", "Page.Height", "GUARD(Width*0.5)", "GUARD(Height*0.5)"};
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetFormula(formulas[i]);
  // The fill and line of the shape and its children follow the theme's
  // tints: solid and hatch paints by tint, gradients as one-colour ones.
  item.SetDependTint(true, true);
  for (FValue* cell : cells) {
    cell->ClearPrecedents();
    cell->BuildDependents();
  }
  DGOpeAssist::UpdateFormulaValueHS(&item, cells, false, true);
}

// The item texts of the current mind map's shapes, by the older levels.
struct MindMapLevel {
  int oldType;
  const char* shape;
};
constexpr MindMapLevel kMindMapLevels[] = {{15, "Main Idea"}, {16, "Main Topic"}, {17, "Sub Topic"}};
constexpr const char* kMindMapLibrary = "Mind Map\\Mind Shapes";
constexpr int kFirstMindMapTheme = 1;

void ReplaceOldLevel(DGView& view, DGToolSet& tools, DGPage& page, const MindMapLevel& level) {
  DGLayer* layer = page.GetActiveLayer();
  if (!layer) return;
  std::vector<DGItem*> old;
  ForEachChildItem(*layer, [&old, &level](DGItem& item) {
    if (item.GetMiscSheet().GetShapeType() == level.oldType) old.push_back(&item);
  });
  if (old.empty()) return;
  std::string extra;
  // Held across the replacement; the page holds what it keeps.
  const RefPtr<DGItem> replacement(LibraryShapePlacement::Build(
      page, LibraryShapePlacement::ShapeText(view, kMindMapLibrary, level.shape, extra), extra));
  if (!replacement) return;
  tools.ReplaceShape(old, replacement.get());
  DGPage::s_vecConnects.clear();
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

void AddSymbolPros(DGItem* item) {
  item->GetMiscSheet().SetShapeType(kShapeTypeSymbol);
  item->SetLockFlag(item->GetLockFlag() | Lock::kLockCalcWH);
  GroupWithoutShadow(*item, true);
  auto point = std::make_unique<DGCPoint>();
  point->Type = 1;
  point->Position.X.SetFormula("Width*0.5");
  point->Position.Y.SetFormula("Height*0.5");
  DGCPoint* centre = item->GetCPointsSheet().AppendCPoint(std::move(point));
  centre->SetMaster(item);
  // The values until the formulas run; a guarded cell keeps its own.
  centre->Position.X = item->GetWidth() * 0.5f;
  centre->Position.Y = item->GetHeight() * 0.5f;
  centre->BuildDeps();
}

void SetBorderPros(DGItem* item) { SetPageShapePros(*item, true); }

void SetAsBackground(DGItem* item) { SetPageShapePros(*item, false); }

void ConvertToNewMindmap(DGDocument* document, DGView* view) {
  DGToolSet* tools = view ? view->GetToolSet() : nullptr;
  if (!document || !tools) return;
  for (DGPage* page : document->GetPages()) {
    for (const MindMapLevel& level : kMindMapLevels) ReplaceOldLevel(*view, *tools, *page, level);
    page->SetMMTheme(kFirstMindMapTheme);
  }
}

}  // namespace LibShapeUtil
