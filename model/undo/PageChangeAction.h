#pragma once
// A page's set-up (size, paper, tiles, unit, scale, grid, its glue table),
// the document's settings and its print set-up, recorded before the page set-up changes;
// undo and redo exchange them with the live ones. The zoom in force stays,
// the scroll position comes with the restored set-up.
#include <string>

#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/settings/DocConfig.h"
#include "model/undo/PageAction.h"

class PageChangeAction : public PageAction {
 public:
  // Records nothing without a document or a page.
  PageChangeAction(DGDocument* document, DGPage* page, std::wstring name);

 protected:
  bool Perform() override { return Swap(); }
  bool Revert() override { return Swap(); }

 private:
  bool Swap();

  // The page's own settings, without layers or items.
  DGPage m_setUp;
  DocConfig m_settings;
  // The page set-up turns the print set-up with the page.
  PrintInfo m_printSetUp;
};
