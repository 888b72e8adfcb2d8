#pragma once
// The model's text editor and converter: a spell-checking rich-edit
// control with character and paragraph format operations in the control's
// units (twips, COLORREF), the model's TextFormat as its default format,
// and RTF and plain text streamed in and out of strings, byte arrays and
// files. Queries answer -1 when the attribute varies over the selection.
//
// Two colours are reserved: RGB(190, 191, 192) shows white text while
// editing, and RGB(255, 254, 253) as a background means none.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/text/edit/CHSpellEdit.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGView;
class TextFormat;

class TextRichEdit : public CHSpellEdit {
 public:
  static constexpr COLORREF kEditingWhite = RGB(190, 191, 192);
  static constexpr COLORREF kNoBackground = RGB(255, 254, 253);
  // What LoadRTF and WriteRTF report for the window to show.
  enum FileResult : unsigned {
    FileOk = 0,
    InvalidFileName = 0xF100,
    FailedToOpen = 0xF101,
    FailedToSave = 0xF102,
  };

  TextRichEdit() = default;

  // The size of the last resize request (right minus left, bottom minus top).
  int GetRequestedWidth() const { return m_requestedWidth; }
  int GetRequestedHeight() const { return m_requestedHeight; }

  // --- character formats of the selection
  int IsBold() const { return Effect(CFM_BOLD, CFE_BOLD); }
  int IsItalic() const { return Effect(CFM_ITALIC, CFE_ITALIC); }
  int IsUnderlined() const { return Effect(CFM_UNDERLINE, CFE_UNDERLINE); }
  int IsStrikeout() const { return Effect(CFM_STRIKEOUT, CFE_STRIKEOUT); }
  int IsProtected() const { return Effect(CFM_PROTECTED, CFE_PROTECTED); }
  int IsLinked() const { return Effect(CFM_LINK, CFE_LINK); }
  int IsSuperScript() const { return Effect(CFM_SUPERSCRIPT, CFE_SUPERSCRIPT); }
  int IsSubScript() const { return Effect(CFM_SUBSCRIPT, CFE_SUBSCRIPT); }
  int GetFontSize() const;           // twips
  COLORREF GetColor() const;         // 0 when it varies
  COLORREF GetCharBkClr() const;     // 0 when it varies
  std::wstring GetFontName() const;  // the default font's name when it varies
  // Pixels at the screen's resolution: the height of the size and the
  // average character width of the font; (0, 0) when the size varies.
  Gdiplus::Size GetSelFontPixelSize() const;

  // Toggle when the effect is the same over the selection, else set.
  void SetBold() { Toggle(CFM_BOLD, CFE_BOLD); }
  void SetItalic() { Toggle(CFM_ITALIC, CFE_ITALIC); }
  void SetUnderlined() { Toggle(CFM_UNDERLINE, CFE_UNDERLINE); }
  void SetStrikeout() { Toggle(CFM_STRIKEOUT, CFE_STRIKEOUT); }
  void SetProtected() { Toggle(CFM_PROTECTED, CFE_PROTECTED); }
  void SetLink() { Toggle(CFM_LINK, CFE_LINK); }
  void SetBold(int on) { SetEffect(CFM_BOLD, on ? CFE_BOLD : 0); }
  void SetItalic(int on) { SetEffect(CFM_ITALIC, on ? CFE_ITALIC : 0); }
  void SetStrikeout(int on) { SetEffect(CFM_STRIKEOUT, on ? CFE_STRIKEOUT : 0); }
  void SetUnderlined(int on);
  void SetSuperScript(int on);
  void SetSubScript(int on);
  void SetFontSize(int twips);
  void SetFontName(const std::wstring& face);
  // One character in the font replaces the selection; the caret ends
  // after it.
  void InsertSymbol(const std::wstring& face, int ch);
  void SetColour(COLORREF color);
  // White changes nothing; kNoBackground removes the background.
  void SetCharBkClr(COLORREF color);

  // --- paragraph formats of the selected paragraphs (twips)
  // The flag of the indent setters chose a message variant that changes
  // the selected paragraphs either way.
  void SetStartIndent(int twips, bool /*flag*/ = false) {
    SetParaValue(PFM_STARTINDENT, &PARAFORMAT2::dxStartIndent, twips);
  }
  void SetOffsetIndent(int twips, bool /*flag*/ = false) { SetParaValue(PFM_OFFSET, &PARAFORMAT2::dxOffset, twips); }
  void SetRightIndent(int twips, bool /*flag*/ = false) {
    SetParaValue(PFM_RIGHTINDENT, &PARAFORMAT2::dxRightIndent, twips);
  }
  int GetStartIndent() const;
  int GetOffsetIndent() const;
  int GetRightIndent() const;
  void SetLeft() { SetAlignment(PFA_LEFT); }
  void SetRight() { SetAlignment(PFA_RIGHT); }
  void SetCenter() { SetAlignment(PFA_CENTER); }
  void SetJustify() { SetAlignment(PFA_JUSTIFY); }
  int IsLeft() const { return IsAligned(PFA_LEFT); }
  int IsRight() const { return IsAligned(PFA_RIGHT); }
  int IsCentered() const { return IsAligned(PFA_CENTER); }
  int IsJustified() const { return IsAligned(PFA_JUSTIFY); }
  void SetLineSpacing(int rule, int value);
  int GetLineSpacing() const;
  void SetSpaceBefore(int twips);
  void SetSpaceAfter(int twips);
  int GetSpaceBefore() const;
  int GetSpaceAfter() const;
  // Kinds 0 (none) to 11; any other kind only clears the hanging indent.
  void SetBullet(int kind);
  // The lowest bit of the numbering kind when it is the same everywhere.
  int IsBulleted() const;

  // The text format becomes the default character and paragraph format.
  void SetDefaultTextFormat(const TextFormat& format);
  // The fields of format that the change mask (TextFormat::kChange...)
  // carries, on the selection; the vertical alignment is no field of the
  // control (TextRichEditTextFormat.cpp).
  void ApplyTextFormat(const TextFormat& format, unsigned changeMask);
  // A text alignment (DGText_Align): left, center, right, else justified.
  void SetHorizontalAlign(int align);

  // False (and no change) outside (0, 64].
  bool SetZoom(float zoom) override;
  float GetZoom() const override;
  void SetWordWrap(bool wrap, int width);
  int IsSelEmpty() const;
  int IsSelAll() const;

  // --- the window that shows the editor over a view: the program's view
  // shows the control where these say; the hidden controls only measure
  void SetParentView(DGView* view) { m_parentView = view; }
  DGView* GetParentView() const { return m_parentView; }
  // Hiding also takes the focus away.
  void ShowWindow(bool show) {
    m_visible = show;
    m_focused = m_focused && show;
  }
  bool IsWindowVisible() const { return m_visible; }
  void SetFocus() { m_focused = true; }
  bool HasFocus() const { return m_focused; }

  // --- input that the window showing the editor hands it; the parent view
  // takes part in editing, so it hears keys first (TextRichEditInput.cpp)
  // A character: the view hears it, then it is inserted.
  void OnChar(unsigned ch, unsigned repeat = 1, unsigned flags = 0) override;
  // Arrows, Delete, Shift and Ctrl go to the view first and are dropped
  // when the view used them; before a Backspace the view keeps the RTF.
  void OnKeyDown(unsigned key, unsigned repeat = 1, unsigned flags = 0) override;
  // Shift and Ctrl released: the view hears it.
  void OnKeyUp(unsigned key);
  // A press at a point of the editor's client area puts the caret there;
  // with extend the selection reaches from its anchor to the point.
  void OnLButtonDown(Gdiplus::Point point, bool extend);
  // The pointer moved with the button held: the selection follows it.
  void OnMouseDrag(Gdiplus::Point point);

  // --- streaming
  void SetRTF(const std::wstring& rtf);
  // The window text SetRTF(rtf) would give, the content left as it is.
  std::wstring GetPlainTextOfRtf(const std::wstring& rtf) const;
  // RTF when the bytes are more than five and begin "{\rtf" in any case;
  // plain text otherwise.
  void SetRTF(const std::vector<uint8_t>& bytes);
  FileResult LoadRTF(const std::filesystem::path& path);
  // Cut after the last "}" when there is one.
  void GetRTF(std::wstring& out, bool rtf) const;
  void GetRTF(std::vector<uint8_t>& out, bool rtf) const;
  FileResult WriteRTF(const std::filesystem::path& path, bool rtf) const;

 protected:
  void OnRequestResize(const CRect& requested) override;

 private:
  int Effect(uint32_t mask, uint32_t effect) const;
  void Toggle(uint32_t mask, uint32_t effect);
  void SetEffect(uint32_t mask, uint32_t effects);
  void ChangeCharFormat(const CHARFORMAT2W& change);
  int ParaValue(uint32_t mask, int32_t PARAFORMAT2::*member) const;
  void SetParaValue(uint32_t mask, int32_t PARAFORMAT2::*member, int value);
  void SetAlignment(uint16_t alignment);
  int IsAligned(uint16_t alignment) const;

  DGView* m_parentView = nullptr;
  bool m_visible = false;
  bool m_focused = false;
  int m_requestedWidth = 0;
  int m_requestedHeight = 0;
  long m_anchor = 0;  // where a press with the mouse began the selection
  // The 7-bit bytes of the RTF whose text was read last: reading the text
  // of every block of a page reuses one buffer.
  mutable std::string m_rtfBytes;
};
