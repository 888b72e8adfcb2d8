#pragma once
// The step of an organisational-chart import: made before the import, it
// records the active page's shapes and glue, the page count, the active
// page and the field display; Complete, after the import, takes what the
// import added. Undo takes the added shapes and pages out and holds them,
// with the glue, field display and active page from before; redo puts the
// same objects back. Filed with ActionManager::AddUndoAction once complete.
#include <set>
#include <string>
#include <vector>

#include "model/core/RefPtr.h"
#include "model/document/page/DGConnect.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/undo/PageAction.h"

class DGItem;
class DGLayer;

class OrgChartImportAction : public PageAction {
 public:
  OrgChartImportAction(DGDocument* document, std::wstring name);
  ~OrgChartImportAction() override;

  // Takes the shapes and pages the import added; false when it added none
  // (the step is then not to be filed).
  bool Complete();

 protected:
  bool Perform() override { return Switch(true); }
  bool Revert() override { return Switch(false); }

 private:
  DGLayer* FindLayer() const;
  bool Switch(bool redo);
  bool TakeOut(DGLayer& layer);
  void PutBack(DGPage& page);
  void ExchangeSettings(DGPage& page, int activePage);

  unsigned long m_layerID = 0;
  std::set<unsigned long> m_before;
  std::vector<unsigned long> m_addedIDs;
  int m_pageCount = 0;
  int m_activeBefore = 0;
  int m_activeAfter = 0;
  std::vector<DGConnect> m_connects;
  sOrgFieldDisplay m_fields;
  // What undo took out, held until redo puts it back.
  std::vector<RefPtr<DGItem>> m_heldItems;
  std::vector<RefPtr<DGPage>> m_heldPages;
};
