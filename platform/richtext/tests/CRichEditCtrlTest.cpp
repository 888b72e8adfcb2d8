/*
 * Drives rich-edit controls through selection, key, stream and clipboard calls, then checks the
 * text and formats they report. Each test builds its own controls; Load and Save pass bytes
 * through stream callbacks backed by a Buffer in memory. To read a format, a test first selects
 * the characters in question, so the order of SetSel and the format calls matters throughout.
 * Positions count a paragraph end as one character, although GetWindowText writes it as two.
 */
#include "platform/richtext/CRichEditCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/richtext/tests/RichTextTestSupport.h"

namespace {

using RichText::Testing::Change;

// Source for ReadBuffer, which advances the read position, and sink for WriteBuffer, which only
// appends.
struct Buffer {
  std::string bytes;
  size_t read = 0;
};

// The cookie carries the Buffer's address. Each call hands over at most the bytes that remain, so
// once all are read it reports 0 done, the sign that the stream has ended; the return value 0
// means no error.
uint32_t ReadBuffer(uintptr_t cookie, unsigned char* out, long count, long* done) {
  auto* buffer = reinterpret_cast<Buffer*>(cookie);
  *done = static_cast<long>(std::min<size_t>(count, buffer->bytes.size() - buffer->read));
  std::memcpy(out, buffer->bytes.data() + buffer->read, *done);
  buffer->read += *done;
  return 0;
}

uint32_t WriteBuffer(uintptr_t cookie, unsigned char* in, long count, long* /*done*/) {
  reinterpret_cast<Buffer*>(cookie)->bytes.append(reinterpret_cast<const char*>(in), count);
  return 0;
}

// The buffer lives on this function's stack, so the control has to finish reading before StreamIn
// returns.
void Load(CRichEditCtrl& control, uint32_t format, const std::string& bytes) {
  Buffer buffer{bytes};
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&buffer), 0, ReadBuffer};
  control.StreamIn(format, stream);
}

std::string Save(const CRichEditCtrl& control, uint32_t format) {
  Buffer buffer;
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&buffer), 0, WriteBuffer};
  control.StreamOut(format, stream);
  return buffer.bytes;
}

// Keeps the rectangle of the latest resize request, so a test can compare sizes after each change
// to the control.
class ResizeRecorder : public CRichEditCtrl {
 public:
  CRect requested;
  int requests = 0;

 protected:
  void OnRequestResize(const CRect& rect) override {
    requested = rect;
    ++requests;
  }
};

class CRichEditCtrlTest : public RichText::Testing::PinnedFontsTest {};

TEST_F(CRichEditCtrlTest, ReplacingTheSelectionTypesInTheFormatBeforeTheCaret) {
  CRichEditCtrl control;
  control.SetWindowText(L"one\ntwo");
  EXPECT_EQ(control.GetWindowText(), L"one\r\ntwo");
  // Three letters, one paragraph end and three letters make 7, while the window text above has 8
  // characters.
  EXPECT_EQ(control.GetTextLength(), 7);
  control.SetSel(0, 3);
  control.SetSelectionCharFormat(Change(CFM_BOLD, CFE_BOLD));
  // The caret stands between the bold "one" and the paragraph end, which is not bold; the typed
  // "!" must take the format before it.
  control.SetSel(3, 3);
  control.ReplaceSel(L"!");
  CHARFORMAT2W format;
  control.SetSel(3, 4);
  EXPECT_TRUE(control.GetSelectionCharFormat(format) & CFM_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  control.SetSel(0, -1);
  // The selection mixes bold and other text, so the returned mask must leave out CFM_BOLD: the
  // effect bit alone would say nothing about the whole.
  EXPECT_FALSE(control.GetSelectionCharFormat(format) & CFM_BOLD);
  EXPECT_EQ(control.GetSelText(), L"one!\rtwo");

  // A format set on an empty selection waits for the next typing.
  control.SetSel(8, 8);
  control.SetSelectionCharFormat(Change(CFM_ITALIC, CFE_ITALIC));
  control.OnChar('s');
  control.SetSel(8, 9);
  control.GetSelectionCharFormat(format);
  EXPECT_TRUE(format.dwEffects & CFE_ITALIC);
}

// The text goes from "abd" to "abcd" with the caret moved left, then to "bcd" by Home and Delete.
// Return and "x" add a second paragraph, and two backspaces remove first the letter, then the
// paragraph end. The tab comes last, so one Undo takes back just that.
TEST_F(CRichEditCtrlTest, TypingAndCaretKeysEditTheText) {
  CRichEditCtrl control;
  for (wchar_t ch : std::wstring(L"abd")) control.OnChar(ch);
  control.OnKeyDown(VK_LEFT);
  control.OnChar('c');
  control.OnKeyDown(VK_HOME);
  control.OnKeyDown(VK_DELETE);
  control.OnKeyDown(VK_END);
  control.OnChar(VK_RETURN);
  control.OnChar('x');
  control.OnChar(VK_BACK);
  control.OnChar(VK_BACK);
  control.OnChar(VK_TAB);
  EXPECT_EQ(control.GetWindowText(), L"bcd\t");
  EXPECT_TRUE(control.CanUndo());
  control.Undo();
  EXPECT_EQ(control.GetWindowText(), L"bcd");
}

// The words start at 0, 4 and 12. Ignoring case finds "Cat", matching case finds the start of
// "catalog", and whole words leave the last one. A search from 13 begins inside that word and
// finds nothing.
TEST_F(CRichEditCtrlTest, FindsTextByCaseAndWholeWords) {
  CRichEditCtrl control;
  control.SetWindowText(L"Cat catalog cat");
  EXPECT_EQ(control.FindText(FR_DOWN, 0, -1, L"cat"), 0);
  EXPECT_EQ(control.FindText(FR_DOWN | FR_MATCHCASE, 0, -1, L"cat"), 4);
  EXPECT_EQ(control.FindText(FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD, 0, -1, L"cat"), 12);
  EXPECT_EQ(control.FindText(FR_DOWN, 13, -1, L"cat"), -1);
}

TEST_F(CRichEditCtrlTest, StreamsRtfAndUtf8TextInAndOut) {
  CRichEditCtrl control;
  Load(control, SF_RTF, R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs28\b caf\'e9 \u8364?\par line})");
  EXPECT_EQ(control.GetWindowText(), L"caf\u00e9 \u20ac\r\nline");
  CRichEditCtrl copy;
  Load(copy, SF_RTF, Save(control, SF_RTF));
  EXPECT_EQ(copy.GetWindowText(), control.GetWindowText());
  CHARFORMAT2W format;
  copy.SetSel(0, 1);
  copy.GetSelectionCharFormat(format);
  // \fs counts half points and yHeight twips: 28 half points are 14 points, or 280 twips.
  EXPECT_EQ(format.yHeight, 280);

  // Plain text keeps one encoding end to end: nothing non-ASCII is lost.
  const std::string utf8 = "\xce\xb1\xce\xb2 \xe4\xb8\xad\r\nend";
  Load(control, SF_TEXT, utf8);
  EXPECT_EQ(control.GetWindowText(), L"\u03b1\u03b2 \u4e2d\r\nend");
  EXPECT_EQ(Save(control, SF_TEXT), utf8);
  // Bytes that are not UTF-8 are read in the ANSI code page.
  Load(control, SF_TEXT, "caf\xe9");
  // The byte 0xe9 would open a three-byte UTF-8 sequence, but the text ends there.
  EXPECT_EQ(control.GetWindowText(), L"caf\u00e9");
}

TEST_F(CRichEditCtrlTest, TheDefaultFormatChangesTextInTheDefaultFormat) {
  CRichEditCtrl control;
  control.SetWindowText(L"plain marked");
  control.SetSel(6, 12);
  control.SetSelectionCharFormat(Change(CFM_ITALIC, CFE_ITALIC));
  CHARFORMAT2W size = Change(CFM_SIZE, 0);
  // The mask only says that the size changes; the height itself has to be filled in, here 480
  // twips or 24 points.
  size.yHeight = 480;
  control.SetDefaultCharFormat(size);
  CHARFORMAT2W format;
  control.SetSel(0, 5);
  control.GetSelectionCharFormat(format);
  EXPECT_EQ(format.yHeight, 480);
  control.SetSel(6, 12);
  control.GetSelectionCharFormat(format);
  // The italic word no longer matches the default format, so it keeps the 200 twips it had.
  EXPECT_EQ(format.yHeight, 200);
}

TEST_F(CRichEditCtrlTest, CopiedTextPastesWithItsFormats) {
  CRichEditCtrl source, target;
  source.SetWindowText(L"bold plain");
  source.SetSel(0, 4);
  source.SetSelectionCharFormat(Change(CFM_BOLD, CFE_BOLD));
  // Takes the four bold letters, the space and the "p", so the copy spans a change of format.
  // Pasted after "[", the bold part lies at 1 to 5.
  source.SetSel(0, 6);
  source.Copy();
  ASSERT_TRUE(target.CanPaste());
  target.SetWindowText(L"[]");
  target.SetSel(1, 1);
  target.Paste();
  EXPECT_EQ(target.GetWindowText(), L"[bold p]");
  CHARFORMAT2W format;
  target.SetSel(1, 5);
  target.GetSelectionCharFormat(format);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
}

TEST_F(CRichEditCtrlTest, SelectedRtfMovesWithItsFormatsPastTheClipboard) {
  CRichEditCtrl user, source, target;
  user.SetWindowText(L"kept");
  user.SetSel(0, -1);
  // Puts known text on the clipboard first, so the last check can tell whether passing RTF between
  // the controls overwrote it.
  user.Copy();
  source.SetWindowText(L"bold plain");
  source.SetSel(0, 4);
  source.SetSelectionCharFormat(Change(CFM_BOLD, CFE_BOLD));
  source.SetSel(0, 6);
  target.SetWindowText(L"[]");
  target.SetSel(1, 1);
  target.ReplaceSelRtf(source.GetSelRtf());
  EXPECT_EQ(target.GetWindowText(), L"[bold p]");
  CHARFORMAT2W format;
  target.SetSel(1, 5);
  target.GetSelectionCharFormat(format);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  CRichEditCtrl pasted;
  pasted.Paste();
  EXPECT_EQ(pasted.GetWindowText(), L"kept") << "the clipboard holds what it held";
}

TEST_F(CRichEditCtrlTest, RequestsTheContentSizeAtTheClientWidthOrUnwrapped) {
  ResizeRecorder control;
  control.SetEventMask(ENM_REQUESTRESIZE);
  // Narrow enough to wrap the text, and tall enough that the height asked for comes from the
  // content.
  control.MoveWindow(0, 0, 60, 8000);
  control.SetWindowText(L"several words that wrap");
  EXPECT_EQ(control.requested.Width(), 60);
  const int wrapped = control.requested.Height();
  EXPECT_GT(control.GetLineCount(), 1);
  // A line width of 1 without a device turns wrapping off, so the single line asks for more width
  // and less height than before.
  control.SetTargetDevice(nullptr, 1);
  EXPECT_EQ(control.GetLineCount(), 1);
  EXPECT_LT(control.requested.Height(), wrapped);
  EXPECT_GT(control.requested.Width(), 60);

  EXPECT_TRUE(control.SetZoom(200, 100));
  // A ratio of 65 is beyond the limit of 64; the refused call must leave the zoom of 200 to 100 in
  // place.
  EXPECT_FALSE(control.SetZoom(6500, 100));
  int numerator, denominator;
  control.GetZoom(&numerator, &denominator);
  EXPECT_EQ(numerator, 200);
}

}  // namespace
