// The mini toolbar beside a drawing view's context menu: made anew for each
// menu from the ribbon's own elements of its commands, with buttons for the
// commands the ribbon gives no element of its own. Its commands take the
// ribbon's way: a button runs its command through the frame, the own
// elements send theirs up to it (CDGRibbonFloaty passes them on).
#include <wx/button.h>
#include <wx/menu.h>

#include <optional>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonOwnElements.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/MiniToolbarEvent.h"

namespace {

// The captions of the commands the ribbon has no element for.
struct MiniToolbarCaption {
  int command;
  unsigned text;
};
constexpr MiniToolbarCaption kMiniToolbarCaptions[] = {
    {CommandIds::kTextBold, 66100},
    {CommandIds::kTextItalic, 66101},
    {CommandIds::kTextUnderline, 66102},
    {CommandIds::kFormatPainter, 66103},
};

wxString MiniToolbarCaptionOf(int command, unsigned label) {
  if (label) return LoadResString(label);
  for (const MiniToolbarCaption& caption : kMiniToolbarCaptions)
    if (caption.command == command) return LoadResString(caption.text);
  return {};
}

// A button standing for a command, found by it as the ribbon's elements are.
class MiniToolbarButton : public wxButton, public RibbonCommandElement {
 public:
  MiniToolbarButton(wxWindow& parent, int command, const wxString& caption)
      : wxButton(&parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
        RibbonCommandElement(command) {}
};

bool IsOwnElementKind(RibbonElementKind kind) {
  using enum RibbonElementKind;
  return kind != kButton && kind != kDropDown && kind != kSplit && kind != kToggle && kind != kSeparator;
}

}  // namespace

void CMainFrame::BindMiniToolbar() { Bind(EVT_MINI_TOOLBAR, &CMainFrame::OnMiniToolbar, this); }

void CMainFrame::OnMiniToolbar(MiniToolbarEvent& event) {
  CEditorApp* app = CEditorApp::Get();
  if (app && app->GetAppearance().ShowFloaty == 0) return;
  if (m_miniToolbar) m_miniToolbar->Destroy();
  auto* toolbar = new CDGRibbonFloaty(this);
  m_miniToolbar = toolbar;
  for (const int command : event.GetCommands()) toolbar->AddControl(MakeMiniToolbarControl(*toolbar, command));
  toolbar->Realize();
  const wxPoint at = event.GetScreenPoint();
  event.answered =
      toolbar->ShowWithContextMenu(event.GetShowMenu(), at.x, at.y, wxDynamicCast(event.GetEventObject(), wxWindow));
}

wxWindow* CMainFrame::MakeMiniToolbarControl(CDGRibbonFloaty& toolbar, int commandId) {
  wxWindow& parent = toolbar.ControlParent();
  const std::optional<RibbonElement> element = FindRibbonElementSpec(commandId);
  if (element && IsOwnElementKind(element->kind)) {
    wxWindow* own = MakeRibbonOwnElement(parent, *element);
    if (auto* gallery = dynamic_cast<CRibbonListButton*>(own)) FillGallery(*gallery);
    if (own) return own;
  }
  const bool opensMenu = element && element->kind == RibbonElementKind::kDropDown;
  auto* button =
      new MiniToolbarButton(parent, commandId, MiniToolbarCaptionOf(commandId, element ? element->label : 0));
  button->Bind(wxEVT_BUTTON, [this, button, commandId, opensMenu](wxCommandEvent&) {
    if (!opensMenu) return RunCommand(commandId);
    wxMenu menu;
    if (FillButtonMenu(commandId, menu)) button->PopupMenu(&menu, 0, button->GetSize().y);
  });
  return button;
}
