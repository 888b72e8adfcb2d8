// A new Gantt chart placed from the shipped library in the middle of the
// active page, the start of the Gantt import.
#include <string>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"

DGGantt* DGDocument::CreateGanttFromLib() {
  DGPage* page = m_pView ? GetActivePage() : nullptr;
  if (!page) return nullptr;
  std::string extra;
  const std::string text = LibraryShapePlacement::ShapeText(*m_pView, "Project\\Gantt", "Gantt", extra);
  DGItem* item = LibraryShapePlacement::Build(*page, text, extra);
  DGGantt* chart = item ? item->ObjToGantt() : nullptr;
  if (!chart) {
    delete item;
    return nullptr;
  }
  LibraryShapePlacement::AddToPage(*page, *chart);
  chart->ApplyDefaultTheme();
  chart->UpdateOutline(true);
  LibraryShapePlacement::MovePinToPageCentre(*page, *chart);
  chart->UpdateLocalStr();
  return chart;
}
