#include "model/tools/DGTool.h"

#include "model/text/DGText.h"
#include "model/tools/DGMulSel.h"
#include "model/tools/DGToolSet.h"

DGTool::~DGTool() { DropSelection(); }

void DGTool::SelectObject(DGItem* item) {
  if (item == m_activeItem) {
    UpdateOperatingCpts(false);
    return;
  }
  DisableHandleCpts();
  DropSelection();
  m_activeItem = item;
  // A block of the item that is no longer selected is no longer worked on.
  if (m_toolSet) m_toolSet->SetActiveText(nullptr);
  UpdateOperatingCpts(true);
}

void DGTool::SelectObjects(const std::vector<DGItem*>& items) {
  if (items.size() < 2) {
    SelectObject(items.empty() ? nullptr : items.front());
    return;
  }
  DisableHandleCpts();
  DropSelection();
  m_selection = new DGMulSel(m_toolSet ? m_toolSet->GetPage() : nullptr, true);
  m_selection->AddSubObjs(items);
  m_activeItem = m_selection;
  UpdateOperatingCpts(true);
}

void DGTool::SelectText(DGText* text) {
  if (text) SelectObject(text->GetParent());
  if (m_toolSet) m_toolSet->SetActiveText(text);
}

void DGTool::DropSelection() {
  if (!m_selection) return;
  if (m_activeItem == m_selection) m_activeItem = nullptr;
  delete m_selection;
  m_selection = nullptr;
}
