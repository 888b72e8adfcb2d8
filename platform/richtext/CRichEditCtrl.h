#pragma once
// The rich-edit control without a window: formatted text with a selection,
// the control's operations on it (select, replace, formats by mask, find,
// undo, clipboard, typing and caret keys), streaming RTF and plain text in
// and out, a client rectangle with word wrap, zoom and the resize request,
// and the layout that measures and draws the content. The program's visible
// editor shows one of these in a window; hidden ones convert and measure.
//
// Positions count characters, a paragraph break being one; the window text
// spells paragraph breaks CR LF.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/richtext/EditStream.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RichTextLayout.h"

namespace Gdiplus {
class Graphics;
}

// Event-mask bits.
constexpr uint32_t ENM_CHANGE = 0x00000001;
constexpr uint32_t ENM_REQUESTRESIZE = 0x00040000;
constexpr uint32_t ENM_SELCHANGE = 0x00080000;

// Find flags.
constexpr uint32_t FR_DOWN = 0x00000001;
constexpr uint32_t FR_WHOLEWORD = 0x00000002;
constexpr uint32_t FR_MATCHCASE = 0x00000004;

// Keys the control handles itself.
constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_CONTROL = 0x11;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_DELETE = 0x2E;

class CRichEditCtrl {
 public:
  CRichEditCtrl();
  virtual ~CRichEditCtrl();
  CRichEditCtrl(const CRichEditCtrl&) = delete;
  CRichEditCtrl& operator=(const CRichEditCtrl&) = delete;

  // --- text and selection
  long GetTextLength() const { return m_document.Length(); }
  std::wstring GetWindowText() const;
  void SetWindowText(const std::wstring& text);
  // start -1 removes the selection (the caret stays at its end);
  // end -1 means the end of the text. Positions are clamped.
  void SetSel(long start, long end);
  void GetSel(long& start, long& end) const;
  std::wstring GetSelText() const;
  // The selection's text becomes `text` in the insertion format; the caret
  // follows it.
  void ReplaceSel(const std::wstring& text, bool canUndo = false);
  void Clear();  // deletes the selection
  // The first match of `text` in [start, end) (end -1: the text's end), or -1.
  long FindText(uint32_t flags, long start, long end, const std::wstring& text) const;

  // --- formats (masks as the rich-edit records define them)
  uint32_t GetSelectionCharFormat(CHARFORMAT2W& format) const;
  bool SetSelectionCharFormat(const CHARFORMAT2W& format);
  uint32_t GetDefaultCharFormat(CHARFORMAT2W& format) const;
  // Also changes the text that is in the default format.
  bool SetDefaultCharFormat(const CHARFORMAT2W& format);
  uint32_t GetParaFormat(PARAFORMAT2& format) const;
  bool SetParaFormat(const PARAFORMAT2& format);
  // Also changes the paragraphs that are in the default format.
  bool SetDefaultParaFormat(const PARAFORMAT2& format);

  // --- streaming
  long StreamIn(uint32_t format, EDITSTREAM& stream);
  long StreamOut(uint32_t format, EDITSTREAM& stream) const;
  // The window text that streaming in these RTF bytes would give, read
  // without touching the content.
  std::wstring WindowTextOfRtf(std::string_view rtf) const;

  // --- editing
  bool CanUndo() const { return !m_undo.empty(); }
  bool Undo();
  void EmptyUndoBuffer() { m_undo.clear(); }
  void SetUndoLimit(int limit) { m_undoLimit = limit; }
  void Cut();
  void Copy() const;
  void Paste();
  bool CanPaste() const;
  // The selection as RTF, as Copy puts it on the clipboard.
  std::string GetSelRtf() const;
  // The selection becomes the RTF's text with its formats, as Paste puts
  // the clipboard's; the caret follows it. The clipboard is not touched.
  void ReplaceSelRtf(std::string_view rtf);
  // Typed characters: Backspace deletes backwards, Return breaks the
  // paragraph, other control characters but Tab are ignored.
  virtual void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0);
  // Caret and deleting keys; the others do nothing here.
  virtual void OnKeyDown(unsigned key, unsigned repeat = 1, unsigned flags = 0);

  // --- window, layout and drawing (pixels of the client area)
  // (x, y) places the window in its parent's client area; the control
  // draws in its own client coordinates wherever it sits.
  void MoveWindow(int x, int y, int width, int height);
  void GetClientRect(CRect* rect) const;
  // The window in its parent's client coordinates.
  CRect GetWindowRect() const {
    return {m_origin.X, m_origin.Y, m_origin.X + m_client.Width(), m_origin.Y + m_client.Height()};
  }
  // The formatting rectangle: the client area.
  void GetRect(CRect* rect) const { GetClientRect(rect); }
  // 0 wraps at the client width, 1 not at all, larger values at that many
  // twips.
  bool SetTargetDevice(void* device, long lineWidth);
  // numerator/denominator; 0/0 resets to 1. False outside [1/64, 64].
  bool SetZoom(int numerator, int denominator);
  bool GetZoom(int* numerator, int* denominator) const;
  uint32_t SetEventMask(uint32_t mask);
  uint32_t GetEventMask() const { return m_eventMask; }
  // Reports the size the content asks for (EN_REQUESTRESIZE).
  void RequestResize();
  // The height in pixels of the whole text laid out into the width at
  // 100 %, whatever the control's own width and zoom: what printing it
  // into that width measures.
  double FormatRangeHeight(double width) const;
  int GetLineCount() const;
  int LineFromChar(long index) const;  // -1: the selection's line
  int LineIndex(int line = -1) const;  // -1: the selection's line
  int LineLength(int index) const;     // of the line holding the character
  int GetFirstVisibleLine() const { return 0; }
  Gdiplus::Point PosFromChar(long index) const;
  int CharFromPos(Gdiplus::Point point) const;
  // Draws the content with its top left at the rectangle's.
  void Draw(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds) const;
  // The content laid out as the client width, word wrap and zoom say.
  const RichText::RichTextLayout& Layout() const;
  // The same layout, which stays whole for its holder after the content
  // or the width changes here.
  std::shared_ptr<const RichText::RichTextLayout> SharedLayout() const;
  const RichText::RichTextDocument& Document() const { return m_document; }

  COLORREF SetBackgroundColor(bool system, COLORREF color);
  uint32_t SetOptions(uint32_t operation, uint32_t options);
  void LimitText(long maximum) { m_limit = maximum; }

 protected:
  // The content asks for `requested` (client coordinates): the client
  // width and the content's height.
  virtual void OnRequestResize(const CRect& /*requested*/) {}

 private:
  struct Snapshot {
    RichText::RichTextDocument document;
    long start, end;
  };
  // Text as a document holds it, paragraph breaks spelled CR LF.
  static std::wstring WindowText(std::wstring_view documentText);
  void Changed();
  // After the whole content was replaced: caret at the start, no undo.
  void ContentReplaced();
  void SaveUndo();
  CHARFORMAT2W InsertionFormat() const;
  void MoveCaret(long index, bool extend);
  double WrapWidth() const;
  double ZoomFactor() const;

  RichText::RichTextDocument m_document;
  CHARFORMAT2W m_defaultChar;
  PARAFORMAT2 m_defaultPara;
  long m_start = 0, m_end = 0;
  std::unique_ptr<CHARFORMAT2W> m_insertFormat;  // set on an empty selection
  std::vector<Snapshot> m_undo;
  int m_undoLimit = 100;
  CRect m_client;
  Gdiplus::Point m_origin;
  long m_lineWidth = 0;
  int m_zoomNumerator = 0, m_zoomDenominator = 0;
  uint32_t m_eventMask = 0;
  uint32_t m_options = 0;
  COLORREF m_background = 0xFFFFFF;
  long m_limit = 0;
  mutable std::shared_ptr<const RichText::RichTextLayout> m_layout;
};
