// Text stays text: every run's words, bullets and numbering labels come
// back out of the PDF, and its fonts are embedded.
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "pdf/TextRun.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/RenderMatch.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using namespace export_test;

class TextExport : public ExportTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  DGText& TextBox(float x, float y, float w, float h, const std::wstring& rtf, Gdiplus::ARGB fill = 0xFFFFFFFF) {
    DGRect& box = Box(page, x, y, w, h, fill);
    DGText& text = *box.GetTextSheet().GetAt(0);
    text.CreateTextFromRTF(rtf);
    return text;
  }
};

TEST_F(TextExport, WordsBulletsAndNumbersComeBackOut) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  SizedPage(page, 800, 600);
  TextBox(40, 40, 400, 200,
          L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Opening words\\par"
          L"\\pard{\\*\\pn\\pnlvlblt}\\li360 Bulleted point\\par"
          L"\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}\\li360 Numbered point\\par"
          L"\\pard\\b Bold\\b0  \\i slanted\\i0  \\ul underlined\\ul0\\par}");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("text.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("text.pdf")));
  const std::string text = RunTool("pdftotext " + Quoted(File("text.pdf")) + " -").output;
  for (const char* words :
       {"Opening words", "Bulleted point", "Numbered point", "Bold", "slanted", "underlined", "\u2022", "3."})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

TEST_F(TextExport, FontsAreEmbedded) {
  QUILLO_REQUIRE_TOOL("pdffonts");
  SizedPage(page, 800, 600);
  TextBox(40, 40, 400, 100, L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Embedded words\\par}");
  document.SetPageNumbering(1, 3);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("fonts.pdf").c_str()));
  const std::string fonts = RunTool("pdffonts " + Quoted(File("fonts.pdf"))).output;
  // After the two header lines, one line per font: "emb" is its fourth
  // column from the end ("yes" or "no").
  std::istringstream lines(fonts);
  std::string line;
  int listed = 0;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i < 2) continue;
    ++listed;
    EXPECT_TRUE(std::regex_search(line, std::regex(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"))) << line;
  }
  EXPECT_GE(listed, 1) << fonts;
}

// Pixels whose every channel is at least 0xE0: white, or nearly.
int NearWhitePixels(Gdiplus::Bitmap& picture, int left, int top, int right, int bottom) {
  int found = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      Gdiplus::Color c;
      picture.GetPixel(x, y, &c);
      if (c.GetA() > 0 && c.GetR() >= 0xE0 && c.GetG() >= 0xE0 && c.GetB() >= 0xE0) ++found;
    }
  return found;
}

TEST_F(TextExport, TextWithoutAHighlightLeavesTheFillBehindItSeen) {
  SizedPage(page, 400, 300);
  TextBox(20, 20, 300, 200, L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 Plain words\\par}", 0xFF2040E0);
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("plain.png").c_str(), 3, 1));
  Gdiplus::Bitmap picture(Platform::Utf8ToWide(File("plain.png").string()).c_str());
  ASSERT_GT(picture.GetWidth(), 250u);
  // Inside the box's outline: the blue fill and the black text alone.
  EXPECT_EQ(NearWhitePixels(picture, 4, 4, static_cast<int>(picture.GetWidth()) - 4,
                            static_cast<int>(picture.GetHeight()) - 4),
            0);
}

TEST_F(TextExport, AHighlightIsDrawnBehindItsRun) {
  SizedPage(page, 400, 300);
  TextBox(20, 20, 300, 200,
          L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green255\\blue0;}\\f0\\fs48 "
          L"{\\highlight1 Marked}\\par}",
          0xFF2040E0);
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("marked.png").c_str(), 3, 1));
  Gdiplus::Bitmap picture(Platform::Utf8ToWide(File("marked.png").string()).c_str());
  EXPECT_GE(ColourBoxOf(picture, 0xFFFFFF00).right, 0) << "the yellow highlight";
}

// Each alignment, and a paragraph that names none, puts the words where
// the page drawing puts them, in the PDF and in the SVG alike.
TEST_F(TextExport, EachAlignmentPutsTheWordsWhereThePageDrawingDoes) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  const struct {
    const wchar_t* word;
    const char* name;
  } cases[] = {{L"", "none"}, {L"\\ql", "left"}, {L"\\qc", "centre"}, {L"\\qr", "right"}, {L"\\qj", "justify"}};
  SizedPage(page, 400, 200);
  DGText& text = TextBox(20, 20, 360, 120, L"{\\rtf1 x\\par}");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    text.CreateTextFromRTF(std::wstring(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red224\\green32\\blue32;}"
                                        L"\\pard") +
                           c.word + L"\\f0\\fs32\\cf1 Words\\par}");
    const std::unique_ptr<Gdiplus::Bitmap> drawn = HeadlessRender();
    const ColourBox expected = ColourBoxOf(*drawn, kRed);
    ASSERT_GE(expected.right, 0);
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("aligned.pdf").c_str()));
    RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(File("aligned.pdf")) + " " + Quoted(File("aligned")));
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToSVG(File("aligned.svg").c_str()));
    RunTool("rsvg-convert -d 96 -p 96 -o " + Quoted(File("svg.png")) + " " + Quoted(File("aligned.svg")));
    for (const char* output : {"aligned.png", "svg.png"}) {
      Gdiplus::Bitmap written(Platform::Utf8ToWide(File(output).string()).c_str());
      const ColourBox actual = ColourBoxOf(written, kRed);
      EXPECT_NEAR(actual.left, expected.left, 4) << output;
      EXPECT_NEAR(actual.right, expected.right, 4) << output;
    }
  }
}

// A text's layout is kept from one export to the next: new words or a new
// format lay it out again, and the words are written where the page
// drawing puts them now, not where they stood before.
TEST_F(TextExport, AnEditedTextIsNotWrittenFromItsEarlierLayout) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 400, 200);
  DGText& text = TextBox(20, 20, 360, 120, L"{\\rtf1 x\\par}");
  const std::wstring red =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red224\\green32\\blue32;}\\f0\\fs32\\cf1 ";
  const auto rightAligned = [&] {
    TextFormat format = text.GetTextFormat();
    format.m_hAlign = DGText_Align_Right;
    text.SetTextFormat(format, TextFormat::kChangeHAlign);
  };
  const auto larger = [&] {
    TextFormat format = text.GetTextFormat();
    format.m_font.lfHeight *= 2;
    text.SetTextFormat(format, TextFormat::kChangeSize);
  };
  const struct {
    const char* name;
    std::function<void()> edit;
  } edits[] = {
      {"first words", [&] { text.CreateTextFromRTF(red + L"Words\\par}"); }},
      {"other words", [&] { text.CreateTextFromRTF(red + L"Many more words\\par}"); }},
      {"right aligned", rightAligned},
      {"larger", larger},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    e.edit();
    const std::unique_ptr<Gdiplus::Bitmap> drawn = HeadlessRender();
    const ColourBox expected = ColourBoxOf(*drawn, kRed);
    ASSERT_GE(expected.right, 0);
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("edited.pdf").c_str()));
    RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(File("edited.pdf")) + " " + Quoted(File("edited")));
    Gdiplus::Bitmap written(Platform::Utf8ToWide(File("edited.png").string()).c_str());
    const ColourBox actual = ColourBoxOf(written, kRed);
    EXPECT_NEAR(actual.left, expected.left, 4);
    EXPECT_NEAR(actual.right, expected.right, 4);
    EXPECT_NEAR(actual.top, expected.top, 4);
    EXPECT_NEAR(actual.bottom, expected.bottom, 4);
  }
}

// The words of a page as pdftotext places them: each word with its box
// in points, in reading order.
struct PlacedWord {
  std::string word;
  double left, top, bottom;
};

std::vector<PlacedWord> PlacedWordsOf(const fs::path& pdf) {
  const std::string html = RunTool("pdftotext -bbox " + Quoted(pdf) + " -").output;
  const std::regex wordTag(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<PlacedWord> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), wordTag); it != std::sregex_iterator(); ++it)
    words.push_back({(*it)[4].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str()), std::stod((*it)[3].str())});
  return words;
}

// The same words in three fonts on one page, written twice (the second
// time from the runs kept by the first): each keeps its own face, size and
// place, and every word reads back whole, ligatures included.
TEST_F(TextExport, TheSameWordsInOtherFontsKeepTheirOwnFontsAndPlaces) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  QUILLO_REQUIRE_TOOL("pdffonts");
  SizedPage(page, 800, 600);
  const wchar_t* fonts[] = {L"\\f0\\fs24 ", L"\\f1\\b\\fs48 ", L"\\f0\\i\\fs24 "};
  for (int i = 0; i < 3; ++i)
    TextBox(40, 40 + 160.0f * i, 600, 120,
            std::wstring(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}") + fonts[i] +
                L"Kept office\\par}");
  for (const char* round : {"first", "second"}) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("fonts.pdf").c_str()));
    EXPECT_TRUE(PassesQpdfCheck(File("fonts.pdf")));
    const std::vector<PlacedWord> words = PlacedWordsOf(File("fonts.pdf"));
    ASSERT_EQ(words.size(), 6u);
    for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i].word, i % 2 ? "office" : "Kept") << i;
    // 160 pixels between the boxes are 120 points; the words of a line
    // share it, the second word right of the first.
    for (size_t line = 0; line < 3; ++line) {
      const PlacedWord &kept = words[2 * line], &office = words[2 * line + 1];
      EXPECT_NEAR(kept.top - words[0].top, 120.0 * static_cast<double>(line), 14) << line;
      EXPECT_NEAR(office.top, kept.top, 1) << line;
      EXPECT_GT(office.left, kept.left) << line;
    }
    // The 24-point line stands twice as tall as the 12-point ones.
    const double small = words[0].bottom - words[0].top, large = words[2].bottom - words[2].top;
    EXPECT_NEAR(large / small, 2.0, 0.25);
    const std::string listed = RunTool("pdffonts " + Quoted(File("fonts.pdf"))).output;
    for (const char* face : {"+LiberationSans ", "+LiberationSerif-Bold ", "+LiberationSans-Italic "})
      EXPECT_NE(listed.find(face), std::string::npos) << face << " in:\n" << listed;
  }
}

// The text operators of the first page's contents, uncompressed by qpdf:
// "BT" opens a piece of text.
int TextObjectsOf(const fs::path& pdf) {
  const fs::path plain = pdf.parent_path() / "plain.pdf";
  RunTool("qpdf --qdf --object-streams=disable " + Quoted(pdf) + " " + Quoted(plain));
  std::ifstream in(plain, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex opening(R"((^|\s)BT\s)");
  return static_cast<int>(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), opening), std::sregex_iterator()));
}

// The labels of boxes apart from one another are written together, as
// one piece of text, and not each between two outlines.
TEST_F(TextExport, LabelsOfBoxesApartAreWrittenAsOnePieceOfText) {
  QUILLO_REQUIRE_TOOL("qpdf");
  QUILLO_REQUIRE_TOOL("pdftotext");
  SizedPage(page, 800, 600);
  for (int i = 0; i < 4; ++i)
    TextBox(40 + 180.0f * i, 40, 140, 80,
            L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Label " + std::to_wstring(i) + L"\\par}");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("apart.pdf").c_str()));
  EXPECT_EQ(TextObjectsOf(File("apart.pdf")), 1);
  const std::string text = RunTool("pdftotext " + Quoted(File("apart.pdf")) + " -").output;
  for (const char* label : {"Label 0", "Label 1", "Label 2", "Label 3"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in:\n" << text;
}

// A label waits for the items after it only while they keep clear of it:
// a box drawn over a label still hides it, in the PDF and in a PNG, while
// the label of a box beside it shows.
TEST_F(TextExport, ABoxDrawnOverALabelStillHidesIt) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 600, 300);
  const std::wstring red =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red224\\green32\\blue32;}\\f0\\fs48\\cf1 ";
  TextBox(40, 40, 200, 120, red + L"Hidden\\par}", 0xFFFFFFFF);
  Box(page, 20, 20, 240, 160, kBlue);
  TextBox(340, 40, 200, 120, red + L"Shown\\par}", 0xFFFFFFFF);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("covered.pdf").c_str()));
  RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(File("covered.pdf")) + " " + Quoted(File("covered")));
  ASSERT_TRUE(Folioprint(&document).SaveToPNG(File("covered-png.png").c_str(), 3, 1));
  for (const char* output : {"covered.png", "covered-png.png"}) {
    SCOPED_TRACE(output);
    Gdiplus::Bitmap written(Platform::Utf8ToWide(File(output).string()).c_str());
    ASSERT_GT(written.GetWidth(), 500u);
    const ColourBox words = ColourBoxOf(written, kRed);
    ASSERT_GE(words.right, 0) << "the label beside the box";
    EXPECT_GT(words.left, 300) << "the label under the box";
  }
}

TEST(TextRunFace, IdeographsInArialOrSystemTakeTheChineseFace) {
  const struct {
    const wchar_t* face;
    const wchar_t* text;
    const wchar_t* used;
  } cases[] = {
      {L"Arial", L"plain", L"Arial"},           {L"Arial", L"\u4E2D\u6587", L"\u5B8B\u4F53"},
      {L"System", L"a\uF900", L"\u5B8B\u4F53"}, {L"Tahoma", L"\u4E2D", L"Tahoma"},
      {L"Arial", L"\u3042", L"Arial"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextRun::FaceFor(c.face, c.text), c.used) << c.text;
}

// A character no font holds is drawn as a box; the writer names the first
// shape that has one, so that the user can give it another font.
TEST_F(TextExport, TheFirstShapeWithACharacterNoFontHoldsIsNamed) {
  const struct {
    const wchar_t* words;
    bool unshown;
  } cases[] = {{L"Plain words", false}, {L"\\u20013?\\u25991? caf\\u233?", false}, {L"Unassigned \\u888? here", true}};
  SizedPage(page, 800, 600);
  TextBox(40, 40, 400, 100, L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 First\\par}");
  DGText& second = TextBox(40, 200, 400, 100, L"");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.words)));
    second.CreateTextFromRTF(std::wstring(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + c.words + L"\\par}");
    Folioprint writer(&document);
    ASSERT_TRUE(writer.SaveDocumentToSVG(File("fonts.svg").c_str()));
    EXPECT_EQ(writer.GetShapeWithUnshownCharacters(), c.unshown ? second.GetParent() : nullptr);
  }
}

TEST_F(TextExport, ChineseTextIsDrawnAsText) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  SizedPage(page, 800, 600);
  TextBox(40, 40, 400, 100, L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\u20013?\\u25991?\\par}");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("cjk.pdf").c_str()));
  const std::string text = RunTool("pdftotext " + Quoted(File("cjk.pdf")) + " -").output;
  EXPECT_NE(text.find("\u4E2D\u6587"), std::string::npos) << text;
}

}  // namespace
