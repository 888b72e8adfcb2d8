// Copy to a linked page: the selection is copied onto a new page, centred
// there, and the copied branch and its original link to each other. A
// copied mind-map branch becomes a map of its own under the source page's
// theme; a copied org-chart department keeps its shapes as they are.
#include <cmath>
#include <string>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/render/mmTheme.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace {

constexpr wchar_t kLinkedTopic[] = L"Linked Topic";
constexpr int kMainTopicKind = 16;
constexpr wchar_t kLinkedDepartment[] = L"Linked Department";
// A central topic's local pin this far off its middle is put back there.
constexpr float kPinOffMiddle = 0.5f;

// The address of a shape of the document: its page's name and its ID.
std::wstring ShapeAddress(const DGPage& page, const DGItem& shape) {
  return page.GetName() + L"?" + std::to_wstring(shape.GetID());
}

DGHyperLink* AddLink(DGItem& item, const wchar_t* description) {
  DGHyperLink* link = item.GetHyperLinkSheet().AutoAddHyperLink();
  if (!link) return nullptr;
  link->Description = description;
  link->Type = DGHyperLink::kInDocument;
  return link;
}

// The middle of the page, counted in page tiles when the page spans more
// than one.
PointF LinkedPageCentre(const DGPage& page) {
  float width = page.GetWidth();
  float height = page.GetHeight();
  if (page.GetRightPageBreaks() != page.GetLeftPageBreaks()) width /= static_cast<float>(page.GetHPageBreaks());
  if (page.GetBottomPageBreaks() != page.GetTopPageBreaks()) height /= static_cast<float>(page.GetVPageBreaks());
  return {width / 2, height / 2};
}

void MoveGlobalPinTo(DGItem& item, PointF target) {
  const PointF pin = item.GetGlobalPin();
  DGOpeAssist::MoveShape2(&item, target.X - pin.X, target.Y - pin.Y, false);
}

// The copied map's first top topic becomes its central topic, its direct
// topics main topics, all in the page's theme, laid out afresh.
DGItem* MakeLinkedMap(DGDocument& document, DGPage& page, DGItem& pasted, PointF centre) {
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, &page);
  if (tops.empty()) return nullptr;
  DGItem& central = *tops.front();
  FFloat& localX = central.GetDGLocalPin().X;
  const float middle = central.GetWidth() * 0.5f;
  if (std::fabs(localX.ResultFloat() - middle) > kPinOffMiddle) {
    localX.SetFormulaForce("Width*0.5");
    localX.SetFloatValue(middle);
    central.UpdateTransform();
    std::vector<FValue*> cells{&localX};
    DGOpeAssist::UpdateFormulaValueHS(&central, cells, true, true);
  }
  MoveGlobalPinTo(pasted, centre);
  mmManager::ConvertTopic(&document, &central, ShapeKinds::kCentralTopic, nullptr, -1, true);
  std::vector<DGItem*> mains;
  central.GetmmSubShapes(mains, false, false, false);
  for (DGItem* main : mains) mmManager::ConvertTopic(&document, main, kMainTopicKind, &central, -1, true);
  if (mmTheme* theme = page.GetMMTheme()) {
    std::vector<DGItem*> below;
    central.GetSubShapes(below, false, true);
    for (DGItem* shape : below) theme->ApplyMMTheme(shape, -1, nullptr);
  }
  mmManager::ReLayoutMindMap(&central, false);
  return &central;
}

}  // namespace

void CEditorView::BindLinkedPageCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnCreateLinkedPage, this, CommandIds::kCreateLinkedPage);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateCreateLinkedPage, this, CommandIds::kCreateLinkedPage);
}

void CEditorView::OnCreateLinkedPage(wxCommandEvent&) {
  DGPage* source = m_pEditorDoc ? GetActivePage() : nullptr;
  DGItem* selected = source ? GetActiveObj() : nullptr;
  if (!selected) return;
  m_pEditorDoc->GetClipbdManager().Copy(this);
  DGPage* linked = m_pEditorDoc->AppendPage(L"Page-" + std::to_wstring(m_pEditorDoc->GetPagesCount() + 1));
  m_pEditorDoc->GetClipbdManager().Paste(this, 0);
  DGItem* pasted = GetActiveObj();
  const PointF centre = LinkedPageCentre(*linked);
  if (pasted && ShapeKinds::IsMindMapTopic(*selected)) {
    linked->SetMMTheme(source->GetMMThemeID());
    linked->SetMMThemeClrID(source->GetMMThemeClrID());
    DGHyperLink* there = AddLink(*selected, kLinkedTopic);
    if (DGItem* central = MakeLinkedMap(*m_pEditorDoc, *linked, *pasted, centre)) {
      if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(central);
      if (there) there->SubAddress = ShapeAddress(*linked, *central);
      if (DGHyperLink* back = AddLink(*central, kLinkedTopic)) back->SubAddress = ShapeAddress(*source, *selected);
    }
  } else if (pasted && ShapeKinds::IsOrgChartShape(*selected)) {
    DGHyperLink* there = AddLink(*selected, kLinkedDepartment);
    std::vector<DGItem*> tops;
    DGLayout::orgGetTopShapes(tops, linked);
    if (!tops.empty()) {
      MoveGlobalPinTo(*pasted, centre);
      if (there) there->SubAddress = ShapeAddress(*linked, *tops.front());
      if (DGHyperLink* back = AddLink(*tops.front(), kLinkedDepartment))
        back->SubAddress = ShapeAddress(*source, *selected);
    }
  } else if (pasted) {
    MoveGlobalPinTo(*pasted, centre);
  }
  linked->ExtendPageBreaks();
  const Gdiplus::Size total = linked->GetPageTotalSize();
  const CRect client = DGView::GetClientRect();
  linked->SetScrollPoint({(total.Width - client.Width()) / 2, (total.Height - client.Height()) / 2 - 2});
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::OnUpdateCreateLinkedPage(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc && GetActiveObj()); }
