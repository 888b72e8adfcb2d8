#include "model/tools/ShapeDataEdit.h"

#include <algorithm>
#include <cwctype>

#include "model/core/DGItem.h"
#include "model/core/DGMessageType.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/render/format/ColorUtil.h"
#include "model/tools/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "platform/core/Utf.h"

using Gdiplus::Color;
using Gdiplus::RectF;

namespace {

// Shape-data edits have a message of their own so that formulas reading
// the field can tell them from geometry changes.
constexpr auto kShapeDataMessage = static_cast<DGMessage_Type>(42);
// The backup kind that keeps the item's cells.
constexpr int kBackupCells = 2;
// The document setting bit that shows lengths at the page's drawing scale.
constexpr int kScaledLengths = 0x4;

// How the page shows lengths and which unit a bare typed number is in.
struct LengthFormat {
  std::wstring code;
  std::string parseUnit;
};

LengthFormat LengthFormatOf(const DGPage& page) {
  const int unit = page.GetPageUnit();
  if (unit == DGUnit_YD || unit == DGUnit_FT || unit == DGUnit_IN)
    return {Platform::Utf8ToWide(DataFormat::s_strFpInche), "in"};
  const std::string name = page.GetPageUnitStr();
  return {Platform::Utf8ToWide(page.GetHpPrecision() + " \"" + name + "\""), name};
}

float ShownScale(const DGPage& page) {
  const DGDocument* document = page.GetDocument();
  const bool scaled = document && (document->GetDocConfig().SolMask & kScaledLengths);
  return scaled ? page.GetHpScale() : 1.0f;
}

Data_Value_Type TypeOf(const DGProperty& field) { return static_cast<Data_Value_Type>(field.Type); }

ShapeDataRowKind KindOf(Data_Value_Type type) {
  switch (type) {
    case Data_Value_Type::Date:
      return ShapeDataRowKind::kDate;
    case Data_Value_Type::Boolean:
      return ShapeDataRowKind::kBoolean;
    case Data_Value_Type::FixedList:
      return ShapeDataRowKind::kChoice;
    case Data_Value_Type::VariableList:
      return ShapeDataRowKind::kOpenChoice;
    case Data_Value_Type::Color:
      return ShapeDataRowKind::kColour;
    default:
      return ShapeDataRowKind::kText;
  }
}

std::wstring NumberText(DGProperty& field, const DGPage& page) {
  const double shown = field.Value.ResultDouble() * ShownScale(page);
  return DataFormat::NumberToString(shown, LengthFormatOf(page).code, Data_Value_Type::Number);
}

// False for a colour field whose value does not read as a colour.
bool FillRow(DGProperty& field, const DGPage& page, ShapeDataRow& row) {
  switch (row.kind) {
    case ShapeDataRowKind::kDate:
      row.date = field.Value.ResultDouble();
      return true;
    case ShapeDataRowKind::kBoolean:
      row.checked = field.Value.ResultBool();
      return true;
    case ShapeDataRowKind::kColour:
      row.text = field.Value.ResultString();
      return ColorUtil::ParseRGB4(field.Value.ResultStringU8(), row.colour);
    case ShapeDataRowKind::kChoice:
    case ShapeDataRowKind::kOpenChoice:
      row.text = field.Value.ResultString();
      field.GetFormatValueList(row.choices);
      return true;
    case ShapeDataRowKind::kText:
      row.text = TypeOf(field) == Data_Value_Type::Number ? NumberText(field, page) : field.GetValueString(true);
      return true;
  }
  return false;
}

// A number of any kind needs at least one digit; without one the readers
// would take the text for zero.
bool HasDigit(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) { return std::iswdigit(c) != 0; });
}

// The length is stored at the scale it is shown at, so that the row shows
// the typed length again.
bool ApplyNumberText(DGProperty& field, const DGPage& page, std::wstring& text) {
  const float scale = ShownScale(page);
  if (!HasDigit(text) || !(scale > 0)) return false;
  const LengthFormat format = LengthFormatOf(page);
  const double value = DataFormat::NumberFromString2(text, format.parseUnit);
  field.Value.SetResultDouble(value / scale);
  text = DataFormat::NumberToString(value, format.code, Data_Value_Type::Number);
  return true;
}

// Whether the field takes the text; the text is left as the row then shows
// it.
bool ApplyFieldText(DGProperty& field, const DGPage& page, std::wstring& text) {
  if (text == field.GetValueString(true)) return true;
  const Data_Value_Type type = TypeOf(field);
  switch (type) {
    case Data_Value_Type::String:
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList: {
      std::wstring taken;
      if (!DataFormat::StringFromString(text, field.Format.ResultString(), type, taken)) return false;
      field.Value.SetResultString(taken);
      return true;
    }
    case Data_Value_Type::Color:
      field.Value.SetResultString(text);
      return true;
    case Data_Value_Type::Number:
      return ApplyNumberText(field, page, text);
    default: {
      double value = 0;
      if (!HasDigit(text) || !DataFormat::NumberFromString(text, field.Format.ResultStringU8(), type, value))
        return false;
      field.Value.SetResultDouble(value);
      return true;
    }
  }
}

// One undo step around the change of the labelled field; the change answers
// whether it took.
template <class Change>
std::optional<RectF> Commit(DGItem& item, const std::wstring& label, Change change) {
  DGPage* page = item.GetPage();
  DGProperty* field = page ? item.GetPropertySheet().GetByLabel(label) : nullptr;
  if (!field) return std::nullopt;
  DGOpeAssist::PreUndoAction(page, kShapeDataMessage);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, kBackupCells);
  if (!change(*field, *page)) {
    DGOpeAssist::ClearUndoAction();
    return std::nullopt;
  }
  const RectF dirty = DGOpeAssist::UpdateFormulaValue(&item, field->Value, kShapeDataMessage, false);
  DGOpeAssist::AddUndoAction();
  item.NotifyProText(-1, true);
  page->ExtendPageBreaks();
  return dirty;
}

}  // namespace

namespace ShapeData {

std::vector<ShapeDataRow> RowsOf(DGItem& item) {
  std::vector<ShapeDataRow> rows;
  const DGPage* page = item.GetPage();
  if (!page) return rows;
  for (DGProperty* field : item.GetPropertySheet()) {
    ShapeDataRow row;
    row.label = field->Label;
    row.prompt = field->Prompt;
    row.kind = KindOf(TypeOf(*field));
    if (FillRow(*field, *page, row)) rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<RectF> ApplyText(DGItem& item, const std::wstring& label, std::wstring& text) {
  return Commit(item, label, [&](DGProperty& field, const DGPage& page) {
    const Data_Value_Type type = TypeOf(field);
    return type != Data_Value_Type::Date && type != Data_Value_Type::Boolean && ApplyFieldText(field, page, text);
  });
}

std::optional<RectF> ApplyBoolean(DGItem& item, const std::wstring& label, bool checked) {
  return Commit(item, label, [&](DGProperty& field, const DGPage&) {
    if (TypeOf(field) != Data_Value_Type::Boolean) return false;
    field.Value.SetResultBool(checked);
    return true;
  });
}

std::optional<RectF> ApplyDate(DGItem& item, const std::wstring& label, double date) {
  return Commit(item, label, [&](DGProperty& field, const DGPage&) {
    if (TypeOf(field) != Data_Value_Type::Date) return false;
    field.Value.SetResultDoubleForce(date);
    return true;
  });
}

std::optional<RectF> ApplyColour(DGItem& item, const std::wstring& label, Color colour) {
  std::wstring text =
      Platform::Utf8ToWide(ColorUtil::RGBToString4(Color(255, colour.GetR(), colour.GetG(), colour.GetB())));
  return Commit(item, label, [&](DGProperty& field, const DGPage& page) {
    return TypeOf(field) == Data_Value_Type::Color && ApplyFieldText(field, page, text);
  });
}

}  // namespace ShapeData
