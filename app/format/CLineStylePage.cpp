/*
 * Lets the user set the line's width, dash, cap, join and arrows, and applies each choice as it is
 * made. The constructor fills the lists so that an entry's index can be stored directly as the
 * dash, cap, join or arrow number; widths and arrow sizes go through value tables, with an entry
 * that opens a dialog for a custom value. Each handler writes into the working line from Line()
 * first and then calls ApplyLineStyle with the code of the part that changed. OnSetActive goes the
 * other way and shows the working line in the lists.
 */
#include "app/format/CLineStylePage.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "app/format/CLineStyleCombos.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageApply.h"
#include "app/format/FormatPageValues.h"
#include "app/format/LineValueDialogs.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace Ids = FormatControlIds;
namespace Texts = TextIds::Format;
using FormatPageValues::kArrowSizes;
using FormatPageValues::kLineWidths;

// Change codes of the line's parts.
constexpr unsigned kWeightCode = 101;
constexpr unsigned kDashCode = 102;
constexpr unsigned kCapCode = 103;
constexpr unsigned kRoundingCode = 104;
constexpr unsigned kBeginSizeCode = 105;
constexpr unsigned kBeginArrowCode = 106;
constexpr unsigned kEndSizeCode = 107;
constexpr unsigned kEndArrowCode = 108;
// These counts are also the limits of the stored numbers: the dash list offers 0 to 23 and the
// arrow lists 0 to 49.
constexpr int kDashEntries = 24;
constexpr int kArrowEntries = 50;
constexpr int kCapEntries = 4;
constexpr int kSizeEntries = 8;
// The rounding list names its joins in this order.
constexpr unsigned kRoundingNames[] = {Texts::kMiterJoin, Texts::kBevelJoin, Texts::kRoundJoin};
// The width list's samples are drawn in pixels of the screen.
constexpr float kPixelsPerPoint = 96.0f / 72.0f;
// The width list's entry that opens the custom width dialog.
constexpr int kCustomWidthCode = -1;
// A marker's field that Marker::Set leaves as it is.
constexpr int kKeep = -1;

// Pads to two digits, so 7 becomes "07" and 12 stays "12".
std::wstring TwoDigits(int value) { return (value < 10 ? L"0" : L"") + std::to_wstring(value); }

std::wstring WidthCaption(float width) {
  wchar_t text[16];
  std::swprintf(text, std::size(text), L"%.2f", static_cast<double>(width));
  return text;
}

// The list's entry, or none for a value it does not hold.
void Select(wxItemContainer* list, int entry) {
  list->SetSelection(entry >= 0 && entry < static_cast<int>(list->GetCount()) ? entry : wxNOT_FOUND);
}

}  // namespace

CLineStylePage::CLineStylePage(wxWindow* parent, FormatSheetState& sheet)
    : FormatPageBase(parent, sheet),
      m_width(new CLineWidthCmb(this, Ids::kLineWidth)),
      m_dash(new CLineStyleCmb(this, Ids::kDash)),
      m_beginArrow(new CLineBeginArrowCmb(this, Ids::kBeginArrow)),
      m_endArrow(new CLineEndArrowCmb(this, Ids::kEndArrow)),
      m_beginSize(new wxChoice(this, Ids::kBeginArrowSize)),
      m_endSize(new wxChoice(this, Ids::kEndArrowSize)),
      m_cap(new wxChoice(this, Ids::kLineCap)),
      m_rounding(new wxChoice(this, Ids::kRounding)) {
  // The caption keeps the width in points while the sample is drawn in pixels: 1.5 points is
  // captioned "1.50" and drawn 2 pixels wide. Entries must follow the order of kLineWidths,
  // because OnWidth uses the entry as an index into it.
  for (size_t i = 0; i < kLineWidths.size(); ++i)
    m_width->AddItem(static_cast<int>(i), kLineWidths[i] * kPixelsPerPoint, WidthCaption(kLineWidths[i]));
  // Added after the table's widths, so their indexes stay unchanged. The negative code has no
  // sample, so the width of 0 is never drawn.
  m_width->AddItem(kCustomWidthCode, 0, LoadResString(Texts::kCustomWidth));
  for (int i = 0; i < kDashEntries; ++i) m_dash->AddItem(i, TwoDigits(i));
  for (int i = 0; i < kArrowEntries; ++i) {
    m_beginArrow->AddItem(i, TwoDigits(i));
    m_endArrow->AddItem(i, TwoDigits(i));
  }
  for (int i = 0; i < kSizeEntries; ++i) {
    m_beginSize->Append(LoadResString(Texts::kFirstArrowSize + static_cast<unsigned>(i)));
    m_endSize->Append(LoadResString(Texts::kFirstArrowSize + static_cast<unsigned>(i)));
  }
  for (int i = 0; i < kCapEntries; ++i) m_cap->Append(LoadResString(Texts::kFirstCap + static_cast<unsigned>(i)));
  for (const unsigned name : kRoundingNames) m_rounding->Append(LoadResString(name));

  auto* column = new wxBoxSizer(wxVERTICAL);
  // The label ids count up from kWidth along with this list, so moving a control here without
  // moving its text would give it the wrong label.
  unsigned label = Texts::kWidth;
  for (wxWindow* list : std::initializer_list<wxWindow*>{m_width, m_dash, m_cap, m_rounding, m_beginArrow, m_beginSize,
                                                         m_endArrow, m_endSize})
    column->Add(Labelled(label++, list), 0, wxEXPAND | wxALL, 4);
  SetSizer(column);

  m_width->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnWidth(); });
  // The plain lists tell a choice as wxChoice does, the drawn ones as a
  // combo box.
  const auto simple = [this](auto* list, unsigned code, auto set) {
    const bool drawn = std::is_base_of_v<wxOwnerDrawnComboBox, std::remove_pointer_t<decltype(list)>>;
    // The helper is a local of the constructor, so the handler copies the list pointer, the code
    // and the setter instead of referring to them.
    list->Bind(drawn ? wxEVT_COMBOBOX : wxEVT_CHOICE, [this, list, code, set](wxCommandEvent&) {
      const int entry = list->GetSelection();
      // No selection gives a negative index, which must not be stored as a dash, cap, join or
      // arrow number.
      if (entry < 0) return;
      set(Line(), entry);
      ApplyLineStyle(code);
    });
  };
  simple(m_dash, kDashCode, [](LineFormat& line, int entry) { line.m_dash.SetID(entry); });
  simple(m_cap, kCapCode, [](LineFormat& line, int entry) { line.m_cap = entry; });
  simple(m_rounding, kRoundingCode, [](LineFormat& line, int entry) { line.m_join = entry; });
  // Changes only the arrow's number; kKeep leaves the size chosen in the other list as it is.
  simple(m_beginArrow, kBeginArrowCode, [](LineFormat& line, int entry) { line.m_beginMarker.Set(entry, kKeep); });
  simple(m_endArrow, kEndArrowCode, [](LineFormat& line, int entry) { line.m_endMarker.Set(entry, kKeep); });
  m_beginSize->Bind(wxEVT_CHOICE,
                    [this](wxCommandEvent&) { OnArrowSize(m_beginSize, Line().m_beginMarker, kBeginSizeCode); });
  m_endSize->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnArrowSize(m_endSize, Line().m_endMarker, kEndSizeCode); });
  m_loading = false;
}

// The caller has already changed the working line, so a held page keeps the new value there
// without applying it.
void CLineStylePage::ApplyLineStyle(unsigned code) {
  if (IsHeld()) return;
  FormatPageApply::ApplyLineStyle(Sheet(), code);
}

// Setting a selection in code sends no event, so filling the lists does not run the handlers or
// apply anything.
void CLineStylePage::OnSetActive() {
  const PageLoading loading(m_loading);
  if (!EnableForSelection()) return;
  const LineFormat& line = Line();
  m_width->SetSelection(FormatPageValues::WidthEntryOf(line.m_weight));
  Select(m_dash, line.m_dash.GetID());
  Select(m_beginArrow, line.m_beginMarker.GetID());
  Select(m_endArrow, line.m_endMarker.GetID());
  m_beginSize->SetSelection(Marker::GetSizeIndex(line.m_beginMarker.GetSize()));
  m_endSize->SetSelection(Marker::GetSizeIndex(line.m_endMarker.GetSize()));
  // Unlike the lists set through Select, an unknown cap shows the first entry instead of none: a
  // cap of 4 shows entry 0, while the stored value stays 4.
  m_cap->SetSelection(line.m_cap >= 0 && line.m_cap < kCapEntries ? line.m_cap : 0);
  Select(m_rounding, line.m_join);
}

// A custom width applies whatever the dialog's answer, as one step.
void CLineStylePage::OnWidth() {
  const int entry = m_width->GetSelection();
  if (entry < 0) return;
  // Entries below the custom one are indexes into kLineWidths; the custom entry must not reach
  // that table.
  if (entry < FormatPageValues::kCustomWidthEntry) {
    Line().m_weight = kLineWidths[static_cast<size_t>(entry)];
  } else {
    CLineWidthDlg dialog(this, Line().m_weight);
    if (dialog.ShowModal() == wxID_OK) Line().m_weight = dialog.GetWidth();
  }
  ApplyLineStyle(kWeightCode);
}

// The marker must belong to the working line, since ApplyLineStyle gets only the code and the new
// size travels in the sheet's state. The size starts as the marker's current one, so cancelling
// the dialog writes the same size back and still applies it.
void CLineStylePage::OnArrowSize(wxChoice* list, Marker& marker, unsigned code) {
  const int entry = list->GetSelection();
  if (entry < 0) return;
  int size = marker.GetSize();
  if (entry < FormatPageValues::kCustomArrowSizeEntry) {
    size = kArrowSizes[static_cast<size_t>(entry)];
  } else {
    CLineArrowSizeDlg dialog(this, size);
    if (dialog.ShowModal() == wxID_OK) size = dialog.GetSize();
  }
  // The arrow's number is kept and only the size is set, the reverse of what the arrow lists do.
  marker.Set(kKeep, size);
  ApplyLineStyle(code);
}
