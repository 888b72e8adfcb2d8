/*
 * Keeps at most one placed chart: placing again first undoes the earlier placement, so repeated
 * calls leave no second chart or page behind.
 */
#include "model/gantt/GanttImportPlacement.h"

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

DGGantt* GanttImportPlacement::Place() {
  Remove();
  if (m_onNewPage) {
    m_pageBefore = m_document.GetActivePage();
    m_page = m_document.CreateNewPage();
    if (!m_page) return nullptr;
  }
  m_chart = m_document.CreateGanttFromLib();
  if (!m_chart) Remove();
  return m_chart;
}

void GanttImportPlacement::Remove() {
  if (m_chart)
    if (DGPage* page = m_chart->GetPage()) page->DeleteObject(m_chart);
  m_chart = nullptr;
  if (!m_page) return;
  // The chart goes before its page, which owns it, so m_chart is not left dangling.
  m_document.RemovePage(m_document.GetPageIndex(m_page));
  m_page = nullptr;
  if (m_pageBefore) m_document.SetActivePage(m_pageBefore);
  m_pageBefore = nullptr;
}
