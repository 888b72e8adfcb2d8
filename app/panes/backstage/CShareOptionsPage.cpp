/*
 * Turns a table of button records into a column of wide buttons and forwards a press to the active
 * drawing view as a menu command. Both event handlers are bound on the page by control id and look
 * up the record through ButtonOf, so m_buttons links a window id to its command. The drawing view
 * is looked up afresh for each event, so the page holds no pointer to it.
 */
#include "app/panes/backstage/CShareOptionsPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/frame/CMainFrame.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResImage.h"
#include "app/view/CEditorView.h"

namespace {

constexpr int kShareButtonHeight = 56;

// The active drawing view, or null when no drawing is open.
CEditorView* ActiveDrawingView() {
  CMainFrame* frame = CMainFrame::Get();
  // The cast gives null both for no active view and for a view of another kind, so callers need
  // one test.
  return frame ? dynamic_cast<CEditorView*>(frame->GetActiveEditorView()) : nullptr;
}

}  // namespace

CShareOptionsPage::CShareOptionsPage(wxWindow* parent, unsigned caption, const std::vector<Button>& buttons)
    : wxPanel(parent, wxID_ANY), m_caption(caption), m_buttons(buttons) {
  SetBackgroundColour(*wxWHITE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* heading = new wxStaticText(this, wxID_ANY, LoadResString(caption));
  heading->SetFont(heading->GetFont().Scaled(1.5f));
  sizer->Add(heading, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kShareMargin);
  sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, kShareMargin / 2);
  // The heading, the line and the buttons grow with the page's width.
  for (const Button& spec : m_buttons) {
    auto* button = new wxButton(this, spec.control, LoadResString(spec.caption), wxDefaultPosition,
                                wxSize(-1, FromDIP(kShareButtonHeight)), wxBU_LEFT);
    const wxImage picture = LoadResImage(spec.bitmap);
    // A picture that fails to load leaves a button with text alone.
    if (picture.IsOk()) button->SetBitmap(wxBitmap(picture));
    sizer->Add(button, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kShareMargin);
    // Button and update events rise from the button to its parent, so the page can catch both
    // here.
    Bind(wxEVT_BUTTON, &CShareOptionsPage::OnButton, this, spec.control);
    Bind(wxEVT_UPDATE_UI, &CShareOptionsPage::OnUpdateButton, this, spec.control);
  }
  SetSizer(sizer);
}

wxButton* CShareOptionsPage::GetButton(int control) const {
  // ButtonOf is asked first so that the id of another child, such as a link added by a derived
  // page, gives null.
  return ButtonOf(control) ? dynamic_cast<wxButton*>(FindWindow(control)) : nullptr;
}

const CShareOptionsPage::Button* CShareOptionsPage::ButtonOf(int control) const {
  for (const Button& spec : m_buttons)
    if (spec.control == control) return &spec;
  return nullptr;
}

void CShareOptionsPage::SendCommand(int command) {
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return;
  // The backstage closes before the view is sought, so it also closes when no drawing is open.
  frame->ShowBackStage(false);
  CEditorView* view = ActiveDrawingView();
  if (!view) return;
  wxCommandEvent event(wxEVT_MENU, command);
  event.SetEventObject(view);
  view->ProcessWindowEvent(event);
}

void CShareOptionsPage::OnButton(wxCommandEvent& event) {
  if (const Button* spec = ButtonOf(event.GetId())) SendCommand(spec->command);
}

// Without a drawing a button stays pressable and only closes the
// backstage; with one it follows what the command's handler says.
void CShareOptionsPage::OnUpdateButton(wxUpdateUIEvent& event) {
  const Button* spec = ButtonOf(event.GetId());
  CEditorView* view = ActiveDrawingView();
  if (!spec || !view) return;
  wxUpdateUIEvent state(spec->command);
  state.SetEventObject(view);
  // The local form keeps the question with the view; ProcessWindowEvent would pass an unhandled
  // one up to the view's parents.
  view->ProcessWindowEventLocally(state);
  // GetSetEnabled is true only if a handler called Enable; otherwise the button's state is left
  // alone.
  if (state.GetSetEnabled()) event.Enable(state.GetEnabled());
}
