#include "app/view/CEditorView.h"

#include <gtk/gtk.h>

#include <memory>
#include <vector>

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/region.h>

#include "app/format/CFormatShapeDlg.h"
#include "app/format/chart/CFormatChartDlg.h"
#include "app/view/CPageTabCtrl.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/text/edit/CHSpellEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/PointerTools.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

// The scroll point of a page that was never shown: the readers keep no
// place for a page.
const Gdiplus::Point kUnplaced(-1, -1);

// GTK draws its scroll bars over the content by default and shows them only
// while scrolling; they would hide the drawing's edge, which a drawing view
// shows whole. The bars take their own room instead, as the page tabs' bar
// does.
void KeepScrollBarsBesideTheDrawing(GtkWidget* widget) {
  if (GTK_IS_SCROLLED_WINDOW(widget)) gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

// The window's update region as the client rectangles that make it up.
std::vector<CRect> UpdateRects(const wxRegion& region) {
  std::vector<CRect> rects;
  for (wxRegionIterator part(region); part; ++part) {
    const wxRect rect = part.GetRect();
    rects.push_back({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
  }
  return rects;
}

}  // namespace

CEditorView::CEditorView(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxWANTS_CHARS),
      m_host(*this, [this](unsigned id) { OnItemTimer(id); }) {
  SetHost(&m_host);
  InstallPointerTools(m_toolSet);
  KeepScrollBarsBesideTheDrawing(GetHandle());
  // The model's paint covers every pixel: nothing is erased before it.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CEditorView::OnPaint, this);
  Bind(wxEVT_SIZE, &CEditorView::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &CEditorView::OnMouseWheel, this);
  Bind(wxEVT_KEY_DOWN, &CEditorView::OnViewKeyDown, this);
  Bind(wxEVT_KEY_UP, &CEditorView::OnViewKeyUp, this);
  Bind(wxEVT_CHAR, &CEditorView::OnViewChar, this);
  Bind(wxEVT_LEFT_DOWN, &CEditorView::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CEditorView::OnMouseMotion, this);
  Bind(wxEVT_LEFT_UP, &CEditorView::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CEditorView::OnLeftDClick, this);
  Bind(wxEVT_RIGHT_DOWN, &CEditorView::OnRightDown, this);
  Bind(wxEVT_RIGHT_UP, &CEditorView::OnRightUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CEditorView::OnCaptureLost, this);
  BindEditCommands();
  BindBackupCommand();
  BindLinkCommands();
  BindTableCommands();
  BindGanttCommands();
  BindSymbolCommands();
  BindShapeDialogCommands();
  BindPrintCommands();
  BindZoomCommands();
  BindArrangeCommands();
  BindSelectionCommands();
  BindUtilityCommands();
  BindPaperCommands();
  BindPageSetupCommands();
  BindConnectorCommands();
  BindBranchCommands();
  BindOrgChartCommands();
  BindChartCommands();
  BindMindMapTopicCommands();
  BindLinkedPageCommands();
  BindMindMapLayoutCommands();
  BindMindMapExportCommands();
  BindMindMapGanttCommand();
  BindOrgImportCommand();
  BindGanttImportCommands();
  BindGanttConversionCommands();
  BindOrgFieldCommands();
  BindShapeDataCommands();
  BindToolCommands();
  BindPictureCommands();
  BindDocumentSettingCommands();
  BindFullScreenCommands();
  BindFloorPlanCommands();
  BindContextMenuCommands();
  BindQuickFormatCommands();
  BindFormatSheetCommands();
  BindQuickStyleCommands();
  BindColorButtonCommands();
  BindTextFormatCommands();
  BindShapeToolCommands();
  BindExportCommands();
  BindWebsiteCommands();
  BindShareCommands();
  for (const wxEventTypeTag<wxScrollWinEvent>& type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &CEditorView::OnVScroll, this);
}

// The document may outlive its window: it must not call back into a view
// that is gone.
CEditorView::~CEditorView() {
  if (CFormatShapeDlg* sheet = CFormatShapeDlg::Find(this)) sheet->ForgetView(this);
  if (CFormatChartDlg* sheet = CFormatChartDlg::Find(this)) sheet->SetChart(nullptr);
  if (m_pEditorDoc && m_pEditorDoc->GetDGView() == this) m_pEditorDoc->SetDGView(nullptr);
}

void CEditorView::SetEditorDoc(DGDocument* document) {
  // A multiple selection the tool holds lives on the document's page, which
  // goes with the document, before the view and its tools.
  if (m_pEditorDoc && m_pEditorDoc != document)
    if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(nullptr);
  if (m_pEditorDoc && m_pEditorDoc != document && m_pEditorDoc->GetDGView() == this) m_pEditorDoc->SetDGView(nullptr);
  m_pEditorDoc = document;
  AttachDocument(document);
}

void CEditorView::SetPageTabCtrl(CPageTabCtrl* tabs) {
  const wxEventTypeTag<wxScrollEvent> barEvents[] = {
      wxEVT_SCROLL_TOP,    wxEVT_SCROLL_BOTTOM,   wxEVT_SCROLL_LINEUP,     wxEVT_SCROLL_LINEDOWN,
      wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE};
  if (m_pTabs)
    for (const wxEventTypeTag<wxScrollEvent>& type : barEvents)
      m_pTabs->GetScrollBar()->Unbind(type, &CEditorView::OnHScroll, this);
  m_pTabs = tabs;
  m_host.SetHorizontalBar(tabs ? tabs->GetScrollBar() : nullptr);
  if (tabs)
    for (const wxEventTypeTag<wxScrollEvent>& type : barEvents)
      tabs->GetScrollBar()->Bind(type, &CEditorView::OnHScroll, this);
}

bool CEditorView::IsUnplaced(const DGPage& page) { return page.GetScrollPoint() == kUnplaced; }

void CEditorView::OnInitialUpdate(Display display) {
  if (!m_pEditorDoc) return;
  FillCursorTable();
  // A document is read before it is shown, so its pages got no tabs then.
  RemoveAllPageLabel();
  const std::vector<DGPage*>& pages = m_pEditorDoc->GetPages();
  for (size_t i = 0; i < pages.size(); ++i) InsertPageLabel(static_cast<int>(i), pages[i]->GetName());
  m_toolSet.NotifyDocChanged(m_pEditorDoc);
  m_toolSet.SetActiveTool(eToolSelect);
  UpdateRibbonFontBoxes();
  DGPage* page = GetActivePage();
  m_nSizeCount = 1;
  if (!page) return;
  m_bFitUnplacedPages = display == Display::kWholeUnplacedPage;
  m_bFitWhileSettling = m_bFitUnplacedPages && IsUnplaced(*page);
  SetActivePageLabel(m_pEditorDoc->GetActivePageIndex());
  m_host.SetScrollSizes(page->GetPageTotalSize(), {kPageStep, kPageStep}, {kLineStep, kLineStep});
  PlaceSettlingPage();
  RefreshPageInfo(kRefreshFirstDisplay);
  ViewEventsProc(kEventInitialUpdate, -1);
}

void CEditorView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!GetActivePage()) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    return;
  }
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContext(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  if (!native) return;
  Gdiplus::Graphics screen(native);
  OnDraw(screen, UpdateRects(GetUpdateRegion()));
  PlacePendingEditor();
  FollowEditedText();
  DrawEditor(screen);
}

void CEditorView::OnSize(wxSizeEvent& event) {
  DGView::OnSize();
  m_host.UpdateBars();
  UpdateRulers();
  // A page turned to or zoomed since it was placed ends the settling: the
  // user's page and zoom stand.
  const DGPage* page = GetActivePage();
  if (m_bFitWhileSettling && (page != m_settlingPage || (page && page->GetUserZoomFactor() != m_settlingZoom)))
    EndSettling();
  if (m_nSizeCount >= 1 && m_nSizeCount <= kSettlingSizes) {
    PlaceSettlingPage();
    RefreshPageInfo(kRefreshFirstDisplay);
    ++m_nSizeCount;
  }
  event.Skip();
}

void CEditorView::PlaceSettlingPage() {
  if (m_bFitWhileSettling)
    FitPage();
  else
    CenterView();
  m_settlingPage = GetActivePage();
  m_settlingZoom = m_settlingPage ? m_settlingPage->GetUserZoomFactor() : 0;
}

// The model's items number their timers after their IDs; the tools and the
// editor's spelling check have timers of their own.
void CEditorView::OnItemTimer(unsigned id) {
  if (IsToolTimer(id)) {
    OnToolTimer(id);
    return;
  }
  if (id == CHSpellEdit::kCheckTimer) {
    OnEditorTimer(id);
    return;
  }
  DGPage* page = GetActivePage();
  if (!page || id < DGItem::kTimerIdBase) return;
  DGObject* object = page->GetObjectByID(id - DGItem::kTimerIdBase);
  if (DGItem* item = object ? object->ObjToItem() : nullptr) item->OnTimer();
}
