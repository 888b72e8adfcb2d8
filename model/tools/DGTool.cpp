#include "model/tools/DGTool.h"

#include "model/tools/DGMulSel.h"
#include "model/tools/DGToolSet.h"

DGTool::~DGTool() { DropSelection(); }

void DGTool::SelectObject(DGItem* item) {
  if (item == m_activeItem) return;
  DropSelection();
  m_activeItem = item;
}

void DGTool::SelectObjects(const std::vector<DGItem*>& items) {
  if (items.size() < 2) {
    SelectObject(items.empty() ? nullptr : items.front());
    return;
  }
  DropSelection();
  m_selection = new DGMulSel(m_toolSet ? m_toolSet->GetPage() : nullptr, true);
  m_selection->AddSubObjs(items);
  m_activeItem = m_selection;
}

void DGTool::DropSelection() {
  if (!m_selection) return;
  if (m_activeItem == m_selection) m_activeItem = nullptr;
  delete m_selection;
  m_selection = nullptr;
}
