#pragma once
// The tools of a view as the view and the lower model see them: which tool
// the view calls (ViewTool.h), which text block or table cell is edited in
// place, and the page and layer changes the document and the undo steps
// report. The view's tool set (DGToolSet, of the upper model) implements it
// and installs itself on the view it is made for (DGView::SetToolHost), so
// that nothing below the tools includes them.
class DGLayer;
class DGPage;
class DGText;
class DGTextCell;
class ViewTool;

class ViewToolHost {
 public:
  virtual ~ViewToolHost() = default;

  // The tool the view calls; null while there is none.
  virtual ViewTool* GetActiveTool() const = 0;
  // The text block the user works on (the one edited in place); null
  // while there is none.
  virtual DGText* GetActiveText() const = 0;
  // The table cell edited in place; null while there is none.
  virtual DGTextCell* GetEditingCell() const = 0;
  // The document shows another page; the tools work on it and its active
  // layer.
  virtual void NotifyPageChanged(DGPage* page) = 0;
  // The page's active layer changed.
  virtual void NotifyLayerChanged(DGLayer* layer) = 0;
};
