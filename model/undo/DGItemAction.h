#pragma once
// The base of the undo steps that change items of one page. Besides the
// items themselves, a page edit leaves behind which page and layer are
// active, what is selected, the page's tiles, scroll position and solution
// and its glue table; this step keeps them by IDs and copies so that each
// execution can switch them and still find its objects after other steps
// deleted and re-created them. Execute and UnExecute each switch to the
// other state; the dirty rectangle is repainted once, every later switch
// repaints the whole view.
#include <string>
#include <vector>

#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/undo/Action.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGLayer;

class DGItemAction : public Action {
 public:
  // Records the state of the page as it is now; a null page, or one without
  // document, records only its ID and every execution fails.
  DGItemAction(DGPage* page, std::wstring name, Gdiplus::RectF dirty);
  // The same for the document's active page with an empty rectangle.
  DGItemAction(DGDocument* document, std::wstring name);

  bool Execute() override { return inExecute(true); }
  bool UnExecute() override { return inExecute(false); }

  // The selection recorded when the step was made, or last switched to.
  void GetActObjIDs(std::vector<unsigned long>& ids) const { ids = m_objectIDs; }
  unsigned long GetPageID() const { return m_pageID; }

 protected:
  // The page, layer, selection and repaint part of every execution; redo
  // also switches the tiles and scroll position. False without the page, a
  // view, the recorded layer, a tool set or an active tool.
  virtual bool inExecute(bool redo);
  // inExecute would find what it needs: the page, the recorded layer, a
  // view with an active tool.
  bool CanSwitch() const;
  // The current selection of the document's view, and the index of the
  // text block being edited.
  void BackupObjIDs(std::vector<unsigned long>& ids);
  void BackupActObjIDs(const std::vector<DGItem*>& items);
  void SwapActObjIDs();
  // Captures the current selection as the one to switch away from.
  void CaptureSelection() { BackupObjIDs(m_objectIDs); }
  // The selection to restore at the next execution becomes the one
  // recorded now.
  void KeepSelectionForSwitch() {
    m_otherObjectIDs = m_objectIDs;
    m_otherTextIndex = m_textIndex;
  }
  // The page among the document's pages with the recorded ID; null when it
  // is gone.
  DGPage* FindPage() const;
  // Switches the recorded tiles and scroll position with the page's.
  void SwapTilesAndScroll(DGPage& page);
  // Unites an item's painted outline into the dirty rectangle.
  void AddDirty(DGItem* item);
  void ClearDirty() { m_dirty = Gdiplus::RectF(); }
  // The recorded glue table, switched with the page's by the item steps.
  std::vector<DGConnect>& Connects() { return m_connects; }

 private:
  // Fills the fields from the page (with a document).
  void RecordPage(DGPage& page, Gdiplus::RectF dirty);
  DGLayer* RecordedLayer(DGPage& page) const;

  unsigned long m_pageID = 0;
  unsigned long m_layerID = 0;
  int m_textIndex = -1;
  int m_otherTextIndex = -1;
  std::vector<unsigned long> m_otherObjectIDs;
  std::vector<unsigned long> m_objectIDs;
  std::vector<DGConnect> m_connects;
  eSolution m_solution = eNone;
  int m_tiles[4] = {0, 0, 0, 0};  // left, right, top, bottom
  Gdiplus::Point m_scroll;
  Gdiplus::RectF m_dirty;
};
