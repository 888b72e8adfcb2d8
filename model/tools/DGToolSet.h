#pragma once
// The tools of one view and the state they share. So far only what the
// document needs of it: the tools hear which page is active, and work on
// that page from then on; the active tool holds the selection.
class DGPage;
class DGText;
class DGTool;

class DGToolSet {
 public:
  virtual ~DGToolSet() = default;
  virtual void NotifyPageChanged(DGPage* page) { m_page = page; }
  DGPage* GetPage() const { return m_page; }
  // The tool the user works with; null while there is none.
  DGTool* GetActiveTool() const { return m_activeTool; }
  void SetActiveTool(DGTool* tool) { m_activeTool = tool; }
  // The text block the user works on (the one edited in place); null
  // while there is none.
  DGText* GetActiveText() const { return m_activeText; }
  void SetActiveText(DGText* text) { m_activeText = text; }

 private:
  DGPage* m_page = nullptr;
  DGTool* m_activeTool = nullptr;
  DGText* m_activeText = nullptr;
};
