#pragma once
// The base of the view's tools. So far only its selection: the item the
// tool works on, one item or a multiple selection of several on the tool
// set's page. The tool owns a multiple selection that it made.
#include <vector>

class DGItem;
class DGMulSel;
class DGText;
class DGToolSet;

class DGTool {
 public:
  explicit DGTool(DGToolSet* toolSet) : m_toolSet(toolSet) {}
  virtual ~DGTool();
  DGTool(const DGTool&) = delete;
  DGTool& operator=(const DGTool&) = delete;

  DGToolSet* GetToolSet() const { return m_toolSet; }
  // The selected item; null while nothing is selected.
  DGItem* GetActiveObj() const { return m_activeItem; }
  // Makes the item the selection; null clears it.
  virtual void SelectObject(DGItem* item);
  // Selects the items: one item itself, several as a multiple selection on
  // the tool set's page; none clears the selection.
  virtual void SelectObjects(const std::vector<DGItem*>& items);
  // Makes the block the tool set's active text, its owner selected first;
  // null leaves no active text.
  void SelectText(DGText* text);

 private:
  // Lets go of a multiple selection the tool made.
  void DropSelection();

  DGToolSet* m_toolSet;
  DGItem* m_activeItem = nullptr;
  DGMulSel* m_selection = nullptr;
};
