/*
 * Lays out a seven-field status bar and keeps its child controls over their fields. Callers name a
 * pane by its id; FieldOf turns the id into a position in kFieldIds, and texts go to that field.
 * The field list, the width list and the gap's index describe the same seven positions, so they
 * have to change together. Showing or hiding the progress bar recomputes the widths, and that
 * step, like a resize, ends in PlaceControls.
 */
#include "app/frame/CMainStatusBar.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/slider.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"

namespace {

// The fields from left to right; a command id of 0 is the stretching gap.
constexpr std::array<int, 7> kFieldIds = {
    CMainStatusBar::kPagePane,     CMainStatusBar::kMousePane,       0,
    CMainStatusBar::kProgressPane, CMainStatusBar::kPageViewButtons, CMainStatusBar::kZoomPane,
    CommandIds::kZoomSlider};
// The page-view buttons, left to right, with the texts of their captions.
struct PageViewCommand {
  int command;
  unsigned text;
};
constexpr std::array<PageViewCommand, 3> kPageViewCommands = {{
    {CommandIds::kNormalLayer, 8203},
    {CommandIds::kBackgroundLayer, 8205},
    {CommandIds::kFullScreenFromActivePage, 8204},
}};
// The stretching gap's field.
constexpr int kGapField = 2;
constexpr int kProgressWidth = 150;
constexpr int kSliderWidth = 140;
// Tall enough for the slider's track and knob.
constexpr int kMinHeight = 30;

// Gives -1 for an unknown id and also for 0, which std::find would otherwise match at the gap. The
// mouse pane's 108, for example, gives field 1.
int FieldOf(int paneId) {
  const auto found = std::find(kFieldIds.begin(), kFieldIds.end(), paneId);
  return found == kFieldIds.end() || paneId == 0 ? -1 : static_cast<int>(found - kFieldIds.begin());
}

// Hundredths without trailing zeros, with a point whatever the locale.
std::wstring Coordinate(float value) {
  // FromCDouble writes two decimals, so 12.5 becomes "12.50" and then "12.5". For 100 the text
  // "100.00" shrinks to "100."; the point stops the loop before it reaches the zeros of the whole
  // number.
  wxString text = wxString::FromCDouble(value, 2);
  while (text.EndsWith("0")) text.RemoveLast();
  if (text.EndsWith(".")) text.RemoveLast();
  // A small negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0", which is
  // shown without its sign.
  return text == "-0" ? L"0" : text.ToStdWstring();
}

}  // namespace

CMainStatusBar::CMainStatusBar(wxWindow* parent)
    : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP) {
  SetMinHeight(kMinHeight);
  // The fields have to exist before ShowNoDocument writes to them, and the controls before
  // SetFieldWidths measures and places them.
  SetFieldsCount(static_cast<int>(kFieldIds.size()));
  m_zoomSlider = new wxSlider(this, wxID_ANY, kZoomSliderHome, 0, kZoomSliderMax);
  m_zoomSlider->SetPageSize(1);
  m_progress = new wxGauge(this, wxID_ANY, 100);
  m_progress->Hide();
  AddPageViewButtons();
  // The program may start without a document (on its template gallery); the
  // first view fills the panes and enables the slider.
  ShowNoDocument();
  SetFieldWidths();
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    PlaceControls();
    // Skipping lets the base class handle the resize as well.
    event.Skip();
  });
}

bool CMainStatusBar::SetPaneText(int paneId, const wxString& text) {
  const int field = FieldOf(paneId);
  // These fields are covered by controls, so a text is refused there.
  if (field < 0 || paneId == CommandIds::kZoomSlider || paneId == kProgressPane || paneId == kPageViewButtons)
    return false;
  SetStatusText(text, field);
  return true;
}

wxString CMainStatusBar::GetPaneText(int paneId) const {
  const int field = FieldOf(paneId);
  return field < 0 ? wxString() : GetStatusText(field);
}

void CMainStatusBar::ShowPageInfo(int number, int count) {
  SetPaneText(kPagePane, FormatResString(TextIds::Shell::kPageInfo, {std::to_wstring(number), std::to_wstring(count)}));
}

void CMainStatusBar::ShowMousePosition(float x, float y) {
  SetPaneText(kMousePane, FormatResString(TextIds::Shell::kMousePosition, {Coordinate(x), Coordinate(y)}));
}

void CMainStatusBar::ShowNoDocument() {
  for (const int pane : {kPagePane, kMousePane, kZoomPane}) SetPaneText(pane, wxString());
  m_zoomSlider->Disable();
}

void CMainStatusBar::AddPageViewButtons() {
  for (const PageViewCommand& entry : kPageViewCommands) {
    auto* button = new wxButton(this, wxID_ANY, LoadResString(entry.text), wxDefaultPosition, wxDefaultSize,
                                wxBU_EXACTFIT | wxBORDER_NONE);
    // The command is captured by value, and the click is passed to the parent as a menu event, so
    // the parent's menu handler for that command runs.
    button->Bind(wxEVT_BUTTON, [this, command = entry.command](wxCommandEvent&) {
      wxCommandEvent run(wxEVT_MENU, command);
      run.SetEventObject(this);
      GetParent()->ProcessWindowEvent(run);
    });
    m_pageViewButtons.push_back({entry.command, button});
  }
}

wxWindow* CMainStatusBar::GetPageViewButton(int command) const {
  for (const PageViewButton& entry : m_pageViewButtons)
    if (entry.command == command) return entry.button;
  return nullptr;
}

void CMainStatusBar::ShowProgress(bool show) {
  m_progress->SetValue(0);
  m_progress->Show(show);
  SetFieldWidths();
}

bool CMainStatusBar::IsProgressShown() const { return m_progress->IsShown(); }

// Clamping keeps a caller that counts on from GetProgress within the range: 100 + 1 is held at
// 100.
void CMainStatusBar::SetProgress(int position) { m_progress->SetValue(std::clamp(position, 0, 100)); }

int CMainStatusBar::GetProgress() const { return m_progress->GetValue(); }

void CMainStatusBar::PulseProgress() { m_progress->Pulse(); }

int CMainStatusBar::GetFreeWidth() const {
  wxRect gap;
  if (!GetFieldRect(kGapField, gap)) return 0;
  // A shown bar has already taken its width from the gap. A gap of 400 shrinks to 250, and adding
  // 150 gives 400 again, so the answer does not depend on whether the bar is shown.
  return gap.width + (m_progress->IsShown() ? kProgressWidth : 0);
}

void CMainStatusBar::SetFieldWidths() {
  const int zoomWidth = GetTextExtent("400%").x + 16;
  int buttonsWidth = 0;
  for (const PageViewButton& entry : m_pageViewButtons) buttonsWidth += entry.button->GetBestSize().x;
  // The order is that of kFieldIds. The -1 makes the gap take the remaining width, and a hidden
  // progress bar gets no width.
  const std::array<int, 7> widths = {
      140, 180, -1, m_progress->IsShown() ? kProgressWidth : 0, buttonsWidth + 8, zoomWidth, kSliderWidth};
  SetStatusWidths(static_cast<int>(widths.size()), widths.data());
  PlaceControls();
}

void CMainStatusBar::PlaceControls() {
  wxRect field;
  if (GetFieldRect(FieldOf(CommandIds::kZoomSlider), field)) m_zoomSlider->SetSize(field);
  if (GetFieldRect(FieldOf(kProgressPane), field)) m_progress->SetSize(field.Deflate(2));
  if (!GetFieldRect(FieldOf(kPageViewButtons), field)) return;
  // Starts 4 pixels in; with the 8 added to the field's width, 4 remain after the last button.
  int x = field.x + 4;
  for (const PageViewButton& entry : m_pageViewButtons) {
    const int width = entry.button->GetBestSize().x;
    entry.button->SetSize(x, field.y, width, field.height);
    x += width;
  }
}
