#pragma once
// The base of the steps that insert, remove or replace items of one page
// and switch with every Execute and UnExecute between the state before and
// after. Besides the items, which the derived step exchanges, it restores
// the page and layer that were active, the selection of the state it
// switches to, the page's tiles when asked, and repaints. It keeps IDs
// only, so it stays valid while other steps delete and re-create items.
#include <string>
#include <vector>

#include "model/document/page/DGConnect.h"
#include "model/undo/Action.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;
class ViewTool;

class ItemAction : public Action {
 public:
  // Records the page's layer, selection, glue table and tiles; with a
  // document, the document is marked changed at once.
  ItemAction(DGPage* page, std::wstring name, Gdiplus::RectF dirty);

  bool Execute() override { return Switch(); }
  bool UnExecute() override { return Switch(); }

  // Items whose formula links are rebuilt after every switch.
  void AddNeedBuildItems(std::vector<DGItem*> items);

 protected:
  // The page, layer, selection and repaint part of a switch; false without
  // the page, a view, a tool set or an active tool.
  bool Switch();
  void SaveActiveObjIDsTo(std::vector<unsigned long>& ids);
  // The selection of the other state: one item (0 changes nothing) or the
  // items up to the first null.
  void SetActiveObjIDBackup(unsigned long id);
  void SetActiveObjsBackup(const std::vector<DGItem*>& items);
  void SwapActiveObjs();
  // The step's page, found again among the document's pages.
  DGPage* FindPage() const;
  // Switches the recorded tiles with the page's.
  void SwapTiles(DGPage& page);
  // With the text block tool active, selects the block that was active in
  // the state switched to, in the first of its items; false when there is
  // no such block, and the items are selected instead.
  bool SelectSavedText(DGPage& page, ViewTool& tool) const;

  unsigned long m_pageID = 0;
  int m_textIndex = -1;
  int m_otherTextIndex = -1;
  std::vector<DGConnect> m_connects;
  // When set, Switch exchanges the page tiles.
  bool m_tilesChanged = false;
  Gdiplus::RectF m_dirty;

 private:
  unsigned long m_layerID = 0;
  std::vector<unsigned long> m_backupIDs;
  std::vector<unsigned long> m_selectionIDs;
  std::vector<unsigned long> m_rebuildIDs;
  int m_tiles[4] = {0, 0, 0, 0};  // left, right, top, bottom
};
