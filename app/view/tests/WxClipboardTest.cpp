// The system clipboard over the toolkit's: each format of the model comes
// back as it went, other programs' text reads as text, and pasting data
// that is damaged, truncated, hostile or not ours pastes nothing or what
// it can, never more than one undo step, and never crashes.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/WxClipboard.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/emf/EmfDib.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/RepeatCount.h"

namespace {

using Platform::Clipboard;

// A packed bitmap of 2 by 2 pixels, 32 bits each, rows bottom-up.
std::string TwoByTwoDib() {
  // The 40 bytes are the bitmap info header. Fields not written below stay zero, among them the
  // compression, which means plain uncompressed pixels.
  std::string dib(40, '\0');
  // Writes the low byte first, as the format demands: the value 40 in four bytes becomes 28 00 00
  // 00 in hex. The bytes must already exist, since put overwrites and does not grow the string.
  const auto put = [&dib](size_t at, uint32_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) dib[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(0, 40, 4);
  put(4, 2, 4);
  // A positive height is what marks the rows as bottom-up, so the first two pixels below form the
  // lower row.
  put(8, 2, 4);
  put(12, 1, 2);
  put(14, 32, 2);
  for (const uint32_t pixel : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}) {
    // Room for the pixel comes first, then put fills it. Four pixels of 4 bytes after the 40 byte
    // header make 56 bytes.
    dib.append(4, '\0');
    put(dib.size() - 4, pixel, 4);
  }
  return dib;
}

// Bitmaps are compared by their decoded pixels, so a header that comes back in another form does
// not matter. Data that cannot be decoded gives an empty list.
std::vector<uint32_t> Pixels(const std::string& dib) {
  const auto image = Emf::DecodePackedDib({reinterpret_cast<const Gdiplus::BYTE*>(dib.data()), dib.size()});
  return image ? image->Pixels : std::vector<uint32_t>{};
}

TEST(WxClipboardTest, EachFormatComesBackAsItWent) {
  WxClipboard clipboard;
  const unsigned drawing = clipboard.RegisterFormat(ClipbdManager::kPrivateFormat);
  const unsigned rtf = clipboard.RegisterFormat("Rich Text Format");
  EXPECT_NE(drawing, 0u);
  EXPECT_EQ(clipboard.RegisterFormat(ClipbdManager::kPrivateFormat), drawing) << "the same number for the same name";
  EXPECT_NE(rtf, drawing);
  // The length is given because the text contains a zero byte at its end: 14 characters and the
  // zero make 15. Without it the string would stop before the zero, and the test would not show
  // that such bytes survive.
  const std::string ours("<Page>1</Page>\0", 15);
  const std::string emf("\x01\x00\x00\x00 not really a metafile", 26);
  // Text goes in as UTF-8, where the accented letter takes the two bytes C3 A9. The ANSI text and
  // the kBitmap form read below are not among the five entries, so the clipboard has to derive
  // them from the ones given.
  ASSERT_TRUE(clipboard.SetContent({{drawing, ours},
                                    {rtf, "{\\rtf1 x}"},
                                    {Clipboard::kUnicodeText, "caf\xC3\xA9"},
                                    {Clipboard::kEnhancedMetafile, emf},
                                    {Clipboard::kDib, TwoByTwoDib()}}));
  EXPECT_TRUE(clipboard.CanOpen());
  EXPECT_EQ(clipboard.GetData(drawing), ours);
  EXPECT_EQ(clipboard.GetData(rtf), "{\\rtf1 x}");
  EXPECT_EQ(clipboard.GetData(Clipboard::kUnicodeText), "caf\xC3\xA9");
  EXPECT_EQ(clipboard.GetData(Clipboard::kText), "caf\xE9") << "the ANSI form in the code page";
  EXPECT_EQ(clipboard.GetData(Clipboard::kEnhancedMetafile), emf);
  for (const unsigned bitmap : {Clipboard::kDib, Clipboard::kBitmap}) {
    const auto dib = clipboard.GetData(bitmap);
    ASSERT_TRUE(dib.has_value());
    EXPECT_EQ(Pixels(*dib), Pixels(TwoByTwoDib())) << bitmap;
  }
  EXPECT_FALSE(clipboard.IsAvailable(0xBEEF)) << "a number never registered";
  EXPECT_FALSE(clipboard.GetData(0xBEEF).has_value());
}

TEST(WxClipboardTest, AnotherProgramsTextIsTextAndNothingElse) {
  {
    // The locker opens the clipboard and closes it at the end of this block, before WxClipboard
    // looks at it. SetData takes over the data object, so it is not deleted here.
    const wxClipboardLocker open;
    ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(L"from elsewhere \u20AC")));
  }
  WxClipboard clipboard;
  EXPECT_TRUE(clipboard.IsAvailable(Clipboard::kUnicodeText));
  EXPECT_FALSE(clipboard.IsAvailable(clipboard.RegisterFormat(ClipbdManager::kPrivateFormat)));
  EXPECT_FALSE(clipboard.IsAvailable(Clipboard::kDib));
  // The euro sign, one UTF-16 unit on the way in, comes back as its three UTF-8 bytes.
  EXPECT_EQ(clipboard.GetData(Clipboard::kUnicodeText), "from elsewhere \xE2\x82\xAC");
}

class PasteDamagedDataTest : public ShownViewFixture {
 protected:
  PasteDamagedDataTest() {
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    // The box goes straight into the layer and not through an undo step. OnlyTheBoxLeft depends on
    // this: undoing everything must leave the box where it is.
    page->GetActiveLayer()->AppendChild(box, true);
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    box->SetRectSize({centre.X - 60, centre.Y - 30}, {centre.X + 60, centre.Y + 30});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"copied");
    Show("damaged pastes");
  }

  // The view's own clipboard, the one its copy and paste go through, so content set here is what
  // Paste finds.
  Clipboard& SystemClipboard() { return *view->GetClipboard(); }
  unsigned PrivateFormat() { return SystemClipboard().RegisterFormat(ClipbdManager::kPrivateFormat); }
  // Pastes the bytes as the drawing's own data; true when at most one step
  // was filed.
  bool PasteOurs(const std::string& bytes) {
    EXPECT_TRUE(SystemClipboard().SetContent({{PrivateFormat(), bytes}}));
    // The depth is taken before the paste because steps of earlier pastes may still be on the
    // stack; the difference alone tells what this one filed.
    const int before = document.GetActionManager().GetUndoDepth();
    document.GetClipbdManager().Paste(view, 0);
    return document.GetActionManager().GetUndoDepth() - before <= 1;
  }
  // Every paste undone: the page holds the copied box alone again.
  bool OnlyTheBoxLeft() {
    document.GetActionManager().Undo(document.GetActionManager().GetUndoDepth());
    const DGObject* first = page->GetActiveLayer()->GetFirstChild();
    // Both halves are needed: the first child must be the original object, and no sibling may
    // follow it.
    return first == box && !first->GetNext();
  }

  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(PasteDamagedDataTest, HostileDrawingDataPastesNothingOrWhatItCan) {
  // The cases include unfinished markup, unknown and missing shape types, numbers too large for 32
  // bits, deep nesting and an entity that refers to itself. The single zero byte is built by the
  // constructor, since a literal of it would convert to an empty string.
  const std::string cases[] = {
      "",
      std::string(1, '\0'),
      "<Items><Shape Type=\"Rectangle\"",
      "<Page>99999999999999999999</Page><Items><Shape Type=\"Layer\"/><Shape Type=\"Page\"/></Items>",
      "<Items><Shape Type=\"NoSuchKind\"/><Shape/></Items>",
      "<ConnectMap><Connect FromShape=\"-1\" ToShape=\"4294967295\" FromPart=\"x\"/></ConnectMap>",
      std::string(20000, '<'),
      "<!DOCTYPE a [<!ENTITY e \"&e;&e;\">]><Page>&e;</Page>",
      "\xFF\xFE<\x00I\x00t\x00",
  };
  // The message shows 40 characters at most, which keeps the case of 20000 brackets readable.
  for (const std::string& bytes : cases) EXPECT_TRUE(PasteOurs(bytes)) << bytes.substr(0, 40);
  EXPECT_TRUE(OnlyTheBoxLeft());
}

// Damaged copies of a real copied selection: cut short, bytes changed,
// pieces repeated. The sanitizer build runs each paste many times slower,
// so the rounds stay few.
TEST_F(PasteDamagedDataTest, DamagedCopiesOfACopiedSelectionNeverCrash) {
  constexpr int kRounds = 300;
  // Copy works on the selection, so the box has to be selected first.
  tool->SelectObject(box);
  document.GetClipbdManager().Copy(view);
  const std::optional<std::string> copied = SystemClipboard().GetData(PrivateFormat());
  ASSERT_TRUE(copied.has_value());
  // Guards against damaging a nearly empty string; below also needs a size of at least 1, because
  // n - 1 would wrap around at zero.
  ASSERT_GT(copied->size(), 100u);
  // The fixed seed repeats the same damage on each run, so a failing round number can be run
  // again.
  std::mt19937 random(20261215);
  const auto below = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const int rounds = RepeatCount("QUILLO_CLIPBOARD_FUZZ_ROUNDS", kRounds);
  for (int round = 0; round < rounds; ++round) {
    // Each round starts from the intact copy, so damage does not pile up from one round to the
    // next.
    std::string damaged = *copied;
    switch (round % 3) {
      case 0:
        // The new length lies between 0 and one less than the old, so at least one byte is lost.
        damaged.resize(below(damaged.size()));
        break;
      case 1:
        for (int i = 0; i < 8; ++i) damaged[below(damaged.size())] = static_cast<char>(below(256));
        break;
      default: {
        const size_t from = below(damaged.size());
        // Copies a piece of 1 to 200 bytes, shorter when it starts near the end, and inserts it at
        // another random place.
        damaged.insert(below(damaged.size()), damaged.substr(from, below(200) + 1));
      }
    }
    // ASSERT stops at the first bad round, and the number names the kind of damage: round 7 gives
    // 7 % 3 = 1, changed bytes.
    ASSERT_TRUE(PasteOurs(damaged)) << "round " << round;
  }
  EXPECT_TRUE(OnlyTheBoxLeft());
}

}  // namespace
