#pragma once
// The tools of one view and the state they share: the tools hear which
// page is active, and work on that page from then on; the active tool holds
// the selection. The edits below act on whole items of that page.
class DGItem;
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

  // Puts a mind-map shape into the topic as an anchored sub-shape that
  // follows the topic and keeps its place; false, with nothing changed,
  // for anything but a topic and a plain shape. The caller files the step.
  static bool InsertShapetoMM(DGItem* topic, DGItem* item);
  // Expands every collapsed branch of the page's active layer as one undo
  // step, filed even when nothing was collapsed.
  void StopToggleAll();

 private:
  DGPage* m_page = nullptr;
  DGTool* m_activeTool = nullptr;
  DGText* m_activeText = nullptr;
};
