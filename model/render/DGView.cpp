#include "model/render/DGView.h"

#include "model/document/DGDocument.h"
#include "model/render/DGViewHost.h"
#include "platform/gdiplus/Bitmap.h"

DGView::DGView(DGViewHost* host) : m_host(host) {}

DGView::~DGView() = default;

void DGView::AttachDocument(DGDocument* document) {
  m_document = document;
  if (document) document->SetDGView(this);
  SetDirty();
}

DGPage* DGView::GetActivePage() const { return m_document ? m_document->GetActivePage() : nullptr; }

DGTimerHost* DGView::GetTimerHost() { return m_host ? m_host->GetTimerHost() : nullptr; }

void DGView::DropBuffers() { m_pMemBitmap.reset(); }
