#pragma once
// The program's main window: the ribbon at the top, the documents as tabs in
// the middle, docking panes around them and the status bar below. Views,
// documents and dialogs reach it through CMainFrame::Get and call the
// services below.
#include <wx/aui/aui.h>
#include <wx/docview.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/RecoverableBackups.h"

#include <vector>

#include "app/frame/AfterFirstPaint.h"
#include "app/frame/CZoomPanPopupWindow.h"
#include "app/frame/DGPopupWindow.h"
#include "app/frame/RecentTextColors.h"
#include "app/frame/RibbonKeyTipMode.h"
#include "app/frame/ThemeLists.h"
#include "app/frame/ribbon/CDGRibbonFloaty.h"
#include "app/frame/ribbon/RibbonBuilder.h"
#include "app/frame/ribbon/RibbonMenu.h"
#include "app/frame/ribbon/RibbonTabBar.h"
#include "model/chart/ChartLayoutLibrary.h"
#include "platform/core/Clock.h"

class CBackStageView;
class CEditorDoc;
class CRibbonColorButton;
class CRibbonListButton;
class CRibbonTooltipCtrl;
class CLibPane;
class CSymbolListCtrl;
class CMainStatusBar;
class CFileRestorePane;
class CManagePane;
class CPropertyPane;
class CShapeSheetView;
class CSmartHelpPane;
class LibraryShapeQuery;
class LibrarySymbolQuery;
template <typename Part>
class ThemePartDefinedEvent;
class Theme;
class ThemeEffect;
class ThemeText;
using FontSetDefinedEvent = ThemePartDefinedEvent<ThemeText>;
using EffectSetDefinedEvent = ThemePartDefinedEvent<ThemeEffect>;
using ThemeDefinedEvent = ThemePartDefinedEvent<Theme>;
class ChartLayoutQuery;
class MindMapThemeQuery;
class MiniToolbarEvent;
class DGChart;
class DGPage;
class DGView;
class ThemeColor;
class MousePositionEvent;
class wxGenericProgressDialog;
class wxRibbonBar;
class wxRibbonGalleryEvent;
class wxRibbonBarEvent;
class wxRibbonButtonBarEvent;
class wxRibbonPage;
class wxUpdateUIEvent;
class wxRibbonPanelEvent;

class CMainFrame : public wxDocParentFrameAny<wxAuiMDIParentFrame> {
 public:
  // Reads the theme lists, before any window exists.
  CMainFrame();
  ~CMainFrame() override;

  // The application's main window; null while there is none.
  static CMainFrame* Get();

  // Creates the window with its ribbon, document tabs and status bar; false
  // when any part cannot be made.
  bool Create(wxDocManager* manager, const wxString& title);
  // The first showing makes the Home tab the active one, its panels built;
  // while the backstage view covers the ribbon, that waits until the first
  // frame has painted.
  bool Show(bool show = true) override;
  // Runs the job once the window has painted for the first time: start-up
  // work the first frame does not show (AfterFirstPaint).
  void CallAfterFirstPaint(std::function<void()> job);
  // The ribbon: the File tab, six permanent categories and the contextual
  // ones, hidden until their kind of object is selected (CMainFrameRibbon.cpp).
  // No category's panels are built yet: the first Show builds Home's.
  bool CreateRibbon();
  // The leading File tab, which opens the backstage view.
  void AddApplicationMenu();
  void AddHomeCategory();
  void AddInsertCategory();
  void AddPageLayoutCategory();
  void AddViewCategory();
  void AddLibraryCategory();
  void AddHelpCategory();
  void AddDrawingToolsCategory();
  void AddTableCategory();
  void AddPictureToolsCategory();
  void AddConnectorToolsCategory();
  void AddMindMapCategory();
  void AddOrgChartCategory();
  void AddFloorPlanCategory();
  void AddGanttCategory();
  void AddChartToolsCategory();

  // Shows or hides the categories of a context id (ContextIds). Showing one
  // that is shown changes nothing; showing a category of the selected object
  // hides the others of the selected object (ContextCategoriesHiddenBy).
  void ShowContextCategory(int contextId, bool show);
  bool IsContextCategoryShown(int contextId) const;
  // Makes the context's first category the active tab, unless the active
  // tab is one of its own or the ribbon shows no panels.
  void ActivateContextCategory(int contextId);
  // The application menu of the file commands.
  void ShowApplicationMenu();
  // --- the backstage view (CMainFrameBackStage.cpp) ---
  // Covers the client area with the backstage view on its New page, or
  // takes it away again; the view is made when first shown.
  void ShowBackStage(bool show);
  bool IsBackStageShown() const;
  // Null until first shown.
  CBackStageView* GetBackStage() const { return m_backStage; }
  // Runs a command as a menu item would, through the frame.
  void RunCommand(int id);
  // The command of the look button on the tab row, which does nothing of
  // its own: its menu does the work.
  static constexpr int kLookMenuCommand = 30412;
  // The menu of looks under the tab row's look button; its custom-look
  // entry asks for the look's colour.
  void ShowLookMenu();
  // The look button on the tab row (command 30412).
  wxWindow* GetLookMenuButton() const;
  // The leading File tab; its key tip is the application button's.
  wxRibbonPage* GetFileTab() const { return m_fileTab; }
  // The table a category's page was made from; null for the File tab.
  const RibbonCategorySpec* GetCategorySpec(const wxRibbonPage& page) const;
  // Alt shows the key tips of the tabs, the categories' and the frame's
  // table by command (RibbonKeyTips.h), unless the setting ShowKeyTips is
  // off.
  void SetRibbonKeyTips();
  RibbonKeyTipMode& GetKeyTips() { return *m_keyTips; }

  // The places the categories left in their panels for our own elements:
  // colour buttons, boxes, the table picker, galleries and labels.
  // Those of the categories built so far: a category's panels are built
  // when its tab is first shown (BuildCategoryPanels).
  const std::vector<RibbonOwnPlace>& GetRibbonOwnPlaces() const { return m_ribbonLayout.ownPlaces; }
  // Builds the panels of every category not shown yet, for whoever looks
  // for an element over the whole ribbon.
  void BuildAllCategoryPanels();
  // Makes and places the application's status bar (CMainStatusBar).
  bool CreateStatusBar();
  // The toolkit's own, kept reachable without default arguments so that a
  // call without arguments means ours alone.
  wxStatusBar* CreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override {
    return wxFrame::CreateStatusBar(number, style, id, name);
  }

  // Undoes that many steps of the active document as one command, as its
  // choice in the undo button's list does.
  void Undo(int steps);

  // --- the full-screen show (CMainFrameFullScreen.cpp) ---
  // Fills the screen with the frame and hides its bars, or brings them
  // back; then the active document's page is fitted to the screen, or gets
  // its zoom back (OnShowFullScreen, OnExitFullScreen). False when the mode
  // does not change.
  bool ShowFullScreen(bool show, long style = wxFULLSCREEN_ALL) override;
  // Where the next show starts: the document's first page, or the active
  // one.
  bool IsShowFromFirstPage() const { return m_bShowFromFirstPage; }

  // --- services ---
  // The document of the active document tab; null without one.
  CEditorDoc* GetActiveEditorDoc() const;
  // The drawing view of the active document; null without one.
  DGView* GetActiveEditorView() const;
  // The active page of the active document; null without one.
  DGPage* GetActivePage() const;
  // The window's title names the active document after the program:
  // "Quillo - drawing.dgdx"; the program alone for an empty name.
  void ShowDocumentName(const wxString& name);
  // After the last document window has gone no window of the frame holds
  // the keyboard; the frame's own client area takes it, so that its keys
  // (Ctrl+O, Ctrl+N) still work.
  void TakeKeyboardWithoutDocument();

  // --- timers, the autosave pass and progress (CMainFrameTimers.cpp) ---
  static constexpr int kAutoSaveTimer = 1002;
  static constexpr int kProgressTimer = 1006;
  // Starts the autosave pass at the interval of the setting AutoSaveElapse
  // (none for 0) and collects the backups earlier runs left behind into the
  // recovery pane, which shows when it lists any.
  void StartTimersAndScanBackups();
  bool IsAutoSaveRunning() const { return m_autoSaveTimer.IsRunning(); }
  // The clock the autosave pass weighs the time since its last run on; the
  // time counts from now on it. The system's until another is given.
  void SetClock(const Platform::Clock& clock);
  // Its ticks; Notify runs one at once.
  wxTimer& GetAutoSaveTimer() { return m_autoSaveTimer; }
  const RecoverableBackups& GetRecoverableBackups() const { return m_backups; }
  // The status bar's progress bar, shown at 0 or taken away. While shown it
  // advances by itself and goes once it passes the end; position -1 moves
  // it one step. The position is -1 while no bar is shown.
  void ShowStatusProgress(bool show);
  void SetStatusProgress(int position);
  int GetStatusProgress() const { return m_progressPosition; }
  // The bar runs without a known end (the open, save and backup jobs).
  void SetInfiniteProgress(bool infinite) { m_infiniteProgress = infinite; }
  // The modeless progress dialog of longer jobs: position 0 opens it anew,
  // later positions advance it, and 100 or more with a text closes it. A
  // report before any dialog exists is ignored.
  void ShowProgressDialog(int position, const wxString& text);
  wxGenericProgressDialog* GetProgressDialog() const { return m_progressDialog; }

  // --- the update check (CMainFrameUpdateCheck.cpp) ---
  // The automatic check's worker: asks the service the frame read when it
  // started it and sets the newer-version flag when the service names a
  // newer version. It touches nothing else of the frame.
  static void CheckForUpdateThread(CMainFrame* frame);
  // Starts the worker once per run, when the user named an update service.
  void StartUpdateCheck();
  // The notice that a newer version exists, near the screen's corner.
  void ShowUpdateNotification();
  bool HasNewerVersion() const { return m_newerVersion.load(); }
  bool IsUpdateCheckStarted() const { return m_updateCheck.joinable(); }
  // The notice while it is shown, else null.
  DGPopupWindow* GetUpdateNotice() const { return m_updateNotice; }

  // --- the frame's own commands (CMainFrameCommands.cpp) ---
  // The look colour button's choice becomes the custom look's colour and
  // the custom look the program's look.
  void OnLookColor(int color);
  // Gives the ribbon the colours of the look and keeps it as the program's.
  void ApplyApplicationLook(int look);

  CMainStatusBar* GetMainStatusBar() const { return m_statusBar; }
  // The pan-and-zoom overview's window while it is open, else null.
  CZoomPanPopupWindow* GetZoomPanPopup() const { return m_zoomPanPopup; }
  // The mini toolbar shown with the last context menu; null before one.
  CDGRibbonFloaty* GetMiniToolbar() const { return m_miniToolbar; }
  wxRibbonBar* GetRibbonBar() const { return m_ribbon; }
  // The docking panes gather around the document tabs here.
  wxAuiManager& GetPaneManager() { return m_paneManager; }
  // --- the docking panes (CMainFramePanes.cpp) ---
  // The panes hidden at start are made, hidden, the first time one of these
  // is asked for: start-up builds none of them.
  // The shape-data pane, which follows the active view's active item.
  CPropertyPane* GetPropertyPane();
  CSmartHelpPane* GetHelpPane();
  // The shape-sheet pane, which follows the active view's active item once
  // it has been shown.
  CShapeSheetView* GetShapeSheet();
  // The project pane, which groups pages of documents into projects.
  CManagePane* GetManagePane();
  // The backup-recovery pane, which offers the backups of earlier runs.
  CFileRestorePane* GetRestorePane();
  // The pane of the name (PaneNames), made when it was not yet; its info
  // is not Ok for a name of no pane.
  wxAuiPaneInfo& GetPaneMade(const wxString& name);
  // Whether the pane of the name has been made: what follows the selection
  // or the documents leaves a pane alone until it is.
  bool IsPaneMade(const wxString& name);
  // Whether the pane of the name has been made and is shown. (The pane
  // manager's answer for a name it does not know is a pane shown.)
  bool IsPaneShown(const wxString& name);
  // Shows the panes that belong to an open document: the project and
  // recovery panes when they were shown before the work panes were last
  // hidden (or, for the recovery pane, when start-up found backups), and
  // the library pane.
  void ShowStartPanes();
  // The remembered panes' bits.
  static constexpr unsigned kProjectPaneBit = 0x08;
  static constexpr unsigned kRestorePaneBit = 0x20;
  // Shows the help page (a file name such as "select.htm") in the context
  // help pane, unless it is the topic asked for last: where the user went
  // in the pane since then is left alone.
  void ShowHelpTopic(const std::wstring& topic);

  // --- libraries ---
  // The library pane, made when first asked for (see the panes above).
  CLibPane* GetLibPane();
  // Opens the library file as a tab of the library pane, which is shown;
  // null when nothing opened (CLibPane::LoadLibraryFile).
  CSymbolListCtrl* LoadLibraryFile(const std::wstring& path);
  // Opens every library a document names, in its order.
  void LoadLibraryFiles(const std::vector<std::string>& paths);
  // The symbol text of the symbol named `symbolName` in the library named
  // `libraryName` (its file name after the last backslash): an open one,
  // else the file of that name with ".dgt" in the program's library
  // folder, which opens as a tab. False when there is no such symbol.
  bool FindLibraryFile(const std::string& libraryName, const std::string& symbolName, std::string& xml);
  // A drawing view asks for a library shape the model needs: answered
  // through FindLibraryFile.
  void OnLibraryShape(LibraryShapeQuery& query);
  void OnLibrarySymbol(LibrarySymbolQuery& query);
  // Appends a sub-menu of the library menu resource, followed by the
  // libraries by category, to the menu of a button (Home's New button,
  // Insert's template button, the Library tab's open button); false,
  // with nothing appended, for any other resource.
  bool AppendLibraryMenu(unsigned resource, size_t popup, wxMenu& menu);
  // While the library menu is open, the entry under the pointer shows its
  // library's icons in a tooltip beside the pointer, until another entry
  // is highlighted or the menu closes.
  void PreviewLibrariesOnHover(wxMenu& menu);
  // The tooltip of the library menu's entries; null before the first one.
  const CRibbonTooltipCtrl* GetLibraryTip() const { return m_libraryTip; }
  // The theme parts the galleries show, by position; read at their first
  // use, which a plain start leaves until after its first paint.
  ThemeLists& GetThemeLists();
  Themes& GetThemes() { return GetThemeLists().GetThemes(); }
  // Previews the gallery entry under the pointer on the active drawing view
  // and tells it in the status bar; index -1 (no entry) ends the preview. A
  // gallery without previews changes nothing, the status bar included.
  void OnHighlightRibbonListItem(int index, int elementId);
  // Draws the quick-style galleries anew from the active document.
  void UpdateQuickStyleGallery();

 private:
  // A ribbon button runs the command of its id, as a menu item would.
  void OnRibbonButton(wxRibbonButtonBarEvent& event);
  // The arrow of a drop-down or split button opens its menu.
  void OnRibbonDropDown(wxRibbonButtonBarEvent& event);
  // The menu of the page commands under the add-page button.
  void OnPageMenu(wxRibbonButtonBarEvent& event);
  // The undo button's list of the active document's steps, newest first.
  void OnUndoList(wxRibbonButtonBarEvent& event);
  // A panel's launcher runs its command or opens its menu.
  void OnPanelLauncher(wxRibbonPanelEvent& event);
  // A click on the File tab opens the backstage view instead.
  void OnRibbonPageChanging(wxRibbonBarEvent& event);
  // The backstage view follows the frame's size.
  void OnSizeBackStage(wxSizeEvent& event);
  // The drawing view asks for a contextual category.
  void OnContextCategory(wxCommandEvent& event);
  wxRibbonPage* AddCategory(const RibbonCategorySpec& spec);
  void AddContextCategory(int contextId, const RibbonCategorySpec& spec);
  void SetContextPagesShown(int contextId, bool show);
  // Fills a page with its category's panels the first time it is shown;
  // hundreds of panels' widgets made at once would slow the start-up.
  void BuildCategoryPanels(wxRibbonPage& page);
  // Makes the Home tab the active one, once: at the first showing, or when
  // the backstage view that covered the ribbon at start goes.
  void ShowStartTab();
  // The ribbon's pane takes the height of the built panels.
  void FitRibbonPane();
  // The menu of a button from its table's items or the language library.
  bool FillButtonMenu(int id, wxMenu& menu);
  // The active document window gets the slider's zoom command.
  void OnZoomSlider(wxCommandEvent& event);
  // The active view's readouts go to the status bar.
  void OnZoomControls(wxCommandEvent& event);
  void OnPageInfo(wxCommandEvent& event);
  void OnMousePosition(MousePositionEvent& event);
  void OnActiveItem(wxCommandEvent& event);
  void OnHelpTopic(wxCommandEvent& event);
  // Makes the pane the first time, adding it to the pane manager under its
  // name and caption, at its place, hidden; true when it made it now.
  template <class Pane>
  bool MakeHiddenPane(Pane*& pane, const char* name, unsigned caption, wxAuiPaneInfo place);
  // The pane of the name, made; null for a name of no pane.
  wxWindow* MakePane(const wxString& name);
  // A pane closed by its own close button lets go of what it showed.
  void OnPaneClose(wxAuiManagerEvent& event);
  // Views of documents in other tabs may change too; only the active one
  // speaks for the status bar.
  bool IsFromActiveView(const wxEvent& event) const;

  // --- the full-screen show (CMainFrameFullScreen.cpp) ---
  // The view's show commands set where the show starts, then switch the
  // full-screen mode.
  void OnFullScreenShowCommand(wxCommandEvent& event);
  // The page fitted to the screen with rulers, colour bar and grid hidden;
  // their zoom and settings back afterwards.
  void OnShowFullScreen();
  void OnExitFullScreen();
  // The ribbon and the docking panes shown go for the show and come back
  // after it.
  void HidePanesForShow();
  void RestorePanesAfterShow();

  // --- timers (CMainFrameTimers.cpp) ---
  void BindTimers();
  void OnAutoSaveTimer(wxTimerEvent& event);
  void OnProgressTimer(wxTimerEvent& event);
  void OnStartProgress(wxCommandEvent& event);
  // Asks every drawing view under the frame to write its backup.
  void PostBackupToViews();

  // --- the update check (CMainFrameUpdateCheck.cpp) ---
  void BindUpdateCheck();
  // Help command 30271: asks the service now, or at once offers the
  // download page when a newer version is known.
  void OnCheckForUpdates(wxCommandEvent& event);
  // Ends a running check and waits for its worker.
  void StopUpdateCheck();

  // --- gallery previews (CMainFrameGalleryHover.cpp) ---
  // The galleries' hover and click events rise to the frame wherever the
  // galleries sit in the ribbon.
  void BindGalleryPreviews();
  void OnGalleryHover(wxRibbonGalleryEvent& event);
  void OnGalleryClick(wxRibbonGalleryEvent& event);
  // Applies the clicked entry of a theme or theme-part gallery as one step;
  // false for other galleries.
  bool ChooseThemeGalleryItem(int id, int index);

  // --- the theme lists' commands (CMainFrameThemeCommands.cpp) ---
  void BindThemeCommands();
  // Deletes the user theme of the theme gallery's chosen item and shows
  // the gallery without it; a predefined theme stays.
  void OnDeleteUserTheme(wxCommandEvent& event);
  void OnUpdateDeleteUserTheme(wxUpdateUIEvent& event);
  // The same for the colour-set gallery's chosen set.
  void OnDeleteColorSet(wxCommandEvent& event);
  void OnUpdateDeleteColorSet(wxUpdateUIEvent& event);
  // The theme colour set dialog (CCreateThemeClrDlg) on a copy of the
  // active document's colour set (the list's first without a document),
  // or on the chosen set itself; after OK the user's sets are written and
  // the gallery filled again.
  void OnNewColorSet(wxCommandEvent& event);
  void OnEditColorSet(wxCommandEvent& event);
  void RunColorSetDialog(ThemeColor& set, int mode);
  // Tells the user when a deletion could not be written; false when
  // nothing was deleted.
  bool ReportThemeDeletion(ThemeLists::Deletion deletion);
  // Tells the user when a theme list could not be written, so that its
  // change lasts only for this run; answers whether it was written.
  static bool ReportThemeListSaved(bool saved);
  // Draws the galleries of the command anew wherever the ribbon has them.
  void RefillGalleries(int commandId);
  // A drawing view asks for the mind-map themes: the list its gallery
  // shows, with the gallery's pictures when asked.
  void OnMindMapThemeQuery(MindMapThemeQuery& query);
  void OnFontSetDefined(FontSetDefinedEvent& event);
  void OnEffectSetDefined(EffectSetDefinedEvent& event);
  void OnThemeDefined(ThemeDefinedEvent& event);

  // --- the chart layouts (CMainFrameChartLayouts.cpp) ---
  void BindChartLayouts();
  // Loads the layouts of the chart's kind into the layout list.
  void UpdateChartLayoutGallery(const DGChart& chart);
  // The layouts loaded for the active view's chart; null without one.
  const ChartLayoutCollection* ActiveChartLayouts();
  // A drawing view asks for the layouts of a chart: the list is loaded
  // for it and the library handed over.
  void OnChartLayoutQuery(ChartLayoutQuery& query);

  // --- the mini toolbar beside the drawing's context menus (CMainFrameMiniToolbar.cpp) ---
  void BindMiniToolbar();
  // A drawing view opens a shape's or a text's context menu: a new mini
  // toolbar of its commands shows beside it, unless the appearance
  // settings turn it off.
  void OnMiniToolbar(MiniToolbarEvent& event);
  // The ribbon's own element of the command, or a button that runs it (or
  // opens its menu) as the ribbon's button does.
  wxWindow* MakeMiniToolbarControl(CDGRibbonFloaty& toolbar, int commandId);

  // --- drop-downs made ready before they open (CMainFrameRibbonMenus.cpp) ---
  void BindRibbonMenus();
  // The theme the galleries and palettes show: the active document's, or
  // a default one without a document.
  const Theme& GalleryTheme() const;
  // A gallery with a rendered strip drawn anew (RibbonGalleryStrips.h).
  void FillGallery(CRibbonListButton& gallery);
  // The library-topics gallery: the symbols of the library pane's active
  // tab with their icons and names; empty without a tab.
  void FillLibraryTopicsGallery(CRibbonListButton& gallery);
  // Shows the element's help topic and fills its drop-down from the
  // active document and selection.
  void OnBeforeShowRibbonItemMenu(wxCommandEvent& event);
  // The font colour button's palette ends with the recent text colours.
  void AppendRecentTextColors(CRibbonColorButton& button) const;
  // The active document's quick styles lose their lines.
  void OnNoQuickStyleLine(wxCommandEvent& event);

  // --- library commands (CMainFrameLibraries.cpp) ---
  // The Library tab's buttons, the library menu's entries and Insert's
  // template button.
  void BindLibraryCommands();
  void OnLibraryTabCommand(wxCommandEvent& event);
  void OnUpdateLibraryTabCommand(wxUpdateUIEvent& event);
  void OnLibraryMenu(wxCommandEvent& event);
  void OnUpdateLibraryMenu(wxUpdateUIEvent& event);
  void ShowLibraryPane();

  // --- commands (CMainFrameCommands.cpp) ---
  void BindFrameCommands();
  void OnApplicationLook(wxCommandEvent& event);
  void OnUpdateApplicationLook(wxUpdateUIEvent& event);
  // The look button on the tab row, opening the menu of looks.
  void CreateLookMenuButton();
  // The colour dialog of the custom look, then the look.
  void ChooseLookColor();
  void OnTogglePane(wxCommandEvent& event);
  // Shows or hides the context help pane; shown, it opens at its index.
  // Draws the active library's icons anew from its shapes on the active
  // page (command 34001); nothing without a drawing.
  void OnRedrawLibraryIcons(wxCommandEvent& event);
  // Gives the active library's symbols floor-plan dimension texts, built
  // on the active page (command 34000); nothing without a drawing.
  void OnAddFloorPlanDimensions(wxCommandEvent& event);
  void OnContextHelpPane(wxCommandEvent& event);
  void OnUpdateTogglePane(wxUpdateUIEvent& event);
  void OnNewTabGroup(wxCommandEvent& event);
  void OnUpdateNewTabGroup(wxUpdateUIEvent& event);
  // The active drawing moves into the tab group before (after) its own, in
  // the order of the groups' first drawings; enabled with such a group.
  void OnMoveToTabGroup(wxCommandEvent& event);
  // A right click on a drawing's tab opens the menu of the tab groups.
  void ShowTabGroupMenu(wxAuiNotebookEvent& event);
  void OnUpdateMoveToTabGroup(wxUpdateUIEvent& event);
  void OnWebPage(wxCommandEvent& event);
  // The options sheet, shown modally; its pages apply the settings.
  void OnOptions(wxCommandEvent& event);
  void OnUpdateRefreshProgress(wxUpdateUIEvent& event);
  void OnNewWindow(wxCommandEvent& event);
  void OnZoomPan(wxCommandEvent& event);
  // The overview, while it is open, follows the views (ZoomPanEvents.h).
  void OnZoomPanRepaint(wxCommandEvent& event);
  void OnZoomPanResize(wxCommandEvent& event);
  void OnZoomPanViewActivated(wxCommandEvent& event);
  void OnSwitchLayer(wxCommandEvent& event);
  // The shape style panels' launcher opens the Format Shape sheet.
  void OnFormatShapeLauncher(wxCommandEvent& event);
  // Without a drawing window only the commands that the frame or the
  // application run themselves are enabled: the others need a document.
  void OnUpdateNeedsDocument(wxUpdateUIEvent& event);
  // The font panel's launcher opens the text format sheet on its Font page.
  void OnTextSetupLauncher(wxCommandEvent& event);
  // The drawing view's print set-up; an open print preview is shown anew
  // with the new set-up.
  void OnPrintSetup(wxCommandEvent& event);
  // The list of open drawing windows; the chosen one becomes active.
  void OnWindowsDialog(wxCommandEvent& event);
  void RunViewCommand(wxWindow& view, int command);
  void OnUpdateSwitchLayer(wxUpdateUIEvent& event);

  wxAuiManager m_paneManager;
  // The program's name, the title without a document.
  wxString m_programTitle;
  RibbonTabBar* m_ribbon = nullptr;
  wxRibbonPage* m_fileTab = nullptr;
  CBackStageView* m_backStage = nullptr;
  wxRibbonPage* m_homePage = nullptr;
  bool m_startTabShown = false;
  RibbonLayout m_ribbonLayout;
  // The categories whose pages have no panels yet.
  std::map<wxRibbonPage*, const RibbonCategorySpec*> m_unbuiltCategories;
  std::map<const wxRibbonPage*, const RibbonCategorySpec*> m_categorySpecs;
  std::unique_ptr<RibbonKeyTipMode> m_keyTips;
  struct ContextPage {
    int contextId;
    wxRibbonPage* page;
  };
  std::vector<ContextPage> m_contextPages;
  CLibPane* m_libPane = nullptr;
  CRibbonTooltipCtrl* m_libraryTip = nullptr;
  CMainStatusBar* m_statusBar = nullptr;
  wxWeakRef<CZoomPanPopupWindow> m_zoomPanPopup;
  wxWeakRef<CDGRibbonFloaty> m_miniToolbar;
  ThemeLists m_themeLists;
  bool m_themeListsRead = false;
  ChartLayoutLibrary m_chartLayouts;
  RecentTextColors m_recentTextColors;
  // The theme gallery's item clicked last; -1 for none.
  int m_chosenThemeItem = -1;
  // The colour-set gallery's item clicked last; -1 for none.
  int m_chosenColorSetItem = -1;

  wxTimer m_autoSaveTimer{this, kAutoSaveTimer};
  wxTimer m_progressTimer{this, kProgressTimer};
  const Platform::Clock* m_clock = &Platform::Clock::System();
  Platform::Clock::TimePoint m_lastAutoSave = m_clock->Now();
  RecoverableBackups m_backups;
  int m_progressPosition = -1;
  bool m_infiniteProgress = false;
  // Destroyed through the toolkit, as every top-level window.
  wxGenericProgressDialog* m_progressDialog = nullptr;
  CPropertyPane* m_propertyPane = nullptr;
  CSmartHelpPane* m_helpPane = nullptr;
  CManagePane* m_managePane = nullptr;
  CFileRestorePane* m_restorePane = nullptr;
  AfterFirstPaint m_afterFirstPaint{*this};
  // The panes ShowStartPanes shows again, by the bits above.
  unsigned m_nPaneVisible = 0;
  CShapeSheetView* m_shapeSheet = nullptr;
  // The help topic asked for last; empty at start.
  std::wstring m_shownHelpTopic;
  // The full-screen show: where it starts, the zoom of its page and the
  // document's grid setting before it, and the panes it hid.
  bool m_bShowFromFirstPage = true;
  float m_fSavedZoom = 1.0f;
  bool m_bSavedGrid = false;
  std::vector<wxString> m_panesHiddenForShow;
  // The update check: the worker (joinable once started), the service it
  // asks, its flag of a newer version, the flag that ends it early, and the
  // notice shown.
  std::thread m_updateCheck;
  std::string m_updateService;
  std::atomic<bool> m_newerVersion{false};
  std::atomic<bool> m_stopUpdateCheck{false};
  wxWeakRef<DGPopupWindow> m_updateNotice;
};
