#pragma once
// The shape data of an item as rows of a property list, and the edits of
// those rows. Each accepted edit is one undo step of the item's page; a
// refused one leaves the item and the undo list as they were.
#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
struct DGProperty;

// How a row shows and edits its field.
enum class ShapeDataRowKind {
  kText,        // free text; lengths, durations, currencies and the like too
  kChoice,      // one of the choices, nothing else
  kOpenChoice,  // one of the choices or any typed text
  kDate,
  kBoolean,
  kColour,
};

struct ShapeDataRow {
  std::wstring label;
  std::wstring prompt;
  ShapeDataRowKind kind = ShapeDataRowKind::kText;
  // What text, choice and colour rows show.
  std::wstring text;
  std::vector<std::wstring> choices;
  bool checked = false;
  double date = 0;  // days since 1899-12-30
  Gdiplus::Color colour;
};

namespace ShapeData {

// One row per field of the item, in the item's order. A colour field whose
// value does not read as a colour gets no row.
std::vector<ShapeDataRow> RowsOf(DGItem& item);

// Each applies the edit of the row labelled so to the item's field of that
// label and answers the area to repaint; nothing for a refused edit or a
// label that names no field. Texts (of text, choice and colour rows) come
// back as the row shows them afterwards.
std::optional<Gdiplus::RectF> ApplyText(DGItem& item, const std::wstring& label, std::wstring& text);
std::optional<Gdiplus::RectF> ApplyBoolean(DGItem& item, const std::wstring& label, bool checked);
std::optional<Gdiplus::RectF> ApplyDate(DGItem& item, const std::wstring& label, double date);
std::optional<Gdiplus::RectF> ApplyColour(DGItem& item, const std::wstring& label, Gdiplus::Color colour);

// What every editor of the item's shape data does with the rows it edited:
// the item takes them (matched by name, as DGOpeAssist::EditProperty
// matches them) and every text showing a field follows. One undo step
// unless noUndo (the change then belongs to a step already pending, or to
// none). Answers the area to repaint: the painted outline and what the
// change moved.
Gdiplus::RectF ApplyRows(DGItem& item, const std::vector<DGProperty>& rows, bool noUndo);

// Whether an operation's step is pending, as while an action row runs the
// data form; the form's change then joins it.
bool StepPending();

// After the user edited the item's text block with the ID: the field shown
// in it takes the text, and whatever depends on the field follows, with no
// step of its own. Answers the area that changed; empty when no field is
// shown in the block or nothing moved.
Gdiplus::RectF FollowEditedText(DGItem& item, int textID);

}  // namespace ShapeData
