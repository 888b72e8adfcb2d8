// The branch commands of the drawing view: collapse and expand the branch
// below the active diagram shape, drill into it and end the drill. Each is
// one undo step of the model's layout; a menu entry is enabled only where
// its command would change something.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/layout/DGLayout.h"

namespace {

struct BranchCommand {
  int id;
  void (*run)(DGItem*);
  bool (*applies)(const DGItem&);
};

constexpr BranchCommand kBranchCommands[] = {
    {CommandIds::kCollapseBranch, DGLayout::Toggle,
     [](const DGItem& item) { return !item.IsToggler() && item.CanToggle(); }},
    {CommandIds::kExpandBranch, DGLayout::StopToggle, [](const DGItem& item) { return item.IsToggler(); }},
    {CommandIds::kDrillBranch, DGLayout::Drill,
     [](const DGItem& item) { return !item.IsDriller() && item.CanDrill(); }},
    {CommandIds::kEndDrill, DGLayout::StopDrill, [](const DGItem& item) { return item.IsDriller(); }},
};

const BranchCommand* BranchCommandOf(int id) {
  for (const BranchCommand& command : kBranchCommands)
    if (command.id == id) return &command;
  return nullptr;
}

}  // namespace

void CEditorView::BindBranchCommands() {
  for (const BranchCommand& command : kBranchCommands) {
    Bind(wxEVT_MENU, &CEditorView::OnBranchCommand, this, command.id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateBranchCommand, this, command.id);
  }
}

DGItem* CEditorView::GetActiveBranchShape() {
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  return active && !active->ObjToMultiSel() ? active : nullptr;
}

void CEditorView::OnBranchCommand(wxCommandEvent& event) {
  const BranchCommand* command = BranchCommandOf(event.GetId());
  DGItem* item = GetActiveBranchShape();
  if (command && item && command->applies(*item)) command->run(item);
}

void CEditorView::OnUpdateBranchCommand(wxUpdateUIEvent& event) {
  const BranchCommand* command = BranchCommandOf(event.GetId());
  const DGItem* item = GetActiveBranchShape();
  event.Enable(command && item && command->applies(*item));
}
