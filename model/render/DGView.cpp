/*
 * Connects a document, a window host and a tool host, none of which the view deletes. Each getter
 * passes its question on and answers null while its link is missing, so a view works before
 * everything is attached.
 */
#include "model/render/DGView.h"

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/render/DGViewHost.h"
#include "model/render/ViewTool.h"
#include "model/render/ViewToolHost.h"
#include "platform/gdiplus/imaging/Bitmap.h"

DGView::DGView(DGViewHost* host) : m_host(host) {}

// Defined here because destroying the back buffer needs the complete Bitmap type, which the header
// only declares.
DGView::~DGView() = default;

void DGView::AttachDocument(DGDocument* document) {
  m_document = document;
  if (document) document->SetDGView(this);
  SetDirty();
}

DGPage* DGView::GetActivePage() const { return m_document ? m_document->GetActivePage() : nullptr; }

DGTimerHost* DGView::GetTimerHost() { return m_host ? m_host->GetTimerHost() : nullptr; }

Platform::Clipboard* DGView::GetClipboard() const { return m_host ? m_host->GetClipboard() : nullptr; }

ViewTool* DGView::GetActiveTool() const { return m_toolHost ? m_toolHost->GetActiveTool() : nullptr; }

DGItem* DGView::GetActiveObj() {
  const ViewTool* tool = GetActiveTool();
  DGItem* item = tool ? tool->GetActiveObj() : nullptr;
  return item && item->GetObjectType() != eObjClip ? item : nullptr;
}

void DGView::DropBuffers() { m_pMemBitmap.reset(); }
