// Walks over the item and its child items that find things in a diagram:
// items of a misc kind, texts, pictures and sub-item counts; and the item's
// timer on its view's window.
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGTimerHost.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"

namespace {

// The timer host of the item's view; for a page, its own view.
DGTimerHost* TimerHostOf(DGItem& item) {
  DGPage* page = item.ObjToPage() ? item.ObjToPage() : item.GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGView* view = document ? document->GetDGView() : nullptr;
  return view ? view->GetTimerHost() : nullptr;
}

}  // namespace

// Mode 0: leaves only; 1: outermost matches; 2: direct children.
void DGItem::GetShapeByType(std::vector<DGItem*>& out, int type, int mode) {
  if (mode < 0 || mode > 2) return;
  const bool matches = m_miscSheet.GetShapeType() == type;
  if (mode == 0 && !GetFirstChild()) {
    if (matches) out.push_back(this);
    return;
  }
  if (mode == 1 && matches) {
    out.push_back(this);
    return;
  }
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    if (mode == 2) {
      if (item->m_miscSheet.GetShapeType() == type) out.push_back(item);
    } else {
      item->GetShapeByType(out, type, mode);
    }
  }
}

// Members first, then the item itself: one hit per item.
void DGItem::FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->FindTextStr(text, hits);
  for (const DGText* block : m_textSheet)
    if (block->FindTextStr(text)) {
      const DGPage* page = GetPage();
      hits.emplace_back(page ? static_cast<int>(page->GetID()) : 0, static_cast<int>(GetID()));
      return;
    }
}

// Every text of the item and of its members.
void DGItem::ReplaceTextStr(std::wstring find, std::wstring replace) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->ReplaceTextStr(find, replace);
  for (DGText* block : m_textSheet) block->ReplaceTextStr(find, replace);
}

int DGItem::GetImagesCount() {
  if (ObjToImage()) return 1;
  int count = 0;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) count += item->GetImagesCount();
  return count;
}

void DGItem::GetImages(std::vector<DGImage*>& out) {
  if (DGImage* image = ObjToImage()) out.push_back(image);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->GetImages(out);
}

void DGItem::StartTimer(int elapse) {
  if (!m_actionSheet.IsExistTimer()) return;
  DGTimerHost* host = TimerHostOf(*this);
  if (!host) return;
  host->SetTimer(static_cast<unsigned>(GetID()) + kTimerIdBase,
                 static_cast<unsigned>(elapse < kMinTimerPeriod ? kMinTimerPeriod : elapse));
}

void DGItem::StopTimer() {
  if (DGTimerHost* host = TimerHostOf(*this)) host->KillTimer(static_cast<unsigned>(GetID()) + kTimerIdBase);
}
