#pragma once
// Where the Gantt import wizard puts the chart it builds: a new chart from
// the library on the document's active page or, for a mind map's topics,
// on a new page after the others. Leaving the wizard's mapping page again
// builds the chart anew in place of the one before; a cancelled wizard
// takes the chart away, with a page made for it, and shows the page that
// was active before. None of this is an undo step.
class DGDocument;
class DGGantt;
class DGPage;

class GanttImportPlacement {
 public:
  GanttImportPlacement(DGDocument& document, bool onNewPage) : m_document(document), m_onNewPage(onNewPage) {}

  // A new chart in place of one placed before. Null when the library
  // gives none: a page made for it is removed again.
  DGGantt* Place();
  // Removes the chart from its page, if there is one, and a page made for
  // it; the page active before is shown again.
  void Remove();
  // The chart placed, or null; its page owns it.
  DGGantt* GetChart() const { return m_chart; }

 private:
  DGDocument& m_document;
  bool m_onNewPage;
  DGGantt* m_chart = nullptr;
  DGPage* m_page = nullptr;
  DGPage* m_pageBefore = nullptr;
};
