#pragma once
// A rectangle of rich text with its own fill and border that belongs to
// another item: a table's cell or a Gantt chart's text derive from it, and
// the exporters make ownerless cells to turn plain text into RTF. The cell
// keeps its text as RTF with a text format, draws it from a cached picture
// recorded through the shared drawer, and is edited in place through the
// shared editor, which it places over itself. Plain text set in bulk is
// kept as it is and turned into RTF only when the cell is drawn, saved,
// measured or read.
//
// Without an owner a cell only converts text: drawing, formats, the cache
// and editing need the owner's page.
#include <functional>
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class TextRichEdit;

namespace Gdiplus {
class Graphics;
class Matrix;
class Metafile;
class Pen;
}  // namespace Gdiplus

class DGTextCell {
 public:
  // Extend-mode bits: the text box takes the width of its text, anchored
  // at the cell's left edge (growing right) or right edge (growing left),
  // centred with neither.
  static constexpr unsigned kExtendWidth = 0x2;
  static constexpr unsigned kExtendFromRight = 0x10;
  static constexpr unsigned kExtendFromLeft = 0x20;
  // State bits.
  static constexpr unsigned kStateSelected = 0x08;
  static constexpr unsigned kStateEditing = 0x10;
  static constexpr unsigned kStateDirty = 0x40;
  // The least text height while editing, and the room the owner keeps
  // below the text, in pixels.
  static constexpr int kLeastTextHeight = 20;
  static constexpr int kTextPadding = 4;

  DGTextCell();
  // A default cell that then assigns other.
  DGTextCell(const DGTextCell& other);
  DGTextCell& operator=(const DGTextCell&) = delete;
  virtual ~DGTextCell();

  // Mode, rectangle, formats, RTF and text height; the copy is stale, not
  // selected, not edited, has no picture and no owner.
  void Assign(const DGTextCell& other);

  // --- hooks and persistence
  virtual void CellStartEdit() {}
  virtual void CellEndEdit() {}
  // An element named name ("TableCell" when null) with "X", "Y", "Width",
  // "Height", "ExtendMode", "Text", then the shape and text formats.
  virtual void SaveTo(rapidxml::xml_node<>* parent, unsigned flags, const char* name);
  // Reads that element; missing or empty children keep their fields, sizes
  // that are no finite numbers or are negative are refused. False for null.
  virtual bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

  // --- drawing (DGTextCellDraw.cpp)
  // Fills the cell and draws its text. all: the owner's pending preview
  // applies to every cell, not only to selected or edited ones. m: the
  // owner's page transform when the caller has not put it into g.
  virtual void Draw(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m);
  virtual void DrawBorders(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m);
  // Records the cached picture again when the cell is stale.
  void RebuildCellData();
  // Records the text of the drawer into the cached picture; with work the
  // work editor holds the text. False when nothing was recorded.
  bool CreateCellTextMetaFile(bool work);
  const Gdiplus::Metafile* GetMetaFile() const { return m_metafile.get(); }

  // --- formats and content (DGTextCellFormat.cpp)
  // The parts of format that the change mask names, on the whole text (or
  // the editor's selection while editing); the cell becomes stale. Mask bit
  // 0x1 asks for no resizing of the owner.
  virtual void SetCellTextFormat(const TextFormat& format, unsigned mask);
  // The format at the caret or selection while editing, else the cell's.
  void GetEditTextFormat(TextFormat& out);
  // Replaces the content by plain text in the cell's text format.
  virtual void SetPlainText(const std::wstring& text);
  // The same, the RTF built and the picture recorded only when something
  // reads or draws the cell: for owners that change many cells at once,
  // most of them out of sight.
  void SetPlainTextDeferred(const std::wstring& text);
  // The same with the text itself made by text only then, once.
  void SetPlainTextDeferred(std::function<std::wstring()> text);
  // The content as plain text; empty when there is none.
  std::wstring GetPlainText();
  virtual void SetTextAlignV(int align, bool work);

  // --- placement and measuring (DGTextCell.cpp)
  // The rectangle; with global and an owner its top-left corner on the page.
  virtual Gdiplus::RectF GetCellPosition(bool global);
  // The pixel rectangle (96 dpi) the text occupies and the editor is given;
  // with global moved by the owner's transform about the cell's centre.
  virtual CRect GetRichEditRect(bool global);
  // The text's height wrapped at width pixels.
  virtual int GetTotalHeightOnAllLines(int width, bool work);
  // The natural width of the widest line.
  int GetWidestlineWidth();
  // The size of the text being edited; (50, 20) for an empty editor.
  Gdiplus::Size GetExtendModeTextSize();
  virtual TextRichEdit& GetRichEditCtrl();
  // The work editor with work, else the visible editor.
  virtual TextRichEdit* GetRichEdit(bool work);

  // --- in-place editing (DGTextCellEdit.cpp)
  virtual void StartCellEdit(bool show);
  // The editor's text changed: the owner grows or shrinks to the text.
  virtual void OnCellChangeRichEdit();
  void EndCellEdit();
  void Copy();
  void Cut();
  void Paste();
  void Delete();
  void SelectAll();
  // Inserts ch in the font at the editor's caret, selected afterwards.
  void AppendSymbolText(const std::wstring& fontName, int ch);

  // --- fields
  unsigned GetExtendMode() const { return m_nExtendMode; }
  void SetExtendMode(unsigned mode) { m_nExtendMode = mode; }
  bool IsTextMode(unsigned mask) const { return (m_nExtendMode & mask) != 0; }
  unsigned GetState() const { return m_nState; }
  // The whole state word, as an owner sets it when it selects its cells.
  void SetState(unsigned state) { m_nState = state; }
  bool IsSelected() const { return (m_nState & kStateSelected) != 0; }
  void SetSelected(bool on) { SetState(kStateSelected, on); }
  bool IsEditing() const { return (m_nState & kStateEditing) != 0; }
  bool IsDirty() const { return (m_nState & kStateDirty) != 0; }
  void SetDirty() { m_nState |= kStateDirty; }
  Gdiplus::RectF GetRect() const { return m_rect; }
  void SetRect(const Gdiplus::RectF& rect) { m_rect = rect; }
  // The rectangle on whole pixels, as an upright owner draws it: left and
  // top rounded, width and height the rounded far edges minus them, so
  // that neighbouring cells meet without gap or overlap.
  Gdiplus::Rect GetSnappedRect() const;
  ShapeFormat& GetCellFormat() { return m_cellFormat; }
  // A change through this reference reaches later texts only: a deferred
  // text is built in the format it was set in.
  TextFormat& GetCellTextFormat();
  int GetTextHeight() const { return m_nTextHeight; }
  const std::wstring& GetCellRtf() { return Rtf(); }
  void SetCellRtf(const std::wstring& rtf);
  bool IsEmpty() { return Rtf().empty(); }
  DGItem* GetParent() const { return m_owner; }
  virtual void SetParent(DGItem* owner) { m_owner = owner; }

 protected:
  void SetTextHeight(int height) { m_nTextHeight = height; }
  // How far the owner's transform moves the box's centre on the page, in
  // whole page units (truncated); nothing without an owner.
  Gdiplus::Point OwnerOffset(const Gdiplus::RectF& box) const;
  // The parts of the element every kind of cell writes: "X", "Y", "Width"
  // and "Height"; then "Text" and the shape and text formats.
  void SaveBox(rapidxml::xml_node<>* element) const;
  void SaveContent(rapidxml::xml_node<>* element);
  // A child's text as a float; a missing, empty or unusable text keeps the
  // field.
  static void ReadFloat(const rapidxml::xml_node<>& element, const char* name, float& field);
  // The RTF of plain text in the cell's text format, through the work
  // editor.
  void PlainTextToRtf(const std::wstring& text);
  // The content as RTF, built first from a deferred plain text.
  const std::wstring& Rtf();
  // The per-attribute worker of SetCellTextFormat and SetPlainText.
  void TextFormatChanged(const TextFormat& format, unsigned mask, bool work);
  void SetTextAlignH(int align, bool work);
  void SetState(unsigned bits, bool on) { m_nState = on ? m_nState | bits : m_nState & ~bits; }
  // Strokes the border through the corners top left, top right, bottom
  // right, bottom left, already transformed by the owner or, when upright,
  // on whole pixels; the pen has its placement. A text cell draws its
  // frame.
  virtual void StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::PointF (&corners)[4],
                            bool upright);
  // Moves the visible editor onto the text rectangle, in client pixels.
  void PlaceEditor(TextRichEdit& editor);
  // The height the lines need at the text's width, in page units, at
  // least kLeastTextHeight.
  int LinesHeight();
  // The view event that tells the program a cell is being edited, and the
  // editor's zoom against the page's.
  virtual int EditStartEvent() const { return 11; }
  virtual float EditorZoom() const { return 0.96f; }

 private:
  // The box of the extend mode within the pixel rectangle, and of the
  // vertical alignment otherwise.
  void PlaceExtendedBox(CRect& r, float y, float height);
  void PlaceAlignedBox(CRect& r, float y, float width, float height);
  // The cached-picture part of Draw and the fill part of Draw.
  void DrawFill(Gdiplus::Graphics& g, const ShapeFormat& format, const Gdiplus::Matrix* m);
  void DrawCachedText(Gdiplus::Graphics& g, unsigned flags, const Gdiplus::Matrix* m);
  // A copy of the cell format with the owner's pending preview when it
  // applies to this cell.
  ShapeFormat PreviewFormat(bool all);
  unsigned m_nExtendMode = 0;
  unsigned m_nState = 0;
  Gdiplus::RectF m_rect;
  ShapeFormat m_cellFormat;
  TextFormat m_textFormat;
  int m_nTextHeight = 0;
  std::wstring m_rtf;
  // What makes the plain text of SetPlainTextDeferred while its RTF is not
  // built; m_rtf is stale while it is set.
  std::function<std::wstring()> m_deferredText;
  std::unique_ptr<Gdiplus::Metafile> m_metafile;
  // The local text rectangle the picture was recorded for, so that drawing
  // places it without laying the text out again.
  CRect m_cachedBox;
  DGItem* m_owner = nullptr;
};
