#pragma once
// The tools of one view and the state they share. So far only what the
// document needs of it: the tools hear which page is active, and work on
// that page from then on; the active tool holds the selection.
class DGPage;
class DGTool;

class DGToolSet {
 public:
  virtual ~DGToolSet() = default;
  virtual void NotifyPageChanged(DGPage* page) { m_page = page; }
  DGPage* GetPage() const { return m_page; }
  // The tool the user works with; null while there is none.
  DGTool* GetActiveTool() const { return m_activeTool; }
  void SetActiveTool(DGTool* tool) { m_activeTool = tool; }

 private:
  DGPage* m_page = nullptr;
  DGTool* m_activeTool = nullptr;
};
