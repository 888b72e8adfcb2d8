#pragma once
// The drawing view of a document as the model sees it: toolkit-neutral, it
// reaches its window through the host that the program (or a test) gives
// it. Three coordinate systems meet here: client pixels (the window's
// client area), document coordinates (client pixels plus the scroll
// position) and page units (a page's own coordinates, which become
// document coordinates by the display factor and the page origin).
//
// Changes ask for a repaint by level; the paint (OnDraw) draws the active
// page into a back buffer only as far as the pending level asks and copies
// the buffer to the window:
//   0 nothing is painted;
//   1, 2 the back buffer is copied again (2: overlays changed);
//   3 the page is drawn again inside the pending page rectangle, or
//     wholly while that rectangle is empty;
//   4 the whole visible page is drawn again.
// The level only grows between two paints; a paint sets it back to 1.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/formula/engine/ExpVariant.h"
#include "model/render/DGToolTypes.h"
#include "model/render/DGWatermark.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Bitmap;
class Graphics;
}  // namespace Gdiplus
class Action;
class DGDocument;
class DGItem;
class DGPage;
class DGText;
class DGTimerHost;
class DGToolSet;
class DGViewHost;
class InPlaceCells;
class ShapeFormat;
class TextFormat;
class ViewTool;
class ViewToolHost;
namespace Platform {
class Clipboard;
}

class DGView {
 public:
  // What a page change asks the program to refresh (RefreshPageInfo).
  static constexpr unsigned kRefreshPageSize = 5;
  static constexpr unsigned kRefreshOrientation = 6;
  static constexpr unsigned kRefreshZoom = 7;
  // View event that reports a new diagram kind of the page (ViewEventsProc).
  static constexpr int kEventSolutionChanged = 13;

  // Repaint levels.
  static constexpr unsigned kRepaintNone = 0;
  static constexpr unsigned kRepaintBuffer = 1;
  static constexpr unsigned kRepaintOverlay = 2;
  static constexpr unsigned kRepaintRect = 3;
  static constexpr unsigned kRepaintPage = 4;
  // Pending-format modes of a live preview that the page drawing reads.
  static constexpr unsigned kPreviewWatermark = 13;
  static constexpr unsigned kPreviewPageColor = 14;

  explicit DGView(DGViewHost* host = nullptr);
  virtual ~DGView();
  DGView(const DGView&) = delete;
  DGView& operator=(const DGView&) = delete;

  // --- window and document ---
  DGViewHost* GetHost() const { return m_host; }
  void SetHost(DGViewHost* host) { m_host = host; }
  // Shows the document: the document learns its view, the view forgets
  // the buffers of what it showed before.
  void AttachDocument(DGDocument* document);
  DGDocument* GetDocument() const { return m_document; }
  // The document's page at its active index; null without one.
  virtual DGPage* GetActivePage() const;

  // --- coordinates (DGViewCoordinates.cpp) ---
  // The active page's zoom factor times the screen's DPI factor; 1 without
  // an active page.
  float GetDisplayFactor() const;
  // The window's client area in pixels; empty without a host.
  virtual CRect GetClientRect() const;
  Gdiplus::Point GetScrollPosition() const;
  // Scrolls the window so that this scroll position shows at its top left;
  // the visible page is drawn again.
  virtual void ScrollToPosition(Gdiplus::Point position);
  void ClientToDoc(Gdiplus::Point& point) const;
  void ClientToDoc(CRect& rect) const;
  // Rounded half away from zero first.
  void DocToClient(Gdiplus::PointF& point) const;
  void DocToClient(CRect& rect) const;
  // The page point (page units) shown at a client pixel; the document
  // point without an active page.
  virtual Gdiplus::PointF ClientToPage(Gdiplus::Point client) const;
  // A client rectangle in page units (x, y, width, height).
  Gdiplus::RectF ClientToPage(const CRect* client) const;
  // Page units to client pixels; nothing changes without an active page.
  // The point keeps its fractions, the rectangles' corners are rounded.
  void PageToClient(Gdiplus::PointF& point) const;
  void PageToClient(Gdiplus::RectF& rect) const;
  void PageToClient(CRect& rect) const;
  // The centre of the visible area in page units.
  Gdiplus::PointF GetCenterPt() const;

  // --- repaint requests (DGViewInvalidate.cpp) ---
  // The level rises to `level` (3 and above also synchronise zoom and
  // scroll bars at the paint) and the whole window is invalidated.
  void ViewInvalidate(unsigned level, bool overlay, bool erase);
  // The same, invalidating the client rectangle.
  virtual void ViewInvalidateClient(unsigned level, bool overlay, bool erase);
  // The same for one rectangle, converted from page units when asked.
  void ViewInvalidateRect(Gdiplus::RectF rect, unsigned level, bool overlay, bool pageUnits, bool erase);
  // The partial repaint of changed shapes: the page rectangle, grown by 8
  // on every side, joins the pending rectangle (level 3); at level 4 the
  // whole page is drawn anyway.
  virtual void ViewInvalidateShapes(Gdiplus::RectF rect, bool syncZoomPan, bool overlay, bool erase);
  // The repaint of a format preview: the pending rectangle grows as for
  // ViewInvalidateShapes, but only the grown rectangle of the window is
  // invalidated. A preview changes neither the selection nor its handles,
  // so the rest of the window stays as it is; where the rectangle crosses
  // a handle, the paint draws the overlay over it again.
  void ViewInvalidatePreview(Gdiplus::RectF rect, bool syncZoomPan, bool erase);
  // The repaint of a drag's feedback: over the kept page (level 2), the
  // window repaints only where the tool's overlay was last shown and where
  // it shows now, so a drag never repaints the whole window.
  void ViewInvalidateFeedback();
  // Repaints the page around what is being edited, never the edited box
  // itself: the text block in edit mode, else the active object while one
  // of its cells is edited. With neither, the client area at level 2.
  void ViewInvalidateExclude(bool overlay);
  // The pending rectangle becomes rect grown by 5 on every side.
  void SetRedrawRect(Gdiplus::RectF rect);
  // Drops the back buffer; the next paint makes one of the then client
  // size and draws the whole page into it.
  void SetDirty();
  // The window changed size.
  void OnSize() { SetDirty(); }
  unsigned GetRepaintLevel() const { return m_nRepaintLevel; }
  // The pending level becomes `level`, also a lower one.
  void SetRepaintLevel(unsigned level) { m_nRepaintLevel = level; }
  Gdiplus::RectF GetRepaintRect() const { return m_rcRepaint; }
  bool IsSyncZoomPan() const { return m_bSyncZoomPan; }

  // --- paint (DGViewPaint.cpp) ---
  // Paints the client area onto the window's graphics, whose origin is the
  // client area's top left; the active tool's overlay goes over the page. The buffer is a cairo image surface in the
  // window's own pixel format, so it is copied as it is, with no device
  // copy kept beside it.
  void OnDraw(Gdiplus::Graphics& screen);
  // The same, copying only the given client rectangles of the buffer: the
  // window's update region, outside which the window keeps its pixels.
  void OnDraw(Gdiplus::Graphics& screen, const std::vector<CRect>& update);
  // The back buffer of the client size; null until a paint made one.
  Gdiplus::Bitmap* GetMemBitmap() const { return m_pMemBitmap.get(); }
  // Brings the program's zoom and scroll controls in step after a paint
  // that followed a zoom or scroll change.
  virtual void SynchronizeZoomPan() {}
  // The watermark shown while the user previews watermark settings.
  DGWatermark& GetPreviewWatermark() { return m_watermark; }

  // --- live preview of formats ---
  // The pending-format mode (0: none) lasts one paint.
  unsigned GetPreFormat() const { return m_preFormat; }
  void SetPreFormat(unsigned mode) { m_preFormat = mode; }
  void ClearPreFormat() { m_preFormat = 0; }
  // The page colour shown while the user previews it.
  unsigned GetPrePageColor() const { return m_clrPrePage; }
  void SetPrePageColor(unsigned color) { m_clrPrePage = color; }
  // Fills a copy of an item's format with the previewed one; lockWord is the
  // item's lock flag word, mode 2 keeps the parts its group locks.
  virtual bool SetPreShapeFmt(ShapeFormat& format, unsigned lockWord, int mode) = 0;
  // The same for a text format, setting its preview mask to the fields
  // the preview changed; option is the item's quick-style index (-1 for
  // none). A view that previews no text leaves it and answers false.
  virtual bool SetPreTextFmt(TextFormat& /*format*/, unsigned /*lockWord*/, int /*option*/) { return false; }

  // The item text of a shape of a shipped library (such as "Mind Map\Mind
  // Shapes") and, in name, what the new item is to be called; empty when
  // the library or the shape is not found. The program reads its
  // libraries; a view without them finds nothing.
  virtual std::string GetLibShapeData(const std::string& /*library*/, const std::string& /*shape*/,
                                      std::string& /*name*/) {
    return {};
  }

  // --- callbacks through which the model tells the program's window about
  // changes; a view that shows nothing of them ignores them ---
  virtual void ViewEventsProc(int /*event*/, int /*param*/) {}
  virtual void RefreshPageInfo(unsigned /*what*/) {}
  // The page tabs, kept in step with the document's page list: a tab
  // captioned with the page's name inserted at an index, removed, made the
  // active one, and the tabs reordered (new position i shows the tab that
  // was at order[i]).
  virtual void InsertPageLabel(int /*index*/, const std::wstring& /*caption*/) {}
  virtual void RemovePageLabel(int /*index*/) {}
  virtual void SetActivePageLabel(int /*index*/) {}
  virtual void ReOrderPageLabel(const std::vector<int>& /*order*/) {}
  // The tab at the index shows a page's new name.
  virtual void RenamePageLabel(int /*index*/, const std::wstring& /*caption*/) {}
  // Scrolls the active page so that it shows centred.
  virtual void CenterView() {}
  // Saves the page under the clip tool's frame as a picture; the model's
  // view has no file dialog: nothing.
  virtual void ClipView() {}
  // Lets the user edit the stored sizes of the drawing mode's figure of
  // the sub type before the figure tool makes one by a double click.
  virtual void SetDMShapesDragValue(unsigned /*figure*/) {}
  // The view's tools, for the program and the tools themselves; null while
  // it has none.
  virtual DGToolSet* GetToolSet() { return nullptr; }
  // The same tools as the view and the lower model call them
  // (ViewToolHost.h): a tool set installs itself on the view it is made
  // for. Null while none is installed: the view then passes its messages
  // to no tool.
  ViewToolHost* GetToolHost() const { return m_toolHost; }
  void SetToolHost(ViewToolHost* host) { m_toolHost = host; }
  // The tool host's active tool; null without a host or a tool.
  ViewTool* GetActiveTool() const;

  // Runs a formula's view command (DOCMD 10032, REPLACEPHOTO 10055) for the
  // item; with check it only says whether it would. The model's view runs
  // none: false.
  virtual bool _Function_Execute(DGItem* /*item*/, int /*code*/, std::vector<ExpVariant>& /*arguments*/,
                                 bool /*check*/) {
    return false;
  }
  // Follows the item's hyperlink row at that index; the model's view has
  // nowhere to go.
  virtual void DoHyperlink(DGItem* /*item*/, int /*row*/, int /*unused*/) {}
  // The timers of the view's window; null when it has none.
  virtual DGTimerHost* GetTimerHost();
  // The system clipboard of the view's window; null when it has none.
  Platform::Clipboard* GetClipboard() const;
  // What the user works on: the active tool's selected item, none while
  // nothing or a clip frame is selected.
  DGItem* GetActiveObj();

  // --- input to the active tool (DGViewInput.cpp) ---
  // The window's mouse messages, with the Windows MK_ bits of their keys
  // and buttons (platform/core/MouseKeys.h) at a client point: the active
  // tool gets them in page units with its own key-state word. The mouse
  // is captured from a press until the tool is ready again.
  void OnLButtonDown(unsigned mouseKeys, Gdiplus::Point client);
  void OnLButtonUp(unsigned mouseKeys, Gdiplus::Point client);
  void OnMouseMove(unsigned mouseKeys, Gdiplus::Point client);
  void OnLButtonDblClk(unsigned mouseKeys, Gdiplus::Point client);
  void OnRButtonDown(unsigned mouseKeys, Gdiplus::Point client);
  void OnRButtonUp(unsigned mouseKeys, Gdiplus::Point client);
  // The wheel turned by delta (120 a notch); the model's view leaves the
  // wheel to its window, which zooms or scrolls.
  virtual void MouseWheel(unsigned /*mouseKeys*/, short /*delta*/, Gdiplus::Point /*client*/) {}
  // A key (a Windows virtual key code) pressed or released over the view.
  void OnToolKey(unsigned key, bool pressed);
  // One of the active tool's timers fired.
  void OnToolTimer(unsigned id);
  // Whether the timer identifier is one of the tools'.
  static bool IsToolTimer(unsigned id);
  // The tool's key-state word for MK_ bits.
  static unsigned ToolKeyState(unsigned mouseKeys);
  // Shows the cursor of the style unless it is shown already; style 0
  // changes nothing.
  void UpdateCursor(DGCursor_Style style);
  DGCursor_Style GetCursorStyle() const { return m_cursorStyle; }
  // Something else set the window's cursor: the next style is shown anew.
  void ForgetCursorStyle() { m_cursorStyle = kCursorUnchanged; }

  // --- the in-place text editor (DGViewTextEditing.cpp) ---
  // View events of editing a text block in place: the editor's content or
  // selection changed, the editing started, the editing of a block ended
  // (with the block's ID), the editing of a Gantt chart's text ended.
  static constexpr int kEventEditorChanged = 3;
  static constexpr int kEventEditStarted = 4;
  static constexpr int kEventEditEnded = 5;
  static constexpr int kEventGanttEditEnded = 12;
  // The tool host's active text block; null without one.
  DGText* GetActiveText();
  // The active text while it is being edited; null otherwise.
  DGText* GetEditingText();
  // The item whose text or table cell is being edited; null while none is.
  DGItem* GetEditedTextOwner();
  // A typed character. While a block is edited the editor hands it here
  // before it inserts it: a new typing or backspace run opens an undo
  // step. Otherwise a key other than Escape and Tab on a selected table
  // goes to its selected cell; on another selected item it starts editing
  // its active block, else its first one, with the key.
  virtual void OnChar(unsigned ch, unsigned repeat, unsigned flags);
  // A navigation or modifier key pressed or released in the editor, handed
  // to the view first; a view that uses a key itself sets the key-handled
  // flag, and the editor then drops the key.
  virtual void OnKeyDown(unsigned /*key*/) {}
  virtual void OnKeyUp(unsigned /*key*/) {}
  void SetKeyHandled() { m_bKeyHandled = true; }
  // The one-shot flag: true once after SetKeyHandled.
  bool TakeKeyHandled() { return std::exchange(m_bKeyHandled, false); }
  // The editor's RTF just before a Backspace: what a backspace run's undo
  // step brings back.
  void SetPreBackspaceRtf(const std::wstring& rtf) { m_preBackspaceRtf = rtf; }
  // The editor's content or selection changed: the edited block follows it.
  void OnChangeRichedit();
  // The view's next paint after a session opened with everything selected:
  // the editor is placed over the active text and shown.
  void PlacePendingEditor();
  // Undo steps of the edited text: one for an operation of the editor
  // (kind 0 a removal, 1 an insertion, 2 a backspace run with the text as
  // it was), one for a format change of the edited selection; filed with
  // the document's undo manager, its redo list emptied.
  void AddEditingAction(DGItem* item, const std::wstring& name, int kind, const std::wstring& text);
  void AddEditFormatAction(DGItem* item, const std::wstring& name);
  // Forgets the open typing run: the next character opens a new step
  // (each editing session begins so).
  void ClearEditingState() { m_typingRun = TypingRun::None; }

 private:
  // The level rises to `level`; 3 and above mark zoom and scroll for
  // synchronising.
  void RaiseLevel(unsigned level);
  void InvalidateWindow(const CRect* rect, bool erase);
  // Grows rect as a shape repaint does and joins it to the pending
  // rectangle; returns it grown.
  Gdiplus::RectF PendShapes(Gdiplus::RectF rect, bool syncZoomPan);
  // The client pixels that cover a page rectangle.
  CRect ClientPixelsAround(Gdiplus::RectF rect) const;
  // Draws the page into the back buffer as the pending level asks.
  void DrawPageIntoBuffer(DGPage& page, const CRect& doc, float s);
  // The page drawn into the buffer only inside the pending rectangle,
  // clipped to its whole pixels.
  void DrawPendingRect(DGPage& page, Gdiplus::Graphics& buffer, float s);
  // The active tool draws its overlay over the copied buffer.
  void DrawToolOverlay(Gdiplus::Graphics& screen, const DGPage& page, const CRect& doc);
  // The client pixels of the active tool's overlay; empty without a tool.
  CRect OverlayPixels();
  // The client pixels the active tool's overlay paints as things stand,
  // found by drawing it onto a recording; empty without a tool or a page.
  CRect OverlayInk();
  // The tool's overlay in the device graphics of the overlays: the page's
  // origin at its pixel of the buffer, no zoom.
  void DrawOverlayOn(Gdiplus::Graphics& g, ViewTool& tool, const DGPage& page, const CRect& doc);
  void DropBuffers();
  // The page box of what is being edited; empty when nothing is.
  Gdiplus::RectF EditedOutline();
  // The capture ends once the tool is in one of the states.
  void ReleaseCaptureWhen(std::initializer_list<DGOperate_State> states);

  DGViewHost* m_host = nullptr;
  ViewToolHost* m_toolHost = nullptr;
  DGDocument* m_document = nullptr;
  std::unique_ptr<Gdiplus::Bitmap> m_pMemBitmap;
  // A window always gets a size before its first paint, which draws all.
  unsigned m_nRepaintLevel = kRepaintRect;
  Gdiplus::RectF m_rcRepaint;
  // Where the last paint drew the tool's overlay, in client pixels: the
  // bounds of what it painted.
  CRect m_overlayShown;
  bool m_bSyncZoomPan = true;
  DGWatermark m_watermark;
  unsigned m_preFormat = 0;
  unsigned m_clrPrePage = 0xFF000000;
  // The run of typed characters whose undo step is open.
  enum class TypingRun { None, Typing, Backspace };
  // Files a step with the document's undo manager, its redo list emptied.
  void FileEditingStep(std::unique_ptr<Action> step);
  // A key typed with a table selected opens its selected cell with it.
  void TypeIntoCells(InPlaceCells& cells, unsigned ch, unsigned repeat, unsigned flags);
  TypingRun m_typingRun = TypingRun::None;
  bool m_bKeyHandled = false;
  std::wstring m_preBackspaceRtf;
  DGCursor_Style m_cursorStyle = kCursorUnchanged;
};
