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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/window.h>

#include "app/view/WxViewHost.h"
#include "model/core/DGMessageType.h"
#include "model/render/DGView.h"
#include "model/render/ImageFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/tools/DGToolSet.h"

class CPageTabCtrl;
class ContextMenu;
class DGRuler;
class DGColor;
class Paint;
class DGChart;
class DGConnectLine;
class DGDocument;
class DGGantt;
class DGImage;
class DGItem;
class DGLayer;
class DGMulSel;
class DGSelectTool;
class DGTable;
class DGTableCell;
class Folioprint;
class DGText;
class MindMapThemeQuery;
struct DGHyperLink;
struct LinkZoom;
class SheetPrintout;
class TextRichEdit;
class Theme;
class wxCursor;
class wxFrame;
class wxMouseCaptureLostEvent;
class wxScrollEvent;
class wxScrollWinEvent;
class wxUpdateUIEvent;

enum class ContextCategoryAction : long;

class CEditorView : public wxWindow, public DGView {
 public:
  // What RefreshPageInfo is asked to bring in line.
  static constexpr unsigned kRefreshFirstDisplay = 0;
  static constexpr unsigned kRefreshPageUnit = 4;
  static constexpr unsigned kRefreshZoom = 7;
  // The view event of a new selected item (or none), and of a tool that
  // changed the selected items (moved, resized, vertices edited).
  static constexpr int kEventSelectionChanged = 0;
  static constexpr int kEventShapeEdited = 2;
  // View events that report the diagram kinds of the document: a diagram
  // command set a kind, and the first display.
  static constexpr int kEventDiagramKinds = 14;
  static constexpr int kEventInitialUpdate = 17;
  // View events of a table cell's editing starting and ending.
  static constexpr int kEventCellEditStarted = 7;
  static constexpr int kEventCellEditEnded = 8;
  // Steps of the scroll bars, in pixels.
  static constexpr int kPageStep = 500;
  static constexpr int kLineStep = 20;

  explicit CEditorView(wxWindow* parent);
  ~CEditorView() override;

  // --- what the page-tab window hands the view ---
  // The document shown; every handler does nothing while it is null.
  void SetEditorDoc(DGDocument* document);
  DGDocument* GetEditorDoc() const { return m_pEditorDoc; }
  // The document written to the path as the FTP dialog's file type
  // (FtpConnection::FileType), without asking for a file. False when
  // nothing may be uploaded: the document, PDF, SVG or picture could not
  // be written (each failure told), or a picture type without an active
  // page.
  bool WriteUploadCopy(int type, const std::wstring& path);
  void SetChildFrame(wxFrame* frame) { m_pChildFrame = frame; }
  wxFrame* GetChildFrame() const { return m_pChildFrame; }
  // The tab control whose labels follow the pages and whose bar scrolls the
  // view horizontally.
  void SetPageTabCtrl(CPageTabCtrl* tabs);
  // The ruler window around the view, told of every scroll, zoom and size
  // change; a view shown without rulers has none.
  void SetRulers(DGRuler* rulers) { m_pRulers = rulers; }
  DGRuler* GetRulers() const { return m_pRulers; }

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
  // Scrolls as the model's view does and brings the rulers along.
  void ScrollToPosition(Gdiplus::Point position) override;
  // (CEditorViewRulers.cpp) Tells the rulers the page's place, unit and zoom
  // and the scroll position, so that they repaint.
  void UpdateRulers();
  // The page stays where it is shown now through the size messages still to
  // come after the first display.
  void EndSettling() { m_nSizeCount = kSettlingSizes + 1; }
  // A page that was never shown: no scroll place of its own yet.
  static bool IsUnplaced(const DGPage& page);
  // The status bar's zoom slider moved to this position (1 to 20).
  void OnZoomSlider(int position);
  // Tells the top-level window the zoom to show (EVT_ZOOM_CONTROLS).
  void UpdateZoomControls();
  // (CEditorViewZoomPan.cpp) The pan-and-zoom overview follows the view:
  // drawn again after the view's page was (the model calls this after a
  // paint that changed zoom, scroll or contents), sized for the page's
  // proportions after its size or orientation changed, and told to forget
  // what it tracked when this view becomes the active one. Each goes to the
  // top-level window as a ZoomPanEvents.h event.
  void SynchronizeZoomPan() override;
  void ResizeZoomPanWindow();
  // The view became the active one: the status bar's page and zoom, and
  // the overview, are brought to this view.
  void OnActivateView();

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
  // Makes the cursor of every style a tool asks for; the first display of
  // a document does it.
  static void FillCursorTable();
  // (CEditorViewThemePreview.cpp) The previewed theme or theme part on a
  // copy of an item's format, or the previewed format gallery's entry on a
  // marked item's (GalleryFormats.h); false for the other modes.
  bool SetPreShapeFmt(ShapeFormat& format, unsigned lockWord, int mode) override;
  // The previewed quick style's text, or text position or colour, on a
  // marked item's text block (GalleryTextFormats.h).
  bool SetPreTextFmt(TextFormat& format, unsigned lockWord, int option) override;
  // (CEditorViewEvents.cpp)
  void ViewEventsProc(int event, int param) override;

  // --- hyperlinks and shape actions (CEditorViewLinks.cpp) ---
  // Follows the item's hyperlink row: a page or shape of this document (one
  // undo step) or of another one, a web address, a file or a folder.
  void DoHyperlink(DGItem* item, int row, int taskId) override;
  // The command of a floating button or menu row clicked beside the item,
  // run once the click is over: its hyperlink or action row, or its
  // attachment opened on the desktop.
  void LeavePostClick(int command, DGItem* item, int extra);

  // --- formula functions that reach the window (CEditorViewFormulaCommands.cpp) ---
  // DOCMD (one argument, else the interpreter's exception of code 8) and
  // REPLACEPHOTO for the item whose formula runs them; with check they only
  // answer whether they would run.
  bool _Function_Execute(DGItem* item, int code, std::vector<ExpVariant>& arguments, bool check) override;

  // --- the watermark gallery (CEditorViewDocumentSettings.cpp) ---
  // The preset's watermark shown over the page while the user points at it
  // in the gallery, the document untouched; without preview the document's
  // watermark as one undo step. kEndWatermarkPreview shows the document's
  // own again; another number outside the presets does nothing.
  static constexpr int kEndWatermarkPreview = -1;
  void SetWatermark(int preset, bool preview);

  // --- theme previews (CEditorViewThemePreview.cpp, GalleryThemes.h) ---
  // Pending-format modes of the theme galleries: every item not locked
  // against themes is drawn with the previewed theme's part.
  static constexpr unsigned kPreviewThemeColors = 1;
  static constexpr unsigned kPreviewThemeEffects = 2;
  static constexpr unsigned kPreviewThemeFonts = 3;
  static constexpr unsigned kPreviewWholeTheme = 4;
  // The theme the drawing takes the previewed part from; null until the
  // first preview.
  void SetPreviewTheme(const Theme& theme);
  const Theme* GetPreviewTheme() const { return m_previewTheme.get(); }

  // --- format gallery previews (GalleryFormats.h) ---
  // What the format galleries and colour buttons write their hovered entry
  // into; the drawing shows the marked items with it.
  ShapeFormat& GetPreviewShapeFormat() { return m_previewShapeFormat; }
  // The colour as the selected items' solid fill (border and title shapes
  // take it on their line too) or line paint, each one undo step that
  // keeps what follows the theme.
  void ApplyFillColor(const DGColor& color);
  void ApplyLineColor(const DGColor& color);
  TextFormat& GetPreviewTextFormat() { return m_previewTextFormat; }
  // The previewed text format loaded from the selection, as the text
  // commands and their check states read it.
  void ReloadPreviewTextFormat();
  // The ribbon's font face and size boxes show the current text's face
  // and size: the edited text's at its selection, else the selection's
  // (the previewed format is loaded again from it), else the document's
  // default. A box without an entry for them keeps what it shows.
  void UpdateRibbonFontBoxes();

  // --- printing (CEditorViewPrint.cpp) ---
  // The document's sheets as a printout for the print loop or a preview.
  std::unique_ptr<SheetPrintout> NewPrintout() const;
  // --- zoom and jumps (CEditorViewZoom.cpp) ---
  // Zooms so that the page rectangle fills the client area and shows
  // centred; nothing for a side of about zero.
  void ZoomToSize(float x, float y, float width, float height);
  // The page at the zoom, the item in the middle of the client area.
  void ZoomView(DGItem* item, float zoom);
  // Makes the page of that ID active, shows its shape of that ID in the
  // middle and selects it; nothing when either is missing.
  void GotoShape(int shapeId, int pageId);
  // --- pictures (CEditorViewPictures.cpp) ---
  // Inserts the picture file in the middle of the view as one undo step:
  // ".emf" and ".wmf" files (in any case) as a metafile shape, others as
  // an image. False, with nothing inserted, without an active page or
  // for a file that gives no picture.
  bool InsertImage(const std::wstring& path);
  // The same for a bitmap, which the caller keeps; the item takes the
  // default formats when asked.
  bool InsertImage(Gdiplus::Bitmap* bitmap, bool defaultFormats);
  // Insert > Picture: the file chosen in the open dialog goes in as
  // InsertPictureFile does.
  void OnInsertPicture(wxCommandEvent& event);
  // The picture file inserted as InsertImage does; a picture that is not
  // a metafile then shows the picture tools' tab, made active, and the view
  // takes the keyboard, also when the file gave no picture.
  void InsertPictureFile(const std::wstring& path);
  // A picture file as a shape for a mind-map topic on the page, shown at
  // most 400 units on its longer side: a metafile for ".emf" and ".wmf",
  // else an image, whose JPEG or BMP pixels are kept at most 800 on a side.
  // Null for a file that gives no picture.
  DGItem* BuildTopicPicture(DGPage& page, const std::wstring& path);
  // --- data charts (CEditorViewCharts.cpp) ---
  // A data chart of sample data in the middle of the view, added as one
  // undo step and selected; nothing without an active page.
  void InsertSampleChart();
  // --- selection (CEditorViewSelection.cpp) ---
  // Selects every item of the active layer that can be selected and is not
  // hidden in a branch; while a block is edited, its whole text.
  void SelectAll();
  // --- the crop frame (CEditorViewClip.cpp) ---
  // Saves the page under the selected crop frame as a picture file of the
  // type chosen in a save dialog: BMP, JPEG, GIF, TIFF or PNG. An area
  // longer than 5120 page units is refused with a message, as is a file
  // that cannot be written.
  void ClipView() override;
  // The figure dialog of the drawing mode's figure tool, run modally.
  void SetDMShapesDragValue(unsigned figure) override;
  // --- layers and replacements (CEditorViewLayers.cpp,
  // CEditorViewReplace.cpp) ---
  // Makes the layer of the shown page active as one undo step; nothing for
  // the active layer.
  void NotifyLayerChanged(DGLayer* layer);
  // Replaces the selected items (the members of a multiple selection), or
  // with wholeLayer every item of the active layer, by the shape of the
  // item text, named name when that is not empty, as one undo step. False,
  // with the user told, when nothing was replaced.
  bool ReplaceShapes(const std::string& xml, const std::string& name, bool wholeLayer);
  // --- arrange commands (CEditorViewArrange.cpp) ---
  // Groups the members of the multiple selection as one undo step; the
  // group is selected.
  void OnEditPack();
  // Dissolves the selected group, unless it is locked against it, as one
  // undo step; its members are selected.
  void OnEditUnpack();

  // --- click-to-place (CEditorViewPlacement.cpp) ---
  // With a library shape pending for a click, places it with its pin at
  // the client point, as one undo step, selected by the selection tool,
  // and the shape is no longer pending; a text that builds no item places
  // nothing and stays pending. True when the click was the placement's
  // (also when it placed nothing), false when nothing was pending.
  bool PlacePendingShape(Gdiplus::Point client);

  // (CEditorViewLibraryDrag.cpp) The item text of a library shape, asked
  // of the top-level window (LibraryShapeQuery); name is the shape's.
  // Empty when either name is, or when no library holds the shape.
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override;

  // --- drags the view starts (CEditorViewLibraryDrag.cpp) ---
  // The entries of the shape list and the rulers. Points are client points
  // of this view, mouseKeys the MK_ bits of the event.
  // The shape list drags the pending library shape (PendingLibraryShape
  // filled, clickToPlace clear) and the pointer is over this view: the
  // first call builds the shape, puts it on the active page under the
  // pointer and starts the selection tool's drag (only with the left
  // button in mouseKeys); every later call moves it. True while such a
  // drag runs; false, with nothing changed, when nothing is pending, the
  // tool is busy or the text builds no item.
  bool DragPendingShape(Gdiplus::Point client, unsigned mouseKeys);
  // A ruler was pressed: the next move of the pointer over the view pulls
  // a new guide out of it (across the page from the vertical ruler, along
  // it from the horizontal one). The view's own handlers take it from
  // there; the release drops it.
  void ArmGuideDrag(bool fromVerticalRuler);
  // Drops what a drag the view started carries, at the client point, as
  // one undo step, runs the dropped shape's drop formula and ends the
  // pending shape. False when no such drag runs.
  bool DropViewDrag(Gdiplus::Point client);
  // Ends a drag the view started without dropping (Escape, or a release
  // over the shape list): the dragged shape leaves the page and nothing is
  // filed. False when no such drag runs.
  bool CancelViewDrag();
  // A drag the view started runs (the tool's drag states).
  bool IsViewDragRunning() const;

  // The window's scroll state, for the page-tab window and tests.
  const WxViewHost& GetViewHost() const { return m_host; }

  // --- the in-place text editor (CEditorViewTextEditor.cpp) ---
  // The shared editor while it is shown in this view; null otherwise.
  TextRichEdit* ShownEditor() const;
  // Ends the editing of the edited block; the page shows it again.
  void EndTextEditing();

  // The rows and columns last picked in the ribbon's table grid, which the
  // grid's insert command uses; 0 until one was picked.
  static void SetTableGridSize(int rows, int columns);

  // The main window's Format Shape sheet, made at the first call, turned
  // to the page (0 fill, 1 line colour, 2 line style, 3 shadow, 4 picture)
  // with the active item loaded, and shown.
  void ShowFormatShapeDialog(int page);
  // The text format sheet on the page (CTextSetup::Page) for the active
  // text block, else the active item; the sheet files its own step.
  // Nothing without either.
  void OpenTextSetup(int page);

  // Where InsertSymbol put the character.
  enum class SymbolInsertion { kIntoText, kIntoCell, kAsShape };
  // The character of the font into the text or table cell being edited,
  // else a new shape of its outline in the middle of the view as one undo
  // step (none without an active page) (CEditorViewSymbols.cpp).
  SymbolInsertion InsertSymbol(const std::wstring& font, int code);

 private:
  // What the first size messages after the first display still do.
  static constexpr int kSettlingSizes = 6;

  // The page centred, and fitted while that is asked.
  void PlaceSettlingPage();
  // (CEditorViewScroll.cpp) Zooms the active page to fit the client area
  // with a margin of 20 pixels and centres it.
  void FitPage();

  void OnPaint(wxPaintEvent& event);

  // --- the print commands (CEditorViewPrint.cpp) ---
  void BindPrintCommands();
  // Print through the dialog, or print direct to the default printer.
  void OnFilePrint(wxCommandEvent& event);
  void OnFilePrintPreview(wxCommandEvent& event);
  void OnUpdateFilePrint(wxUpdateUIEvent& event);
  // --- zoom commands (CEditorViewZoom.cpp) ---
  void BindZoomCommands();
  // 100 %, fit page, fit width, a slider step, the drawing's extent; each
  // files a zoom step first.
  void OnZoom(wxCommandEvent& event);
  // One slider position in (a positive direction, at most to 400 %) or
  // out; false when there is no such position.
  bool StepZoom(int direction);
  // The page's scroll point puts the page point in the client centre.
  void ScrollPageTo(Gdiplus::PointF centre);
  void OnPageUnit(wxCommandEvent& event);
  void OnUpdatePageUnit(wxUpdateUIEvent& event);

  // --- page, margin and print set-up dialogs (CEditorViewPageSetup.cpp) ---
  void BindPageSetupCommands();
  // The page set-up sheet as one undo step of the active page, filed when
  // the sheet applied anything.
  void OnPageSetup(wxCommandEvent& event);
  void OnPageMargins(wxCommandEvent& event);
  void OnFilePrintSetup(wxCommandEvent& event);

  // --- paper and orientation (CEditorViewPaper.cpp) ---
  void BindPaperCommands();
  // Files an undo step of the document that was already carried out.
  void FileStep(Action* step);
  void OnPaperGallery(wxCommandEvent& event);
  void OnOrientationGallery(wxCommandEvent& event);
  // The active page sized to its drawing, which moves to its middle, as
  // one undo step.
  void OnFitPageToDrawing(wxCommandEvent& event);

  // --- arrange commands (CEditorViewArrange.cpp) ---
  void BindArrangeCommands();
  // The selected multiple selection; null for none or a single item.
  DGMulSel* ActiveSelection();
  // Runs the edit on the selected item and the active page and repaints
  // the area it answers with the connectors' line jumps; page breaks
  // follow when asked. Nothing without a selection.
  void RunArrangeEdit(const std::function<Gdiplus::RectF(DGItem&, DGPage&)>& edit, bool extendsPage);
  // Runs another command of the view, as a gallery item does; with the
  // gallery's item when one is given.
  void RunCommand(int id, int galleryItem = -1);
  void OnAlignGallery(wxCommandEvent& event);
  void OnAlign(wxCommandEvent& event);
  void OnDistributeGallery(wxCommandEvent& event);
  void OnDistribute(wxCommandEvent& event);
  void OnSameSize(wxCommandEvent& event);
  void OnRotateGallery(wxCommandEvent& event);
  void OnRotateFlip(wxCommandEvent& event);
  void OnOrder(wxCommandEvent& event);
  void OnToggleLock(wxCommandEvent& event);
  void OnUpdateNeedsSelection(wxUpdateUIEvent& event);
  void OnUpdateNeedsMultiSelection(wxUpdateUIEvent& event);
  void OnUpdateUngroup(wxUpdateUIEvent& event);
  void OnUpdateLock(wxUpdateUIEvent& event);

  // The items a replacement works on.
  std::vector<DGItem*> ReplacementTargets(bool wholeLayer);

  // (CEditorViewClip.cpp) The tool's crop frame; null while none is
  // selected.
  DGItem* ActiveClipFrame() const;
  static Gdiplus::RectF CropArea(DGItem& frame, DGPage& page);
  // Writes the page's area as a picture file of the type; false when the
  // file could not be written, which then keeps what it held.
  static bool SavePageArea(DGPage& page, Gdiplus::RectF area, const std::wstring& path, const char* mimeType);

  // --- selection commands (CEditorViewSelection.cpp) ---
  void BindSelectionCommands();
  // All lines and connectors, or all shapes, of the active layer.
  void OnSelectByKind(wxCommandEvent& event);
  // Moves the selection, or the whole layer, to the page's centre.
  void OnCenterDrawing(wxCommandEvent& event);

  // --- utility commands (CEditorViewUtilities.cpp) ---
  void BindUtilityCommands();
  void OnFindText(wxCommandEvent& event);
  void OnCheckSpelling(wxCommandEvent& event);
  // The "SpellCheck" setting on and off; its entry names what a click does.
  void OnAutoSpellCheck(wxCommandEvent& event);
  void OnUpdateAutoSpellCheck(wxUpdateUIEvent& event);
  void OnReplaceText(wxCommandEvent& event);
  void OnCompressFile(wxCommandEvent& event);
  void OnReportForm(wxCommandEvent& event);

  // --- the data chart's commands (CEditorViewCharts.cpp) ---
  void BindChartCommands();
  // The active item when it is a data chart, else null.
  DGChart* ActiveDataChart();
  void OnInsertSampleChart(wxCommandEvent& event);
  void OnChartCommand(wxCommandEvent& event);
  void OnChartLayoutGallery(wxCommandEvent& event);
  void OnSaveChartLayout(wxCommandEvent& event);
  void OnUpdateLegendToggle(wxUpdateUIEvent& event);
  void OnUpdateFormatChart(wxUpdateUIEvent& event);
  // Shows the changed chart: its area is drawn again.
  void ShowChartChange(DGChart& chart);

  // --- the Gantt chart as a mind map or a timeline (CEditorViewGanttConversions.cpp) ---
  void BindGanttConversionCommands();
  // The active item when it is a Gantt chart, else null.
  DGGantt* ActiveGanttChart();
  void OnGanttToMindMap(wxCommandEvent& event);
  void OnGanttToTimeline(wxCommandEvent& event);
  void OnUpdateGanttConversion(wxUpdateUIEvent& event);
  // The page a conversion made, its breaks around the drawing, centred.
  void ShowConvertedPage();

  // --- the organisational-chart import (CEditorViewOrgImport.cpp) ---
  void BindOrgImportCommand();
  // Runs the import wizard; what it builds is one undo step.
  void OnOrgImportData(wxCommandEvent& event);

  // --- the Gantt chart import (CEditorViewGanttImport.cpp) ---
  void BindGanttImportCommands();
  // Runs the import wizard; a chart it placed before being cancelled goes.
  void RunGanttImport();
  void OnGanttImport(wxCommandEvent& event);
  // The import, then every task of the active chart selected.
  void OnGanttImportAndSelect(wxCommandEvent& event);

  // --- shape data (CEditorViewShapeData.cpp) ---
  void BindShapeDataCommands();
  // The definition dialog on the selected shape's rows, applied as one
  // undo step; nothing for no shape, a clipping frame or several shapes.
  void OnShapeData(wxCommandEvent& event);
  void OnUpdateShapeData(wxUpdateUIEvent& event);
  // The values form on the shape's rows, shown again after each
  // redefinition.
  void ShowShapeDataValues(DGItem& item);
  // A table file chosen by the user poured into the data-driven chart; a
  // workbook through a text file of its first sheet. A file that cannot be
  // read as a table is told.
  void ImportShapeData(DGItem& item);

  // --- the org charts' display options and fields (CEditorViewOrgFields.cpp) ---
  void BindOrgFieldCommands();
  // Each dialog's result applied to every chart shape as one undo step; a
  // changed shape size asks whether the charts are laid out again.
  void OnOrgDisplayOptions(wxCommandEvent& event);
  void OnOrgDefineFields(wxCommandEvent& event);

  // --- the edit commands (CEditorViewEdit.cpp) ---
  void BindEditCommands();
  // Undoes the command's integer of steps when positive, else one.
  void OnEditUndo(wxCommandEvent& event);
  void OnEditRedo(wxCommandEvent& event);
  void OnEditCut(wxCommandEvent& event);
  void OnEditCopy(wxCommandEvent& event);
  void OnEditPaste(wxCommandEvent& event);
  // Asks which of the clipboard's formats to paste and pastes that one.
  void OnEditPasteSpecial(wxCommandEvent& event);
  void OnEditPasteHere(wxCommandEvent& event);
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
  // Tells the user that locked items were not deleted.
  void ShowLockMessage();
  // Ends a drag of the active tool (cancels a drag from a library) before
  // a command changes the page.
  void EndToolDrag();
  // Clears the texts of the table's selected cells as one step.
  void ClearSelectedCells(DGTable& table);
  // With the text-block tool, deletes the selected block of the selected
  // item as one step; false when the tool has no block selected.
  bool DeleteSelectedTextBlock();
  // --- the branch commands (CEditorViewBranches.cpp) ---
  // Collapse, expand, drill and end drill on the active shape of a
  // diagram, each as one undo step; disabled where it changes nothing.
  void BindBranchCommands();
  // The active single item; a multiple selection is no shape of a
  // hierarchy, and the commands pass it by.
  DGItem* GetActiveBranchShape();
  void OnBranchCommand(wxCommandEvent& event);
  void OnUpdateBranchCommand(wxUpdateUIEvent& event);
  // --- the org-chart commands (CEditorViewOrgChart.cpp) ---
  // The shape commands work on the active single shape, the others on the
  // active page; each change is one undo step, repainted with the page's
  // breaks extended and the active tool's handles rebuilt.
  void BindOrgChartCommands();
  void OnOrgShapeCommand(wxCommandEvent& event);
  void OnUpdateOrgShapeCommand(wxUpdateUIEvent& event);
  void OnOrgLayoutStyle(wxCommandEvent& event);
  void OnOrgReLayout(wxCommandEvent& event);
  void OnOrgAutoLayout(wxCommandEvent& event);
  void OnUpdateOrgAutoLayout(wxUpdateUIEvent& event);
  void OnOrgSpacing(wxCommandEvent& event);
  void OnUpdateOrgSpacing(wxUpdateUIEvent& event);
  // The charts as a CSV or TAB-separated UTF-8 file or a workbook the user
  // names, the workbook then opened on the desktop; a file that cannot be
  // written is reported with its name.
  void OnOrgExport(wxCommandEvent& event);
  void RepaintOrgChange(const Gdiplus::RectF& area);
  // --- the mind-map topic commands (CEditorViewMindMapTopics.cpp) ---
  // A topic beside the selected one or below the central topic, a
  // sub-topic below the selected topic, several sub-topics from the lines
  // of a dialog: each one undo step, the new topic selected.
  void BindMindMapTopicCommands();
  void OnInsertTopic(wxCommandEvent& event);
  void OnInsertSubtopic(wxCommandEvent& event);
  void OnAddMultipleTopics(wxCommandEvent& event);
  void OnUpdateAddMultipleTopics(wxUpdateUIEvent& event);
  // A picture file chosen by the user put into the selected topic as one
  // undo step; a file that gives no picture is reported and changes
  // nothing.
  void OnInsertTopicPicture(wxCommandEvent& event);
  void OnUpdateInsertTopicPicture(wxUpdateUIEvent& event);
  // The symbol chosen in the library-topics gallery (the event's index in
  // the library pane's active tab) put into the selected topic as one undo
  // step; a symbol the topic cannot hold is reported and changes nothing.
  void OnInsertTopicSymbol(wxCommandEvent& event);
  void OnUpdateInsertTopicSymbol(wxUpdateUIEvent& event);
  // Puts the item built on the page into the topic as one undo step; false,
  // with the item released and no step, when the topic cannot hold it.
  bool PutIntoTopic(DGPage& page, DGItem& topic, DGItem& item);
  // Where the pictures of the selected topic (or of the topic holding the
  // selected picture) sit: one undo step that lays its map out again.
  void OnTopicPicturePosition(wxCommandEvent& event);
  void OnUpdateTopicPicturePosition(wxUpdateUIEvent& event);
  // That topic when it has a place cell ("mmPP"); null otherwise.
  DGItem* GetPicturePlaceTopic();
  // The active object when it is a mind-map topic; null otherwise.
  DGItem* GetActiveTopic();
  // Selects the new topic, when there is one, and repaints the page.
  void SelectNewTopic(DGItem* topic);
  // --- copy to a linked page (CEditorViewLinkedPage.cpp) ---
  // The selection copied onto a new page "Page-<n>" and centred there; a
  // copied topic or org-chart department and its copy link to each other,
  // and a copied topic becomes the central topic of a map of its own. No
  // undo step of its own: the paste files one.
  void BindLinkedPageCommands();
  void OnCreateLinkedPage(wxCommandEvent& event);
  void OnUpdateCreateLinkedPage(wxUpdateUIEvent& event);
  // --- the mind-map layout commands (CEditorViewMindMapLayout.cpp) ---
  // The direction and connector style of the selected branch, numbering
  // and spacing of the page's maps, each one undo step; the lock of every
  // topic connector of the document.
  void BindMindMapLayoutCommands();
  void OnMindMapDirection(wxCommandEvent& event);
  void OnMindMapConnectorStyle(wxCommandEvent& event);
  void OnUpdateMindMapConnectorStyle(wxUpdateUIEvent& event);
  void OnMindMapNumbering(wxCommandEvent& event);
  void OnUpdateMindMapNumbering(wxUpdateUIEvent& event);
  void OnMindMapSpacing(wxCommandEvent& event);
  void OnUpdateMindMapSpacing(wxUpdateUIEvent& event);
  void OnMindMapLockConnectors(wxCommandEvent& event);
  void OnUpdateMindMapLockConnectors(wxUpdateUIEvent& event);
  // Repaints a changed area of the page when there is one and lets the
  // page breaks take in the drawing.
  void RepaintMindMapChange(const Gdiplus::RectF& area);
  // --- the mind-map themes offered (CEditorViewMindMapThemes.cpp) ---
  // The top-level window's answer to the question for its mind-map themes.
  MindMapThemeQuery AskMindMapThemes(bool withPictures);
  // The theme at the event's place in that list on the active page as one
  // undo step, as the ribbon gallery applies it.
  void OnMindMapTheme(wxCommandEvent& event);
  // --- the mind map as a Gantt chart (CEditorViewMindMapGantt.cpp) ---
  void BindMindMapGanttCommand();
  // The active page's central topic, or else its first top topic; null on
  // a page without a mind map.
  DGItem* MindMapRoot();
  void OnMindMapToGantt(wxCommandEvent& event);
  void OnUpdateMindMapToGantt(wxUpdateUIEvent& event);
  // --- the outline exports (CEditorViewMindMapExport.cpp) ---
  // The topic outline of every page written to a comma-separated or a text
  // file, a workbook or a Word document the user names; all but the
  // comma-separated file then open on the desktop.
  void BindMindMapExportCommands();
  void OnMindMapExport(wxCommandEvent& event);
  // The file the user chose for an export of that extension (".csv",
  // ".txt", ".xlsx", ".docx"); empty when cancelled.
  std::wstring AskExportFile(const std::wstring& extension);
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
  // --- the table commands (CEditorViewTables.cpp) ---
  static inline int s_tableGridRows = 0;
  static inline int s_tableGridColumns = 0;
  // Each works on the active object when it is a table on a page, as one
  // undo step; without one it does nothing.
  void BindTableCommands();
  DGTable* GetActiveTable();
  // The ribbon's size boxes show the selected cells' common width and
  // height in the page's unit ("0.00 mm" when they differ).
  void ShowTableCellSizes();
  // A width (height) typed into the ribbon's box goes to the columns
  // (rows) of the selected cells as one step.
  void OnTableCellSize(wxCommandEvent& event);
  // After a table edit: the handles refreshed and the changed area
  // repainted. False, with nothing done, for an edit that left no area.
  bool RepaintTableChange(const std::optional<Gdiplus::RectF>& dirty);
  // A new table of the size centred in the view, as one undo step; false
  // without an active page or a count below 1.
  bool InsertNewTable(int rows, int columns);
  void OnTableSplit(wxCommandEvent& event);
  void OnInsertTableGrid(wxCommandEvent& event);
  void OnInsertTable(wxCommandEvent& event);
  void OnTableInsert(wxCommandEvent& event);
  void OnTableMerge(wxCommandEvent& event);
  void OnTableDelete(wxCommandEvent& event);
  void OnTableDistribute(wxCommandEvent& event);
  void OnTableAlign(wxCommandEvent& event);
  void OnTableBorders(wxCommandEvent& event);
  void OnTableMargins(wxCommandEvent& event);
  void OnTableStatistics(wxCommandEvent& event);
  void OnUpdateNeedsTable(wxUpdateUIEvent& event);
  void OnUpdateTableMerge(wxUpdateUIEvent& event);
  void OnUpdateTableAlign(wxUpdateUIEvent& event);
  void OnUpdateTableBorders(wxUpdateUIEvent& event);
  void OnUpdateTableStatistics(wxUpdateUIEvent& event);
  // --- the Gantt chart commands (CEditorViewGantt.cpp) ---
  // Each works on the active item when it is a Gantt chart, as one undo
  // step; without one, or when its update rule says no, it does nothing.
  void BindGanttCommands();
  DGGantt* GetActiveGantt();
  // Whether the command's update rule holds for the active chart.
  bool IsGanttCommandEnabled(int id);
  // After a Gantt edit: the handles rebuilt and the area it answered
  // repainted; nothing for an edit that answered nothing.
  void RepaintGanttChange(const std::optional<Gdiplus::RectF>& area);
  void OnGanttIndent(wxCommandEvent& event);
  void OnGanttOutdent(wxCommandEvent& event);
  void OnGanttInsertTask(wxCommandEvent& event);
  void OnGanttInsertSubTask(wxCommandEvent& event);
  void OnGanttDeleteTask(wxCommandEvent& event);
  void OnGanttLink(wxCommandEvent& event);
  void OnGanttUnlink(wxCommandEvent& event);
  void OnGanttDateSettings(wxCommandEvent& event);
  // The chart's settings sheet; its OK files one undo step when anything
  // changed, and the view repaints the old and the new outline.
  void ShowGanttSettings(DGGantt& chart);
  void OnGanttInsertColumn(wxCommandEvent& event);
  void OnGanttDeleteColumn(wxCommandEvent& event);
  void OnGanttHyperlink(wxCommandEvent& event);
  void OnGanttBackComment(wxCommandEvent& event);
  void OnGanttFrontComment(wxCommandEvent& event);
  void OnGanttRollLater(wxCommandEvent& event);
  void OnGanttRollEarlier(wxCommandEvent& event);
  void OnGanttRollToTask(wxCommandEvent& event);
  void OnGanttRollToTaskEnd(wxCommandEvent& event);
  void OnGanttExportTaskList(wxCommandEvent& event);
  void OnUpdateGanttCommand(wxUpdateUIEvent& event);
  // --- tool and display commands (CEditorViewTools.cpp) ---
  void BindToolCommands();
  // The active tool is in the middle of an operation: tool commands and
  // most keys wait for its end.
  bool IsToolBusy() const;
  // Asks the top-level window to show the help page of a command.
  void ShowHelpTopic(const wxString& topic);
  // Repaints at the level, with the tool's overlay while an item is active.
  void RepaintWithOverlay(unsigned level);
  void OnToolCommand(wxCommandEvent& event);
  void OnUpdateToolCommand(wxUpdateUIEvent& event);
  void OnSelectAllCommand(wxCommandEvent& event);
  void OnSelectByType(wxCommandEvent& event);
  // The painter picks up the selected item's format; its button is
  // enabled with an item other than a clipping frame selected.
  void OnFormatPainter(wxCommandEvent& event);
  void OnUpdateFormatPainter(wxUpdateUIEvent& event);
  // The panning tool, or back to the selection tool while it is chosen;
  // enabled with an active page, checked while it is chosen.
  void OnPanTool(wxCommandEvent& event);
  void OnUpdatePanTool(wxUpdateUIEvent& event);
  bool IsPanToolActive() const;
  void OnViewGrid(wxCommandEvent& event);
  void OnViewGuides(wxCommandEvent& event);
  // Both snapping bits off when either is on, else both on.
  void OnSnapToggle(wxCommandEvent& event);
  void OnUpdateViewGrid(wxUpdateUIEvent& event);
  void OnUpdateViewGuides(wxUpdateUIEvent& event);
  void OnUpdateSnapToggle(wxUpdateUIEvent& event);
  void OnViewRuler(wxCommandEvent& event);
  void OnViewPageBreaks(wxCommandEvent& event);
  void OnFloatButtons(wxCommandEvent& event);
  void OnUpdateViewRuler(wxUpdateUIEvent& event);
  void OnUpdateViewPageBreaks(wxUpdateUIEvent& event);
  void OnUpdateFloatButtons(wxUpdateUIEvent& event);
  // (CEditorViewLibraryDrag.cpp) The pending shape built for the active
  // page, its glue records kept aside for the drop; null when its text
  // builds no item. Anything but a background goes on the active layer.
  DGItem* BuildPendingShape(DGPage& page);
  // The selection tool, made the active tool; null without one.
  DGSelectTool* ActivateSelectTool();
  // Starts the guide drag that ArmGuideDrag armed at the client point;
  // false when none was armed or the tool is busy.
  bool StartArmedGuideDrag(Gdiplus::Point client);
  // The ruler whose guide the next move pulls out: 0 none, else the kind.
  int m_armedRuler = 0;
  // --- keys (CEditorViewKeys.cpp) ---
  // A key pressed or released while no text is edited: nudges, Tab
  // through the selection, Ctrl to the tool; the rest to the tool as
  // before.
  void OnViewKeyDownOutsideEditor(wxKeyEvent& event);
  // Tab: the item after the selected one in the active layer, or the next
  // member's turn as the reference of a multiple selection.
  void SelectNextItem();
  // F2: the selected shape's first text is edited, all of it selected;
  // nothing for a shape without text or whose text is locked.
  void EditSelectedText();
  // The selection moves by the step in the arrow's direction as one undo
  // step.
  void NudgeSelection(unsigned key, float step);
  // (CEditorViewPageKeys.cpp) Page Up, Page Down, Home and End scroll, or
  // turn the pages while the frame fills the screen; the arrows scroll a
  // line with nothing selected or with Ctrl. False for other keys.
  bool ScrollOrTurnForKey(const wxKeyEvent& event);
  bool IsFullScreenShown() const;
  // The page at the index (none outside the page list) fitted into the
  // window.
  void TurnToPage(int index);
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
  void LeftDownToTool(wxMouseEvent& event);
  void MotionToTool(wxMouseEvent& event);
  void LeftUpToTool(wxMouseEvent& event);
  void KeyToTool(wxKeyEvent& event, bool pressed);
  void OnLeftDClick(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  // (CEditorViewContextMenu.cpp) A release while a library shape waits for
  // its click cancels the placing; otherwise the context menu.
  void OnRightUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // Escape: the editing ends and the block's shape is selected.
  void LeaveTextEditing();
  // --- the table's editor (CEditorViewCellEditor.cpp) ---
  // The selected table while one of its cells is edited; null otherwise.
  DGTable* EditedTable() const;
  // The selected Gantt chart while one of its texts is edited in the
  // shared editor, which the view then shows and types into; null
  // otherwise.
  DGGantt* EditedGantt() const;
  // Tab (Shift+Tab) edits the next (previous) cell of the selected table
  // with its text selected; Tab in the last cell adds a row first, as one
  // undo step. False without a table or a cell to start from.
  bool TabInTable(bool backward);
  // An arrow key on the selected table: without Shift the editing moves
  // to the neighbouring cell once the caret stands at the edge it points
  // to (at once while no cell is edited); with Shift the cell selection
  // grows or shrinks about its anchor. False when the key is left to the
  // editor, or to the nudge while no cell is edited.
  bool ArrowInTable(int code, bool shift);
  bool MoveToNeighbourCell(DGTable& table, int code);
  bool ExtendCellSelection(DGTable& table, int code);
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
  // The contextual ribbon categories of the selected item and of the
  // document's diagram kinds (CEditorViewContextCategories.cpp).
  void ShowSelectionCategories();
  void ShowDiagramCategories();
  void TellContextCategory(int contextId, ContextCategoryAction action);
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
  // Scrolls one axis as the bar's message of the type would.
  void ScrollStep(int orient, wxEventType type);
  void ZoomWheel(int delta);
  void ScrollWheelHorizontally(int delta);
  void ScrollWheelVertically(int delta);
  // The page's zoom becomes factor, the view follows.
  void ApplyZoom(float factor);
  // Files the step that undoes a zoom of the page, before it zooms.

  // --- hyperlinks and shape actions (CEditorViewLinks.cpp) ---
  void BindLinkCommands();
  // Runs the action row of the selected item as one undo step; its state
  // follows the row's Disabled and Checked cells.
  void OnRunAction(wxCommandEvent& event);
  void RunAction(DGItem& item, int row);
  // Runs and forgets the command a click left, for its item when that is
  // still on the page.
  void RunPostClick();
  // After the relationship line tool's release the pointer tool is active.
  void EndRelationshipLine();
  void OnUpdateRunAction(wxUpdateUIEvent& event);
  void OnFollowLink(wxCommandEvent& event);
  // The linked file (or folder) where the address says, else beside the
  // document; nothing, with a message, when neither exists.
  std::optional<std::wstring> LocateLinkedFile(const std::wstring& address, bool foldersToo) const;
  void FollowDocumentLink(const DGHyperLink& link);
  // The hyperlink dialog for the item (a shape or a page); its links
  // replace the item's as one undo step after OK.
  void EditHyperlinksOf(DGItem& item);
  void OnInsertHyperlink(wxCommandEvent& event);
  void OnUpdateInsertHyperlink(wxUpdateUIEvent& event);
  // Activates the link's page (as an undo step when asked), zooms as the
  // link says, centres the page and then the linked shape, and selects it.
  void ShowLinkTarget(const DGHyperLink& link);
  // Applies the link's zoom to the page; false when there is nothing to
  // fit, which leaves the view as it is.
  bool ZoomForLink(DGPage& page, const LinkZoom& zoom);
  // The page point comes to the middle of the client area at the next
  // RefreshPageInfo.
  void ScrollPagePointToCentre(DGPage& page, Gdiplus::PointF point);

  // --- the current shape's dialogs (CEditorViewShapeDialogs.cpp) ---
  void BindShapeDialogCommands();
  // What a click on the shape does (ClickEventDlg), stored as one step.
  void OnClickEvent(wxCommandEvent& event);
  void OnEditAttachment(wxCommandEvent& event);
  // A single current shape: no multiple selection.
  void OnUpdateShapeDialog(wxUpdateUIEvent& event);
  // The attachment dialog (CEditAttachmentDlg) for the item, its change
  // stored as one step.
  void EditAttachmentOf(DGItem& item);
  void OnEditNote(wxCommandEvent& event);
  void EditNoteOf(DGItem& item);

  // --- what the model reports (CEditorViewEvents.cpp) ---
  void OnTextEditStarted();
  void OnTextEditEnded(int textID);
  void OnCellEditStarted();
  void OnCellEditEnded();
  void OnGanttEditEnded();
  // What an edited block's new text brings about: a mind map laid out
  // again, a typed floor-plan size, the shape-data field shown in the block.
  void FollowEditedText(DGItem& item, int textID);

  // --- zoom while editing (CEditorViewEditZoom.cpp) ---
  enum class EditedBox { kText, kCell };
  // Below 100 % the page zooms to 100 % around the edited box, in page
  // units, and remembers the zoom and place it came from; otherwise the box
  // is repainted.
  void ZoomForEditing(Gdiplus::RectF edited, EditedBox kind);
  // Brings back what ZoomForEditing left, or repaints the box when it did
  // not zoom.
  void RestoreEditingZoom(Gdiplus::RectF edited);

  // --- context menus (CEditorViewContextMenu.cpp) ---
  void BindContextMenuCommands();
  // The release at the client point: the show's menu while the frame fills
  // the screen; else to a tool in the middle of an operation, or the
  // selection settles and its menu shows. True when the release was
  // handled; false in a show without a document.
  bool ShowShapeContextMenu(unsigned mouseKeys, Gdiplus::Point client);
  void SettleSelection(DGTool& tool, Gdiplus::PointF point);
  void SelectGanttTaskAt(DGGantt& gantt, Gdiplus::PointF point);
  void ShowShapeMenu(DGItem& item, Gdiplus::Point client);
  // The menu's choice, the mini toolbar shown beside it when the program
  // offers one.
  int ChooseBesideMiniToolbar(ContextMenu& menu, Gdiplus::Point client);
  void ShowPageMenu(Gdiplus::PointF point, Gdiplus::Point client);
  // The shape the last page menu offered to release from its selection
  // lock, selected as one undo step.
  void OnReleaseSelectLock(wxCommandEvent& event);

  // --- quick formats (CEditorViewQuickFormats.cpp) ---
  void BindQuickFormatCommands();
  // The part of the format under the code given to the selected items, as
  // one undo step that keeps what they had there; the area before and
  // after repainted. Nothing without a selection.
  void ApplyQuickFormat(const ShapeFormat& format, unsigned code, unsigned stepName);
  void OnShadowCommand(wxCommandEvent& event);
  void OnFillCommand(wxCommandEvent& event);
  void OnNoLine(wxCommandEvent& event);
  void OnLineWeight(wxCommandEvent& event);
  // The fill colour button and the gradient, texture and hatch galleries.
  void OnFillGallery(wxCommandEvent& event);
  // The line colour button and the line gradient gallery.
  void OnLineGallery(wxCommandEvent& event);
  void OnLineDash(wxCommandEvent& event);
  void OnLineArrows(wxCommandEvent& event);
  void OnUpdateLineArrows(wxUpdateUIEvent& event);
  // The preset shadows and the shadow colour button.
  void OnShadowGallery(wxCommandEvent& event);
  DGColor PickedColor(long colorRef, bool themePalette) const;
  std::optional<long> AskColor(const DGColor& start);
  bool AskTexture(Paint& fill);

  // --- the format dialogs (CEditorViewFormatDialogs.cpp) ---
  void BindFormatSheetCommands();
  // The size and position dialog of the active item, run modally.
  void OnGeometryDialog(wxCommandEvent& event);
  // The vector text dialog, unless the active tool is busy.
  void OnVectorText(wxCommandEvent& event);
  void OnDefineTheme(wxCommandEvent& event);
  void OnCreateThemeEffects(wxCommandEvent& event);
  // The program's theme list written for the next start.
  void OnSaveThemes(wxCommandEvent& event);
  void OnFormatSheetCommand(wxCommandEvent& event);
  // A shown sheet follows the active item.
  void ReloadFormatShapeDialog();
  // The Format Chart sheet follows the selected chart and its picked part
  // (CEditorViewFormatChart.cpp).
  void ReloadFormatChartDialog();

  // --- quick styles (CEditorViewQuickStyles.cpp) ---
  void BindQuickStyleCommands();
  void OnQuickStyle(wxCommandEvent& event);
  void OnSetDefaultQuickStyle(wxCommandEvent& event);
  void OnSetDefaultTheme(wxCommandEvent& event);

  // --- colour buttons (CEditorViewColorButtons.cpp) ---
  void BindColorButtonCommands();
  // The fill or line colour picked on a ribbon colour button, the event's
  // integer (0x00BBGGRR), to the selection as one undo step; the page
  // colour to the active page.
  void OnColorButton(wxCommandEvent& event);
  // The page colour chosen in the colour dialog, as one undo step.
  void OnMorePageColors(wxCommandEvent& event);

  // --- text commands (CEditorViewTextFormat.cpp) ---
  void BindTextFormatCommands();
  void OnTextFontFace(wxCommandEvent& event);
  void OnTextFontSize(wxCommandEvent& event);
  void OnTextBold(wxCommandEvent& event);
  void OnTextItalic(wxCommandEvent& event);
  void OnTextUnderline(wxCommandEvent& event);
  void OnTextStrikeout(wxCommandEvent& event);
  void OnTextSuperscript(wxCommandEvent& event);
  void OnTextSubscript(wxCommandEvent& event);
  void OnTextBullets(wxCommandEvent& event);
  void OnTextBulletStyle(wxCommandEvent& event);
  void OnTextColor(wxCommandEvent& event);
  void OnTextColorMore(wxCommandEvent& event);
  void OnTextHighlight(wxCommandEvent& event);
  void OnTextNoHighlight(wxCommandEvent& event);
  void OnTextPosition(wxCommandEvent& event);
  // The line spacing menu's entries, by id.
  void OnParagraphSpacing(wxCommandEvent& event);
  // A new font set from the document theme's, defined in the text format
  // sheet; the main frame keeps it.
  void OnDefineThemeFonts(wxCommandEvent& event);
  void OnUpdateTextBold(wxUpdateUIEvent& event);
  void OnUpdateTextItalic(wxUpdateUIEvent& event);
  void OnUpdateTextUnderline(wxUpdateUIEvent& event);
  void OnUpdateTextStrikeout(wxUpdateUIEvent& event);
  void OnUpdateTextSuperscript(wxUpdateUIEvent& event);
  void OnUpdateTextSubscript(wxUpdateUIEvent& event);
  void OnUpdateTextBullets(wxUpdateUIEvent& event);
  void OnUpdateParagraphSpacing(wxUpdateUIEvent& event);
  void ShowTextToggleState(wxUpdateUIEvent& event);
  // A selected item or text block takes the commands; without one they go
  // to the document's default text format.
  bool HasTextTarget();
  std::optional<TextFormat> EditedTextFormat();
  // The toggle command's field switched as the target holds it.
  void ToggleTextField(int id);
  // The command's value written into the previewed format and applied.
  void SetTextField(int id, const std::function<void(TextFormat&)>& change);
  void ChangeTextColor(int id, const DGColor& color);
  void ChangeDefaultTextFormat(const std::function<void(TextFormat&)>& change);
  void TellDefaultTextFormatChanged();
  // The main frame keeps the colour among the recent text colours.
  void TellTextColorUsed(long colorRef);
  // The fields of the command's change bit to the target, as one step.
  void ApplyTextFormat(const TextFormat& format, int id);

  // --- shape tools (CEditorViewShapeTools.cpp) ---
  void BindShapeToolCommands();
  // Asks where and writes the selected shape as a symbol file with its
  // icon; tells the user when it could not.
  void OnSaveAsSymbol(wxCommandEvent& event);
  // A text block added to the selected shape, or its connection points
  // spawned on its outline, as one undo step.
  void OnAddTextBlock(wxCommandEvent& event);
  void OnAddConnectionPoints(wxCommandEvent& event);
  // A text bound to a new control handle of the selected shape, or every
  // connection point of the selected shapes deleted, as one undo step.
  void OnBindTextToControl(wxCommandEvent& event);
  void OnDeleteConnectionPoints(wxCommandEvent& event);

  // --- symbols (CEditorViewSymbols.cpp) ---
  void BindSymbolCommands();
  // The gallery item's character in the "Symbol" font into the text or
  // table cell being edited, else a new shape of its outline in the middle
  // of the view as one undo step.
  void OnInsertSymbolGallery(wxCommandEvent& event);
  // The insert-symbol dialog (CInsertCharDlg), run modally.
  void OnInsertSymbolDialog(wxCommandEvent& event);

  // --- formula functions (CEditorViewFormulaCommands.cpp) ---
  // DOCMD's command of that number; false for none or an unknown one.
  bool RunFormulaCommand(DGItem* item, std::optional<int> command, bool check);
  // The settings sheet of the item when it is a Gantt chart (1005).
  void ShowGanttSettingsOf(DGItem& item);
  // Asks for a picture file for the item's picture; false without an item.
  bool ReplacePhotoOf(DGItem* item, bool check);
  // The file's picture replaces the shape's as one undo step. A file that
  // does not decode leaves the picture alone, files no step and is told:
  // false.
  bool ReplacePicture(DGImage& picture, const std::wstring& path);

  // --- the automatic backup (CEditorViewBackup.cpp) ---
  void BindBackupCommand();
  void OnWriteBackup(wxCommandEvent& event);

  // --- document and page settings (CEditorViewDocumentSettings.cpp) ---
  void BindDocumentSettingCommands();
  void OnRemoveWatermark(wxCommandEvent& event);
  void OnWatermarkDialog(wxCommandEvent& event);
  void OnUpdateRemoveWatermark(wxUpdateUIEvent& event);
  void OnAutoPageExtension(wxCommandEvent& event);
  void OnUpdateAutoPageExtension(wxUpdateUIEvent& event);
  void OnPageNumbering(wxCommandEvent& event);
  void OnUpdatePageNumbering(wxUpdateUIEvent& event);
  // The whole client area again, with the selection's overlay.
  void RepaintSettingChange();

  // --- the full-screen show (CEditorViewFullScreen.cpp) ---
  void BindFullScreenCommands();
  // Asks the top-level window to start the show, from the first or the
  // active page, or to end it (EVT_FULL_SCREEN_SHOW).
  void OnFullScreenShow(wxCommandEvent& event);
  // The document's show flag on or off, checked as it is.
  void OnFullScreenFlag(wxCommandEvent& event);
  void OnUpdateFullScreenFlag(wxUpdateUIEvent& event);
  // The show's background from the colour button's colour (the event's
  // integer, 0x00BBGGRR; below 0 the button's automatic black) or from the
  // colour dialog, made opaque.
  void OnFullScreenColor(wxCommandEvent& event);
  // The menu of the show: the page before or after the active one, fitted
  // into the window, and the end of the show.
  void ShowFullScreenMenu(Gdiplus::Point client);
  void OnFullScreenPage(wxCommandEvent& event);
  void OnUpdateFullScreenPage(wxUpdateUIEvent& event);
  void OnExitFullScreen(wxCommandEvent& event);

  // --- floor plans (CEditorViewFloorPlan.cpp) ---
  void BindFloorPlanCommands();
  void OnDrawingScaleEdit(wxCommandEvent& event);
  void OnDrawingScale(wxCommandEvent& event);
  void OnWallThicknessEdit(wxCommandEvent& event);
  void OnWallThicknessSelected(wxCommandEvent& event);
  void OnWallThicknessAll(wxCommandEvent& event);
  void OnDimensionPrecision(wxCommandEvent& event);
  void OnUpdateDimensionPrecision(wxUpdateUIEvent& event);
  void OnShowFloorPlanTexts(wxCommandEvent& event);
  void OnUpdateShowFloorPlanTexts(wxUpdateUIEvent& event);
  // The page's scale as one undo step, shown again where it changed.
  void ApplyDrawingScale(DGPage& page, float scale);
  // The thickness typed into the wall edit on the walls, as one undo step;
  // with `rewrite` the edit shows the thickness in the page's format.
  void ApplyWallThickness(const std::vector<DGItem*>& walls, bool rewrite);
  // The walls of the selection (innermost) and of the active layer
  // (outermost).
  std::vector<DGItem*> SelectedWalls();
  std::vector<DGItem*> LayerWalls();
  // The panes that show the active item show it again.
  void TellActiveItemEdited();
  // The tab's edits show the page's scale and the selected wall's
  // thickness.
  void ShowDrawingScale();
  void ShowWallThickness(DGItem& item);

  // --- export commands (CEditorViewExport.cpp) ---
  void BindExportCommands();
  void OnFileExportAs(wxCommandEvent& event);
  void OnExportImage(wxCommandEvent& event);
  void OnExportSymbol(wxCommandEvent& event);
  void OnSaveCopyAs(wxCommandEvent& event);
  void OnExportPdf(wxCommandEvent& event);
  void OnExportPdfAsImages(wxCommandEvent& event);
  void OnExportPs(wxCommandEvent& event);
  void OnExportEps(wxCommandEvent& event);
  void OnExportMultiPageTiff(wxCommandEvent& event);
  void OnExportHtml(wxCommandEvent& event);
  void OnExportSvg(wxCommandEvent& event);
  void OnExportVsdx(wxCommandEvent& event);
  void OnUpdateExportMultiPageTiff(wxUpdateUIEvent& event);
  void OnUpdateExportCommand(wxUpdateUIEvent& event);
  // The one-click Office and Visio package commands: of them only the
  // presentation has a writer, the others stay disabled.
  void OnExportOffice(wxCommandEvent& event);
  void OnUpdateExportOffice(wxUpdateUIEvent& event);
  struct ExportChoice {
    std::wstring path;
    int filterIndex = 0;
  };
  // The save dialog of an export command, titled by the document's title;
  // nothing when cancelled.
  std::optional<ExportChoice> ChooseExportFile(unsigned filter, const std::wstring& name, int filterIndex);
  // The document's title without its extension.
  std::wstring ExportTitle() const;
  // The document's own save: it takes the path as its own.
  void SaveDocumentAs(const std::wstring& path);
  void RunImageExport(const std::wstring& path, int format);
  // The web site of the document; a failure is told.
  void SaveHtml(const std::wstring& path);
  // One Folioprint save behind the wait cursor, after the font warning when
  // asked; a failure is told.
  // The failure text is shown when the writer fails.
  bool SaveWithFolioprint(const std::wstring& path, bool (*save)(Folioprint&, const char*), bool fontWarning,
                          unsigned failureText);
  bool SaveSvg(const std::wstring& path);
  // The Visio package of the document, written through a work folder of
  // that name.
  void SaveVsdx(const std::wstring& path, const std::wstring& workFolder);
  // The presentation, the Word document, the workbook: each behind the
  // wait cursor; a failure is told with its reason, a success offers to
  // open the file.
  void SavePowerPoint(const std::wstring& path);
  void SaveWord(const std::wstring& path);
  void SaveExcel(const std::wstring& path);
  void SaveOfficeFile(const std::wstring& path, unsigned notWritten, unsigned openQuestion,
                      const std::function<bool(std::string&)>& write);
  // The active page as PostScript or EPS.
  void SavePostScript(const std::wstring& path, bool eps);
  void ExportPdfAndOpen(bool vector);
  void ExportPostScriptFile(bool eps);

  // --- website template commands (CEditorViewWebsite.cpp) ---
  void BindWebsiteCommands();
  void ExportTemplateForWebsite();
  void ExportExampleForWebsite();
  void ExportMakerExampleForWebsite();
  void PublishSharedTemplate();
  void ExportSharedTemplateFiles();
  // --- share commands (CEditorViewShare.cpp) ---
  void BindShareCommands();
  void OnSendByMail(wxCommandEvent& event);
  void OnSaveToFtp(wxCommandEvent& event);
  void OnUpdateShareCommand(wxUpdateUIEvent& event);
  // The active page as a picture or metafile of the image export's format.
  bool WriteActivePagePicture(int format, const std::wstring& path);

  // --- picture commands (CEditorViewPictureCommands.cpp) ---
  void BindPictureCommands();
  void OnPictureCommand(wxCommandEvent& event);
  void OnUpdatePictureCommand(wxUpdateUIEvent& event);
  // The selected items when any of them holds a picture, else none.
  std::vector<DGItem*> SelectedPictureHolders();
  // The working picture format with the code on the items as one undo
  // step; the replacing picture goes with the replace code.
  void ChangePictures(const std::vector<DGItem*>& items, unsigned code, Gdiplus::Bitmap* picture = nullptr);
  void RecolorPictures(const std::vector<DGItem*>& items, int color);
  // The picture file, decoded; null, with a message, when it does not
  // decode.
  std::unique_ptr<Gdiplus::Bitmap> LoadPictureOrTell(const std::wstring& path);

  WxViewHost m_host;
  // What a click on a floating button left to run after its release.
  struct PostClick {
    int command = 0;
    DGItem* item = nullptr;
    unsigned long itemID = 0;
    int extra = 0;
  };
  std::optional<PostClick> m_postClick;
  DGToolSet m_toolSet{this};
  DGDocument* m_pEditorDoc = nullptr;
  std::unique_ptr<Theme> m_previewTheme;
  ShapeFormat m_previewShapeFormat;
  TextFormat m_previewTextFormat;
  wxFrame* m_pChildFrame = nullptr;
  CPageTabCtrl* m_pTabs = nullptr;
  DGRuler* m_pRulers = nullptr;
  // 0 until the first display; then counts the size messages that still
  // centre the page.
  int m_nSizeCount = 0;
  // The jump style and the document's jump mode last chosen.
  int m_nLastJumpStyle = 0;
  int m_nLastJumpMode = 7;
  // Those size messages fit the page into the window as well.
  bool m_bFitWhileSettling = false;
  // An opened document shows each page whole when it is first shown.
  bool m_bFitUnplacedPages = false;
  // The page and zoom the settling placed last.
  const DGPage* m_settlingPage = nullptr;
  float m_settlingZoom = 0;
  // The picture commands write one field and hand the whole format on.
  ImageFormat m_pictureFormat;
  // The ID of the shape the last page menu offered to release; 0 for none.
  unsigned long m_selectLockedUnderMenu = 0;
  // Where the last right-button release was, in client pixels: paste here
  // places what it pastes there.
  Gdiplus::Point m_lastRightClick;
  // A press inside the editor selects while the pointer moves.
  bool m_bEditorDrag = false;
  // The cell Shift+arrow extends the selection from, kept while Shift is
  // held.
  DGTableCell* m_tableAnchor = nullptr;
  // The user's zoom and the scroll point before editing zoomed the page.
  struct ViewBeforeEditing {
    float zoom;
    Gdiplus::Point scroll;
  };
  std::optional<ViewBeforeEditing> m_viewBeforeEditing;
};
