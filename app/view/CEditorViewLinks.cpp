// Hyperlinks and actions of shapes: a link to a page or shape of this or
// another document shows its target at the zoom the link asks for; web
// addresses, files and folders go to the desktop's opener. The shape's
// menu runs its action rows and follows its hyperlink rows.
#include <wx/docview.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/CHyperLinkDlg.h"
#include "app/view/HyperlinkDialogValues.h"
#include "app/view/LinkZoom.h"
#include "app/view/LinkedFileSearch.h"
#include "base/FileHelpers.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGAttachment.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/tools/DGFloatButton.h"
#include "model/tools/DGTool.h"
#include "model/tools/ShapeLinksEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

constexpr const wchar_t* kMissingLinkedFile =
    L"Cannot find the attchment. Please put the attchment in the same folder with Quillo file!";
// The room a fitted link target leaves in the client area, in pixels.
constexpr float kLinkFitMargin = 40;
// A drawing whose box is no wider or higher than this has nothing to fit.
constexpr float kNoExtent = 1.1920929e-7f;

// Addresses that name a document of the program.
bool IsDocumentAddress(const std::wstring& address) {
  return address.find(L"dgx") != std::wstring::npos || address.find(L"dgdx") != std::wstring::npos;
}

// The file of the view's document; empty for one without a file.
std::wstring DocumentFilePath(DGDocument* document) {
  const auto* file = dynamic_cast<wxDocument*>(document);
  return file ? file->GetFilename().ToStdWstring() : std::wstring();
}

// The desktop opens the attached file; a file that is gone is told.
void OpenAttachment(const DGAttachment& attachment) {
  if (attachment.Path.empty() || !IsFileExist(attachment.Path))
    ShowMessage(kMissingLinkedFile, wxOK | wxICON_INFORMATION);
  else
    OpenOnDesktop(Platform::WideToUtf8(attachment.Path));
}

}  // namespace

void CEditorView::BindLinkCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnRunAction, this, CommandIds::kRunActionFirst, CommandIds::kRunActionLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateRunAction, this, CommandIds::kRunActionFirst, CommandIds::kRunActionLast);
  Bind(wxEVT_MENU, &CEditorView::OnFollowLink, this, CommandIds::kFollowLinkFirst, CommandIds::kFollowLinkLast);
  Bind(wxEVT_MENU, &CEditorView::OnInsertHyperlink, this, CommandIds::kInsertHyperlink);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateInsertHyperlink, this, CommandIds::kInsertHyperlink);
}

void CEditorView::EditHyperlinksOf(DGItem& item) {
  if (!m_pEditorDoc) return;
  CHyperLinkDlg dialog(this, HyperlinkDialogValues::CopiesOf(item.GetHyperLinkSheet()), *m_pEditorDoc);
  if (dialog.ShowModal() != wxID_OK) return;
  ShapeLinksEdit::SetHyperlinks(item, dialog.GetLinks());
  ViewEventsProc(kEventShapeEdited, -1);
}

// Nothing while text is edited or several items are selected; with
// nothing selected the links are the active page's.
void CEditorView::OnInsertHyperlink(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (GetActiveText() || (item && item->ObjToMultiSel())) return;
  if (!item) item = GetActivePage();
  if (!item) return;
  ShowHelpTopic("hyperlink.htm");
  EditHyperlinksOf(*item);
}

void CEditorView::OnUpdateInsertHyperlink(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  event.Enable(item && !item->ObjToMultiSel() && item->GetObjectType() != eObjClip);
}

void CEditorView::OnRunAction(wxCommandEvent& event) {
  if (DGItem* item = GetActiveObj()) RunAction(*item, event.GetId() - CommandIds::kRunActionFirst);
}

void CEditorView::RunAction(DGItem& item, int row) {
  ShapeLinksEdit::RunAction(item, row, GetActivePage());
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::LeavePostClick(int command, DGItem* item, int extra) {
  if (item) m_postClick = PostClick{command, item, item->GetID(), extra};
}

// A link may open another page or document and an action may change the
// page: both wait until the tool has finished with the click.
void CEditorView::RunPostClick() {
  if (!m_postClick) return;
  const PostClick click = *m_postClick;
  m_postClick.reset();
  DGPage* page = GetActivePage();
  // The pointer is only compared: the item may be gone.
  DGItem* item = page && page->GetObjectByID(click.itemID) == click.item ? click.item : nullptr;
  if (!item) return;
  if (click.command >= CommandIds::kFollowLinkFirst && click.command <= CommandIds::kFollowLinkLast)
    DoHyperlink(item, click.command - CommandIds::kFollowLinkFirst, click.extra);
  else if (click.command >= CommandIds::kRunActionFirst && click.command <= CommandIds::kRunActionLast)
    RunAction(*item, click.command - CommandIds::kRunActionFirst);
  else if (click.command == kFloatCmdOpenAttachment && item->GetAttachment())
    OpenAttachment(*item->GetAttachment());
  else if (click.command == kFloatCmdAttachment)
    EditAttachmentOf(*item);
  else if (click.command == kFloatCmdComment)
    EditNoteOf(*item);
}

void CEditorView::OnUpdateRunAction(wxUpdateUIEvent& event) {
  DGItem* item = GetActiveObj();
  const DGAction* action = item ? item->GetActionSheet().GetAt(event.GetId() - CommandIds::kRunActionFirst) : nullptr;
  event.Enable(action && !action->Disabled.ResultBool());
  event.Check(action && action->Checked.ResultBool());
}

void CEditorView::OnFollowLink(wxCommandEvent& event) {
  DoHyperlink(GetActiveObj(), event.GetId() - CommandIds::kFollowLinkFirst, -1);
}

void CEditorView::DoHyperlink(DGItem* item, int row, int /*taskId*/) {
  const DGHyperLink* found = item ? item->GetHyperLinkSheet().GetAt(row) : nullptr;
  if (!found) return;
  // Following a link may open documents and change pages: it works on its
  // own copy of the row.
  const DGHyperLink link = *found;
  const std::string address = Platform::WideToUtf8(link.Address);
  if (address.starts_with("http")) return OpenOnDesktop(address);
  if (address.starts_with("www")) return OpenOnDesktop("http://" + address);
  if (IsDocumentAddress(link.Address)) return FollowDocumentLink(link);
  if (link.Address.empty()) return ShowLinkTarget(link);
  if (link.Type == DGHyperLink::kFile) {
    if (const std::optional<std::wstring> file = LocateLinkedFile(link.Address, true))
      OpenOnDesktop(Platform::WideToUtf8(*file));
    return;
  }
  OpenOnDesktop(link.Type == DGHyperLink::kWeb ? Platform::WideToUtf8(link.GetWebPageUrl()) : address);
}

std::optional<std::wstring> CEditorView::LocateLinkedFile(const std::wstring& address, bool foldersToo) const {
  if (IsFileExist(address) || (foldersToo && IsFolderExist(address)))
    return Platform::WideFromPath(std::filesystem::absolute(Platform::PathFromWide(address)));
  if (const auto found = LinkedFileSearch::FindBesideDocument(DocumentFilePath(m_pEditorDoc), address))
    return Platform::WideFromPath(*found);
  ShowMessage(kMissingLinkedFile, wxOK | wxICON_INFORMATION);
  return std::nullopt;
}

// The document opens, or comes to the front when it is open; its own view
// then shows the target. Changing the page of another document is no step
// of this one's undo list.
void CEditorView::FollowDocumentLink(const DGHyperLink& link) {
  const std::optional<std::wstring> file = LocateLinkedFile(link.Address, false);
  CEditorApp* app = CEditorApp::Get();
  if (!file || !app) return;
  auto* document = dynamic_cast<DGDocument*>(app->OpenDocumentFile(*file));
  if (auto* view = document ? dynamic_cast<CEditorView*>(document->GetDGView()) : nullptr) view->ShowLinkTarget(link);
}

void CEditorView::ShowLinkTarget(const DGHyperLink& link) {
  DGDocument* document = m_pEditorDoc;
  DGPage* page = document && !link.SubAddress.empty()
                     ? document->GetPageByName(HyperlinkDialogValues::LinkedPageName(link.SubAddress))
                     : nullptr;
  if (!page) return;
  document->SetActivePage(page);
  // A document just opened for the link shows the link's target, not its
  // page fitted into the window.
  EndSettling();
  if (!ZoomForLink(*page, LinkZoom::FromText(link.ExtraInfo))) return;
  ScrollPagePointToCentre(*page, {page->GetWidth() / 2, page->GetHeight() / 2});
  RefreshPageInfo(kRefreshZoom);
  const std::optional<unsigned long> id = HyperlinkDialogValues::LinkedShapeId(link.SubAddress);
  DGObject* object = id ? page->GetObjectByID(*id) : nullptr;
  DGItem* item = object ? object->ObjToItem() : nullptr;
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!item) return;
  ScrollPagePointToCentre(*page, item->GetCenterPt());
  if (tool) tool->SelectObject(item);
  RefreshPageInfo(kRefreshZoom);
}

// The fits are in screen pixels; the page's zoom counts them at the
// screen's scale, as the view's own fit does.
bool CEditorView::ZoomForLink(DGPage& page, const LinkZoom& zoom) {
  const CRect client = DGView::GetClientRect();
  const float width = static_cast<float>(client.Width()) - kLinkFitMargin;
  const float height = static_cast<float>(client.Height()) - kLinkFitMargin;
  const float devScale = ::GetDPI().GetDevScale();
  float factor = 1;
  switch (zoom.kind) {
    case LinkZoom::Kind::kKeep:
      return true;
    case LinkZoom::Kind::kFactor:
      factor = zoom.factor;
      break;
    case LinkZoom::Kind::kPageWidth:
      factor = width / page.GetWidth() / devScale;
      break;
    case LinkZoom::Kind::kDrawing: {
      const Gdiplus::RectF drawing = page.GetOutline2(DGItem::kOutlinePainted);
      if (drawing.Width <= kNoExtent || drawing.Height <= kNoExtent) return false;
      factor = std::min(width / drawing.Width, height / drawing.Height) / devScale;
      break;
    }
    case LinkZoom::Kind::kWholePage:
      factor = std::min(width / page.GetWidth(), height / page.GetHeight()) / devScale;
      break;
  }
  page.Zoom(factor);
  return true;
}

void CEditorView::ScrollPagePointToCentre(DGPage& page, Gdiplus::PointF point) {
  // The total size places the page in the scrollable area at its zoom.
  page.GetPageTotalSize();
  const float scale = page.GetDZFactor();
  const Gdiplus::PointF zero = page.GetTopLeftPt();
  const CRect client = DGView::GetClientRect();
  page.SetScrollPoint({static_cast<int>(std::lround(point.X * scale + zero.X - client.Width() / 2.f)),
                       static_cast<int>(std::lround(point.Y * scale + zero.Y - client.Height() / 2.f))});
}
