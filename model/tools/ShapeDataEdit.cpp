/*
 * Lists an item's shape-data fields as rows and writes edited rows back. RowsOf maps a field's
 * type to a row kind and fills the members that kind uses. The single-field edits pass through
 * Commit, which finds the field by its label, backs up the item, lets a callback check the type
 * and set the value, and then updates the formulas and texts that depend on it. ApplyRows and
 * FollowEditedText go to DGOpeAssist directly instead, for whole sets of rows and for text edited
 * on the drawing.
 */
#include "model/tools/ShapeDataEdit.h"

#include "model/core/DGItem.h"
#include "model/core/DGMessageType.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/render/format/ColorUtil.h"
#include "model/tools/ShapeLengthFormat.h"
#include "model/tools/operation/DGOpeAssist.h"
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

Data_Value_Type TypeOf(const DGProperty& field) { return static_cast<Data_Value_Type>(field.Type); }

// Types without a case of their own, numbers and plain strings among them, become text rows;
// FillRow and ApplyFieldText look at the type again to tell these apart.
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
  return ShapeLengthFormat::Of(page).Show(field.Value.ResultDouble());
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
      // The text is set even when the parse fails, but the false answer makes RowsOf drop the row.
      return ColorUtil::ParseRGB4(field.Value.ResultStringU8(), row.colour);
    case ShapeDataRowKind::kChoice:
    case ShapeDataRowKind::kOpenChoice:
      row.text = field.Value.ResultString();
      field.GetFormatValueList(row.choices);
      return true;
    case ShapeDataRowKind::kText:
      // Numbers are shown as lengths in the page's format, the same one ApplyNumberText reads them
      // with; the other types use the field's own formatted string.
      row.text = TypeOf(field) == Data_Value_Type::Number ? NumberText(field, page) : field.GetValueString(true);
      return true;
  }
  // Reached just for a kind outside the enumeration, as the cases above all return.
  return false;
}

// The length is stored at the scale it is shown at, so that the row shows
// the typed length again.
bool ApplyNumberText(DGProperty& field, const DGPage& page, std::wstring& text) {
  const ShapeLengthFormat format = ShapeLengthFormat::Of(page);
  const std::optional<double> length = format.Read(text);
  if (!length) return false;
  field.Value.SetResultDouble(*length);
  // The typed text is replaced by the formatted length, so the caller's row matches what RowsOf
  // would show. Text that cannot be read leaves both field and text as they were.
  text = format.Show(*length);
  return true;
}

// Whether the field takes the text; the text is left as the row then shows
// it.
bool ApplyFieldText(DGProperty& field, const DGPage& page, std::wstring& text) {
  // Text equal to the field's formatted value is accepted without being parsed, so digits that the
  // format hides are not lost by reading the shorter text back. The answer is still true, so
  // Commit files a step.
  if (text == field.GetValueString(true)) return true;
  const Data_Value_Type type = TypeOf(field);
  switch (type) {
    case Data_Value_Type::String:
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList: {
      // Converted into a separate string, so that a refusal leaves the field's value alone.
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
      // Text without a digit is refused before the parser is asked, so words alone cannot become a
      // number.
      if (!HoldsDigit(text) || !DataFormat::NumberFromString(text, field.Format.ResultStringU8(), type, value))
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
  // An item on no page and an unknown label both end in a null field, and the return comes before
  // any undo state is touched.
  DGPage* page = item.GetPage();
  DGProperty* field = page ? item.GetPropertySheet().GetByLabel(label) : nullptr;
  if (!field) return std::nullopt;
  DGOpeAssist::PreUndoAction(page, kShapeDataMessage);
  // The backup has to precede the change, since it keeps the cells as they are at this moment.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, kBackupCells);
  if (!change(*field, *page)) {
    // The step was opened before the callback could judge the value, so a refusal has to discard
    // it; otherwise it would stay pending and StepPending would answer true.
    DGOpeAssist::ClearUndoAction();
    return std::nullopt;
  }
  // Passes on the changed value while the step is still pending; AddUndoAction files the step
  // afterwards.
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
    // Date and boolean rows carry their value in date and checked, not in text, so they are
    // refused here and have functions of their own. The test runs inside Commit because the type
    // is known only once the field is found.
    return type != Data_Value_Type::Date && type != Data_Value_Type::Boolean && ApplyFieldText(field, page, text);
  });
}

std::optional<RectF> ApplyBoolean(DGItem& item, const std::wstring& label, bool checked) {
  return Commit(item, label, [&](DGProperty& field, const DGPage&) {
    // A false answer sends Commit down its refusal path, so a label that names another type of
    // field changes nothing.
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
  // Alpha is replaced by 255, so a half-transparent (128, 10, 20, 30) is stored as the opaque
  // (255, 10, 20, 30). The text is a named variable because ApplyFieldText takes it by reference.
  std::wstring text =
      Platform::Utf8ToWide(ColorUtil::RGBToString4(Color(255, colour.GetR(), colour.GetG(), colour.GetB())));
  return Commit(item, label, [&](DGProperty& field, const DGPage& page) {
    return TypeOf(field) == Data_Value_Type::Color && ApplyFieldText(field, page, text);
  });
}

Gdiplus::RectF ApplyRows(DGItem& item, const std::vector<DGProperty>& rows, bool noUndo) {
  Gdiplus::RectF dirty = DGOpeAssist::EditProperty(&item, rows, noUndo);
  item.NotifyProText(-1, true);
  const Gdiplus::RectF outline = item.GetOutline2(DGItem::kOutlinePainted);
  // An empty area is replaced rather than joined, since a union with an empty rectangle at the
  // origin would stretch the result to the origin.
  if (dirty.IsEmptyArea())
    dirty = outline;
  else
    Gdiplus::RectF::Union(dirty, dirty, outline);
  return dirty;
}

// Reads the pointer that Commit adds its backup to; it is set between opening a step and filing or
// clearing it.
bool StepPending() { return DGOpeAssist::s_pUndoAction != nullptr; }

Gdiplus::RectF FollowEditedText(DGItem& item, int textID) {
  // Comes before the cells are gathered, so that the update below works from the text just typed.
  item.NotifyTextPro(textID);
  DGProperty* field = item.GetPropertySheet().GetTextPro(textID);
  if (!field) return {};
  // Hands over the cells that the field lists for itself, where Commit passes its value alone.
  std::vector<FValue*> cells;
  field->AddValueToList(cells);
  return DGOpeAssist::UpdateFormulaValue(&item, cells, eMsgSize, true);
}

}  // namespace ShapeData
