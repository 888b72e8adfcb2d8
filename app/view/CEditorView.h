#pragma once
// The program's drawing view: the window in which a document's active page
// is shown, scrolled and zoomed. The model's view draws the page into the
// paint's own cairo context; this window routes the toolkit's messages to
// it, answers its callbacks and keeps the page tabs, the scroll bars and
// the zoom controls in step with the page. The page, not the view, keeps
// its zoom and scroll point, so every page reappears where it was left.
//
// The page-tab window creates one view per document, hands it the document
// and the child frame, and shows it under every page tab.
#include <string>
#include <vector>

#include <wx/window.h>

#include "app/view/WxViewHost.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"

class CPageTabCtrl;
class DGConnectLine;
class DGDocument;
class DGMulSel;
class DGText;
class TextRichEdit;
class wxCursor;
class wxFrame;
class wxMouseCaptureLostEvent;
class wxScrollEvent;
class wxScrollWinEvent;
class wxUpdateUIEvent;

class CEditorView : public wxWindow, public DGView {
 public:
  // What RefreshPageInfo is asked to bring in line.
  static constexpr unsigned kRefreshFirstDisplay = 0;
  static constexpr unsigned kRefreshZoom = 7;
  // View events that report the diagram kinds of the document: a diagram
  // command set a kind, and the first display.
  static constexpr int kEventDiagramKinds = 14;
  static constexpr int kEventInitialUpdate = 17;
  // Steps of the scroll bars, in pixels.
  static constexpr int kPageStep = 500;
  static constexpr int kLineStep = 20;

  explicit CEditorView(wxWindow* parent);
  ~CEditorView() override;

  // --- what the page-tab window hands the view ---
  // The document shown; every handler does nothing while it is null.
  void SetEditorDoc(DGDocument* document);
  DGDocument* GetEditorDoc() const { return m_pEditorDoc; }
  void SetChildFrame(wxFrame* frame) { m_pChildFrame = frame; }
  wxFrame* GetChildFrame() const { return m_pChildFrame; }
  // The tab control whose labels follow the pages and whose bar scrolls the
  // view horizontally.
  void SetPageTabCtrl(CPageTabCtrl* tabs);

  // First display of the document: tabs for its pages, the active page
  // current, scroll sizes, the page centred. For a document just read from
  // a file, an active page whose file kept no place for it also shows
  // whole, at the zoom that fits it into the window, while the window
  // settles to its size.
  enum class Display { kAsKept, kWholeUnplacedPage };
  void OnInitialUpdate(Display display = Display::kAsKept);

  // --- scrolling and zoom (CEditorViewScroll.cpp) ---
  // Sets the page's scroll point so that the page shows centred; the view
  // scrolls there at the next RefreshPageInfo.
  void CenterView() override;
  // Brings scroll sizes, scroll position, zoom controls and the status bar's
  // page readout in line with the active page.
  void RefreshPageInfo(unsigned reason) override;
  // The status bar's zoom slider moved to this position (1 to 20).
  void OnZoomSlider(int position);
  // The zoom commands: 100 %, centred; one slider position in (a positive
  // direction, at most to 400 %) or out.
  void ZoomToActualSize();
  void StepZoom(int direction);
  // Tells the top-level window the zoom to show (EVT_ZOOM_CONTROLS).
  void UpdateZoomControls();

  // --- the status bar's readouts (CEditorViewStatus.cpp) ---
  // Tells the top-level window which page is active and the zoom, as when
  // the view becomes the active one.
  void RefreshStatusBar();
  // Tells the top-level window which page of how many is active
  // (EVT_PAGE_INFO).
  void UpdatePageInfo();
  // Tells the top-level window the page point under a client point, in the
  // page's unit (EVT_MOUSE_POSITION).
  void UpdateStatusBarInfo(wxPoint client);

  // --- page tabs (CEditorViewPageTabs.cpp) ---
  void SetActivePageLabel(int index) override;
  void RemovePageLabel(int index) override;
  void RemoveAllPageLabel();
  int GetPageLabelCount() const;
  void InsertPageLabel(int index, const std::wstring& name) override;
  void RenamePageLabel(int index, const std::wstring& name) override;
  void ReOrderPageLabel(const std::vector<int>& order) override;

  // --- page commands (CEditorViewPageCommands.cpp) ---
  // Each change of the page list is one undo step of the document, so the
  // pages, their tabs and the undo history stay in step.
  // A page after the active one, named after the page count, active from
  // then on; with two pages or more it takes the active page's set-up.
  void AddPage();
  // Adds a page as AddPage does and copies the active page onto it through
  // the document's clipboard: its set-up, its background and, unless only
  // the background is asked for, its shapes. The copy is no part of the
  // undo step, which takes the new page away as a whole.
  void DuplicatePage(bool backgroundOnly);
  // Asks for the active page's new name and renames page and tab.
  void RenamePage();
  // Lets the user put the pages in a new order.
  void ReorderPages();
  // Removes the active page while another one stays.
  void RemovePage();
  // The page list commands need a second page.
  bool CanChangePageList() const { return GetPageLabelCount() > 1; }

  // --- model callbacks ---
  DGToolSet* GetToolSet() override { return &m_toolSet; }
  // (CEditorViewCursors.cpp) The cursor the window shows for a tool's
  // cursor style.
  static const wxCursor& GetCursorHandle(DGCursor_Style style);
  // Format previews come with the ribbon's galleries; nothing is previewed.
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
  // (CEditorViewEvents.cpp)
  void ViewEventsProc(int event, int param) override;

  // The window's scroll state, for the page-tab window and tests.
  const WxViewHost& GetViewHost() const { return m_host; }

  // --- the in-place text editor (CEditorViewTextEditor.cpp) ---
  // The shared editor while it is shown in this view; null otherwise.
  TextRichEdit* ShownEditor() const;
  // Ends the editing of the edited block; the page shows it again.
  void EndTextEditing();

 private:
  // What the first size messages after the first display still do.
  static constexpr int kSettlingSizes = 6;

  // The page centred, and fitted while that is asked.
  void PlaceSettlingPage();
  // (CEditorViewScroll.cpp) Zooms the active page to fit the client area
  // with a margin of 20 pixels and centres it.
  void FitPage();

  void OnPaint(wxPaintEvent& event);

  // --- the edit commands (CEditorViewEdit.cpp) ---
  void BindEditCommands();
  // Undoes the command's integer of steps when positive, else one.
  void OnEditUndo(wxCommandEvent& event);
  void OnEditRedo(wxCommandEvent& event);
  void OnEditCut(wxCommandEvent& event);
  void OnEditCopy(wxCommandEvent& event);
  void OnEditPaste(wxCommandEvent& event);
  // Copies the selection and pastes it in one go.
  void OnEditDuplicate(wxCommandEvent& event);
  void OnEditDelete(wxCommandEvent& event);
  void OnUpdateEditUndo(wxUpdateUIEvent& event);
  void OnUpdateEditRedo(wxUpdateUIEvent& event);
  void OnUpdateEditCopy(wxUpdateUIEvent& event);
  void OnUpdateEditPaste(wxUpdateUIEvent& event);
  // The operation on the block edited in place, filed as an editing step
  // of the kind and name; false while no block is edited.
  bool EditText(unsigned stepName, int kind, void (DGText::*operation)());
  void CopySelection();
  // Deletes the members not locked against deletion as one step; true
  // when a locked one was kept.
  bool DeleteUnlockedMembers(DGMulSel& selection, bool cut);
  // Tells the user that locked items were not deleted.
  void ShowLockMessage();
  // --- the connector commands (CEditorViewConnectors.cpp) ---
  // Each works on the active object when it is a connector, as one undo
  // step; without one it does nothing and its menu entry is disabled or
  // left as it is.
  void BindConnectorCommands();
  DGConnectLine* GetActiveConnector();
  void OnConnectorType(wxCommandEvent& event);
  void OnConnectorResetRoute(wxCommandEvent& event);
  void OnConnectorFixCode(wxCommandEvent& event);
  void OnConnectorJumpStyle(wxCommandEvent& event);
  void OnDocumentJumpMode(wxCommandEvent& event);
  void OnUpdateConnectorType(wxUpdateUIEvent& event);
  void OnUpdateConnectorResetRoute(wxUpdateUIEvent& event);
  void OnUpdateConnectorFixCode(wxUpdateUIEvent& event);
  void OnUpdateConnectorJumpStyle(wxUpdateUIEvent& event);
  void OnUpdateDocumentJumpMode(wxUpdateUIEvent& event);
  // Repaints the connector between its outline before the change and now,
  // with the line jumps of the page rebuilt, those of crossed connectors
  // too.
  void RepaintRouteChange(DGConnectLine& connector, const Gdiplus::RectF& before);
  // (CEditorViewTextEditor.cpp) Keys, characters and clicks go to the
  // shown editor; a character typed on a selected item starts editing.
  // Every move of the mouse also updates the status bar's readout.
  void OnViewKeyDown(wxKeyEvent& event);
  void OnViewKeyUp(wxKeyEvent& event);
  void OnViewChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMouseMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnEditorTimer(unsigned id);
  // (CEditorViewInput.cpp) Mouse and keys beside the editor go to the
  // active tool.
  static unsigned MouseKeysOf(const wxMouseEvent& event);
  // The Windows virtual key of a toolkit key the editor or a tool reads; 0
  // for a key taken as a character instead.
  static unsigned VirtualKey(int code);
  void LeftDownToTool(wxMouseEvent& event);
  void MotionToTool(wxMouseEvent& event);
  void LeftUpToTool(wxMouseEvent& event);
  void KeyToTool(wxKeyEvent& event, bool pressed);
  void OnLeftDClick(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // The shown editor stays over the edited block at the page's zoom.
  void FollowEditedText();
  // The editor over the page: its box, text, selection, caret and marks.
  void DrawEditor(Gdiplus::Graphics& screen);
  void RefreshEditor();
  void EditorChanged();
  void OnSize(wxSizeEvent& event);
  void OnItemTimer(unsigned id);
  // The diagram kinds that the document holds (events 14 and 17).
  void AddSolutionFlags(int flags);
  // The top-level window handles what the view tells it; none handles nothing.
  void TellTopLevelWindow(wxEvent& event);

  // (CEditorViewScroll.cpp)
  void OnVScroll(wxScrollWinEvent& event);
  void OnHScroll(wxScrollEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  // Ctrl zooms, Shift scrolls sideways, else the wheel scrolls down or up.
  void MouseWheel(unsigned mouseKeys, short delta, Gdiplus::Point client) override;
  // Scrolls one axis to a position and lets the page remember it.
  void ScrollAxis(int orient, int position);
  void ZoomWheel(int delta);
  void ScrollWheelHorizontally(int delta);
  void ScrollWheelVertically(int delta);
  // The page's zoom becomes factor, the view follows.
  void ApplyZoom(float factor);
  // Files the step that undoes a zoom of the page, before it zooms.
  void RecordZoom(DGPage& page);

  WxViewHost m_host;
  DGToolSet m_toolSet{this};
  DGDocument* m_pEditorDoc = nullptr;
  wxFrame* m_pChildFrame = nullptr;
  CPageTabCtrl* m_pTabs = nullptr;
  // 0 until the first display; then counts the size messages that still
  // centre the page.
  int m_nSizeCount = 0;
  // The jump style and the document's jump mode last chosen.
  int m_nLastJumpStyle = 0;
  int m_nLastJumpMode = 7;
  // Those size messages fit the page into the window as well.
  bool m_bFitWhileSettling = false;
  // A press inside the editor selects while the pointer moves.
  bool m_bEditorDrag = false;
};
