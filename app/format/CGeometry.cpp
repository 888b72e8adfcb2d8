/*
 * Shows the item's centre, angle and size as editable text and turns the text back into one
 * placement when it is applied. While the user types, only the fields influence each other: a size
 * updates its percentage and, under the lock, the other side. The item itself changes in
 * ApplyGeometry, which reads each field, falls back to the present value where a text is unusable,
 * and then shows the result. The dialog keeps a reference to the item, which must outlive it.
 */
#include "app/format/CGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/format/FormatPageValues.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/ShapeGeometryEdit.h"

namespace {

// The dialog's controls.
constexpr int kXEdit = 4152;
constexpr int kYEdit = 4153;
constexpr int kAngleEdit = 4154;
constexpr int kWidthEdit = 4160;
constexpr int kHeightEdit = 4161;
constexpr int kWidthPercentEdit = 4162;
constexpr int kHeightPercentEdit = 4163;
constexpr int kLockCheck = 4164;
constexpr int kApplyButton = 4165;
// Runs parallel to kEditNames: BuildLayout pairs field and label by index, so both arrays must
// keep the same order and length.
constexpr int kEdits[] = {kXEdit, kYEdit, kAngleEdit, kWidthEdit, kHeightEdit, kWidthPercentEdit, kHeightPercentEdit};
constexpr unsigned kEditNames[] = {TextIds::Format::kHorizontalPosition,
                                   TextIds::Format::kVerticalPosition,
                                   TextIds::Format::kAngle,
                                   TextIds::Format::kWidth,
                                   TextIds::Format::kHeight,
                                   TextIds::Format::kWidthPercent,
                                   TextIds::Format::kHeightPercent};
// No length goes beyond twice the paper's larger side.
constexpr float kPaperSides = 2;

// A side of 30 that opened at 40 gives "75.0 %".
std::wstring PercentOf(float side, float opening) {
  wchar_t text[32];
  std::swprintf(text, std::size(text), L"%0.1f %%", static_cast<double>(side / opening * 100));
  return text;
}

// The number a percentage text begins with: digits and points only.
double LeadingRun(const std::wstring& text) {
  // "150.0 %" is cut at the space and leaves "150.0". A text that begins with a minus or a letter
  // leaves an empty run.
  return FormatPageValues::LeadingNumber(text.substr(0, text.find_first_not_of(L"0123456789.")));
}

}  // namespace

CGeometry::CGeometry(wxWindow* parent, DGItem& item)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Format::kSizeAndPositionTitle)),
      m_item(item),
      m_format(item.GetPage() ? ShapeLengthFormat::Of(*item.GetPage()) : ShapeLengthFormat{}),
      m_openWidth(ShapeGeometry::MeasuredItem(item).GetWidth()),
      m_openHeight(ShapeGeometry::MeasuredItem(item).GetHeight()),
      m_lock(new wxCheckBox(this, kLockCheck, LoadResString(TextIds::Format::kKeepProportions))),
      m_apply(new wxButton(this, kApplyButton, LoadResString(TextIds::Format::kApply))) {
  // The fields must exist before BuildLayout and ShowValues, which look them up by id. The dialog
  // owns them as its children, so no pointers are kept.
  for (const int id : kEdits) new wxTextCtrl(this, id);
  BuildLayout();
  ShowValues();
  // The opening size is the reference for percentages, so both start at "100.0 %".
  GetEdit(kWidthPercentEdit)->ChangeValue(PercentOf(1, 1));
  GetEdit(kHeightPercentEdit)->ChangeValue(PercentOf(1, 1));
  m_lock->SetValue(true);
  m_apply->Disable();
  for (const int id : {kXEdit, kYEdit, kAngleEdit})
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { SetModified(); }, id);
  for (const int id : {kWidthEdit, kHeightEdit, kWidthPercentEdit, kHeightPercentEdit})
    Bind(
        wxEVT_TEXT, [this, id](wxCommandEvent&) { OnSizeTyped(id); }, id);
  // Switching the lock moves no size by itself; it takes effect at the next size typed.
  m_lock->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetModified(); });
  m_apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyGeometry(); });
  Bind(wxEVT_BUTTON, &CGeometry::OnOK, this, wxID_OK);
}

// The cast is unchecked, so the id must be one of kEdits.
wxTextCtrl* CGeometry::GetEdit(int id) const { return static_cast<wxTextCtrl*>(FindWindow(id)); }

void CGeometry::BuildLayout() {
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  for (size_t i = 0; i < std::size(kEdits); ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(kEditNames[i])), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(GetEdit(kEdits[i]), 1, wxEXPAND);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 8);
  column->Add(m_lock, 0, wxALL, 8);
  auto* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
  buttons->Add(m_apply, 0, wxLEFT, 8);
  column->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
}

// The dialog's own writes go through ChangeValue, which tells no handler.
void CGeometry::ShowValues() {
  // The values come from the measured item, which need not be m_item itself; ApplyGeometry takes
  // its fallback values from the same place.
  DGItem& measured = ShapeGeometry::MeasuredItem(m_item);
  const Gdiplus::PointF centre = measured.GetCenterPt();
  GetEdit(kXEdit)->ChangeValue(m_format.Show(centre.X));
  GetEdit(kYEdit)->ChangeValue(m_format.Show(centre.Y));
  wchar_t angle[32];
  std::swprintf(angle, std::size(angle), L"%g ", static_cast<double>(measured.GetGlobalAngle()));
  GetEdit(kAngleEdit)->ChangeValue(angle + LoadResString(TextIds::Shell::kDegrees));
  GetEdit(kWidthEdit)->ChangeValue(m_format.Show(measured.GetWidth()));
  GetEdit(kHeightEdit)->ChangeValue(m_format.Show(measured.GetHeight()));
}

void CGeometry::SetModified() {
  m_modified = true;
  m_apply->Enable();
}

// Example with the lock on and an opening size of 40 by 20: typing width 60 shows 150.0 % for it,
// then height 60 * 20 / 40 = 30, also 150.0 %. Typing 50 as the width percentage gives width 20
// and height 10.
void CGeometry::OnSizeTyped(int id) {
  const bool widthTyped = id == kWidthEdit || id == kWidthPercentEdit;
  // m_openWidth and m_openHeight are set once in the constructor, so percentages still refer to
  // the opening size after an Apply.
  const float opening = widthTyped ? m_openWidth : m_openHeight;
  const float otherOpening = widthTyped ? m_openHeight : m_openWidth;
  float side = 0;
  if (id == kWidthPercentEdit || id == kHeightPercentEdit) {
    side = static_cast<float>(opening * LeadingRun(GetEdit(id)->GetValue().ToStdWstring()) / 100);
    GetEdit(widthTyped ? kWidthEdit : kHeightEdit)->ChangeValue(m_format.Show(side));
  } else {
    const std::optional<double> typed = m_format.Read(GetEdit(id)->GetValue().ToStdWstring());
    // A text that is no length yet, as in the middle of typing, counts as 0 here; putting the old
    // value back is left to ReadLength when the dialog is applied.
    side = typed ? static_cast<float>(*typed) : 0;
    GetEdit(widthTyped ? kWidthPercentEdit : kHeightPercentEdit)->ChangeValue(PercentOf(side, opening));
  }
  // An opening side of 0 has no proportion to keep, and the division below needs a divisor above
  // 0.
  if (m_lock->GetValue() && opening > 0) {
    const float other = side * otherOpening / opening;
    GetEdit(widthTyped ? kHeightEdit : kWidthEdit)->ChangeValue(m_format.Show(other));
    GetEdit(widthTyped ? kHeightPercentEdit : kWidthPercentEdit)->ChangeValue(PercentOf(other, otherOpening));
  }
  SetModified();
}

// A paper of 210 by 297 allows lengths up to 594. Without a page the limit would be 0, but
// ApplyGeometry has returned before it could be used.
float CGeometry::PaperLimit() const {
  const DGPage* page = m_item.GetPage();
  const Gdiplus::SizeF paper = page ? page->GetPagePaperSize() : Gdiplus::SizeF();
  return kPaperSides * std::max(paper.Width, paper.Height);
}

float CGeometry::ReadLength(int id, float previous, bool side) {
  wxTextCtrl* edit = GetEdit(id);
  const std::optional<double> typed = m_format.Read(edit->GetValue().ToStdWstring());
  // A side must be greater than 0, while a centre coordinate may be 0 or negative. Writing the
  // test as a negated comparison also refuses a value that is not a number.
  if (!typed || (side && !(*typed > 0))) {
    edit->ChangeValue(m_format.Show(previous));
    return previous;
  }
  const float limit = PaperLimit();
  // Too large a number is cut to the limit rather than refused: with a limit of 594, 1000 becomes
  // 594 and a coordinate of -1000 becomes -594.
  return static_cast<float>(std::clamp(*typed, static_cast<double>(-limit), static_cast<double>(limit)));
}

bool CGeometry::ApplyGeometry() {
  DGPage* page = m_item.GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGView* view = document ? document->GetDGView() : nullptr;
  // Nothing is read or changed unless page, document and view are all there.
  if (!view) return false;
  DGItem& measured = ShapeGeometry::MeasuredItem(m_item);
  const Gdiplus::PointF centre = measured.GetCenterPt();
  ShapeGeometry::Placement placement;
  placement.width = ReadLength(kWidthEdit, measured.GetWidth(), true);
  placement.height = ReadLength(kHeightEdit, measured.GetHeight(), true);
  placement.centre = {ReadLength(kXEdit, centre.X, false), ReadLength(kYEdit, centre.Y, false)};
  const std::wstring angle = GetEdit(kAngleEdit)->GetValue().ToStdWstring();
  // An angle text without a number keeps the present angle.
  placement.angle = FormatPageValues::HoldsNumber(angle) ? static_cast<float>(FormatPageValues::LeadingNumber(angle))
                                                         : measured.GetGlobalAngle();
  const std::optional<Gdiplus::RectF> dirty = ShapeGeometry::ApplyPlacement(m_item, placement);
  // Without a result the dialog stays marked as modified and Apply stays enabled.
  if (!dirty) return false;
  if (DGTool* tool = view->GetToolSet() ? view->GetToolSet()->GetActiveTool() : nullptr)
    tool->UpdateOperatingCpts(false);
  view->ViewInvalidateShapes(*dirty, true, true, false);
  // The fields are read back from the item, so a length that was cut to the limit shows the value
  // now in force.
  ShowValues();
  m_modified = false;
  m_apply->Disable();
  return true;
}

void CGeometry::OnOK(wxCommandEvent&) {
  // After an Apply with nothing typed since, m_modified is false and OK closes without applying
  // again.
  if (m_modified) ApplyGeometry();
  EndModal(wxID_OK);
}
