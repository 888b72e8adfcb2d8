// Character and paragraph rows read, applied to runs of a shape's text and
// to a text block's own format, and the texts of real drawings read back
// against what their XML and vsd2xhtml say.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxTextRuns.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

using namespace vsdx_test;

// Checks how character and paragraph rows travel from XML to formatted text. The first tests parse
// single rows or sections and apply them to a TextFormat. The later ones open whole drawings, load
// a block's RTF into an edit control and ask for the format of a selected range. Lengths change
// unit on the way: rows are in inches in the XML and in points once parsed, while the edit control
// and paragraph spacing use twips, 20 to the point.
const std::filesystem::path kTextData = QUILLO_TEST_DATA_DIR;

// The first element of the XML text, parsed; the text is kept with it.
struct ParsedElement {
  explicit ParsedElement(std::string xml) : text(std::move(xml)) {
    // The parse leaves the text unchanged and its nodes point into it, so it must run on the
    // member, not on the constructor's argument, which is gone after construction.
    tree.parse<rapidxml::parse_non_destructive>(text.data());
  }
  // The node is valid only while this object lives. The helpers below pass it from a temporary,
  // which lasts until the end of the full statement, so the parser must copy what it keeps.
  const rapidxml::xml_node<>& Node() const { return *tree.first_node(); }
  std::string text;
  rapidxml::xml_document<> tree;
};

// An empty attributes text gives a row without IX, which a section reads as more cells for the row
// before it.
std::string Row(const std::string& cells, const std::string& attributes = "IX='0'") {
  return "<Row " + attributes + ">" + cells + "</Row>";
}

VsdxCharacter CharacterOf(const std::string& cells) {
  VsdxCharacter character;
  VsdxTextRuns::ParseCharacterRow(ParsedElement(Row(cells)).Node(), character);
  return character;
}

VsdxParagraph ParagraphOf(const std::string& cells) {
  VsdxParagraph paragraph;
  VsdxTextRuns::ParseParagraphRow(ParsedElement(Row(cells)).Node(), paragraph);
  return paragraph;
}

TEST(VsdxTextRunsTest, ColourCellsAreRgbTextsOrDocumentColours) {
  // Number 4 is blue in the document colours, and 24 lies just past their end. That number, -1,
  // "none" and the short "#12" all give opaque black, yet still count as a colour that was set.
  const struct {
    const char* value;
    Gdiplus::ARGB color;
  } cases[] = {{"4", 0xFF0000FF},    {"-1", 0xFF000000}, {"#FF0000", 0xFFFF0000},
               {"none", 0xFF000000}, {"24", 0xFF000000}, {"#12", 0xFF000000}};
  for (const auto& c : cases) {
    const VsdxCharacter character = CharacterOf(Cell("Color", c.value));
    EXPECT_EQ(character.Color.ToColor().GetValue(), c.color) << c.value;
    EXPECT_TRUE(character.ColorSet) << c.value;
  }
  // Transparency 0.5 leaves half of 255, which is 127.5 and is cut to 127.
  EXPECT_EQ(CharacterOf(Cell("Color", "2") + Cell("ColorTrans", "0.5")).Color.GetAlpha(), 127);
}

TEST(VsdxTextRunsTest, RowsKeepMeasuresInPoints) {
  const VsdxCharacter character = CharacterOf(Cell("Size", "0.1666667") + Cell("Style", "3") + Cell("Pos", "2") +
                                              Cell("Font", "Courier New") + Cell("Strikethru", "1"));
  // Inches times 72 give points: 0.1666667 gives 12 here, and below 0.25 gives 18 and 0.5 gives
  // 36.
  EXPECT_FLOAT_EQ(character.Size, 12);
  EXPECT_EQ(character.Style, 3);
  EXPECT_EQ(character.Pos, 2);
  EXPECT_EQ(character.Font, "Courier New");
  EXPECT_TRUE(character.Strikethru);
  const VsdxParagraph paragraph = ParagraphOf(Cell("SpLine", "0.25") + Cell("IndLeft", "0.5") + Cell("HorzAlign", "2"));
  EXPECT_FLOAT_EQ(paragraph.SpLine, 18);
  EXPECT_FLOAT_EQ(paragraph.IndLeft, 36);
  EXPECT_EQ(paragraph.HorzAlign, 2);
}

TEST(VsdxTextRunsTest, RowsWithoutIndexUpdateTheRowBeforeAndDeletedOnesAreSkipped) {
  std::vector<VsdxCharacter> rows;
  // The first row has no index and nothing before it, so it becomes row 0. The third has none
  // either and adds its style to row 2. Row 3 is marked deleted and dropped, while Del='0' keeps
  // row 4, which makes three rows.
  VsdxTextRuns::ParseSection(
      ParsedElement("<Section N='Character'>" + Row(Cell("Style", "1"), "") + Row(Cell("Size", "0.25"), "IX='2'") +
                    Row(Cell("Style", "2"), "") + Row(Cell("Style", "4"), "IX='3' Del='TRUE'") +
                    Row(Cell("Font", "Verdana"), "IX='4' Del='0'") + "</Section>")
          .Node(),
      rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].IX, 0);
  EXPECT_EQ(rows[0].Style, 1);
  EXPECT_EQ(VsdxTextRuns::Find(rows, 2)->Style, 2);
  EXPECT_FLOAT_EQ(VsdxTextRuns::Find(rows, 2)->Size, 18);
  EXPECT_EQ(VsdxTextRuns::Find(rows, 3), nullptr);
  EXPECT_EQ(VsdxTextRuns::Find(rows, 4)->Font, "Verdana");
  // A deleted section adds none of its rows, even those not marked themselves.
  VsdxTextRuns::ParseSection(
      ParsedElement("<Section Del='1'>" + Row(Cell("Style", "2"), "IX='9'") + "</Section>").Node(), rows);
  EXPECT_EQ(VsdxTextRuns::Find(rows, 9), nullptr);
}

TEST(VsdxTextRunsTest, ABlocksOwnFormatTakesTheRowsInPointsAndTwips) {
  TextFormat format;
  format.m_font.lfHeight = 10;
  const TextFormat before = format;
  VsdxCharacter character = CharacterOf(Cell("Style", "3") + Cell("Size", "0.1666667") + Cell("FontScale", "0.5") +
                                        Cell("Font", "Themed") + Cell("Color", "#00FF00"));
  VsdxTextRuns::ApplyToFormat(character, format);
  // Style is a set of bits, 1 for bold and 2 for italic, so 3 sets both.
  EXPECT_EQ(format.m_font.lfWeight, 700);
  EXPECT_EQ(format.m_font.lfItalic, 1);
  // The size of 12 points is multiplied by the font scale of 0.5.
  EXPECT_EQ(format.m_font.lfHeight, 6);
  EXPECT_EQ(format.m_color.ToColor().GetValue(), 0xFF00FF00);
  EXPECT_EQ(std::wstring(format.m_font.lfFaceName), before.m_font.lfFaceName) << "a themed face leaves the face";
  VsdxTextRuns::ApplyToFormat(
      ParagraphOf(Cell("HorzAlign", "3") + Cell("SpLine", "-1.2") + Cell("SpBefore", "0.25") + Cell("Bullet", "1")),
      format);
  EXPECT_EQ(format.m_hAlign, DGText_Align_Justify);
  EXPECT_EQ(format.m_para.dyLineSpacing, before.m_para.dyLineSpacing)
      << "a proportional spacing is none the model keeps";
  // A quarter inch is 18 points, kept as 360 twips.
  EXPECT_EQ(format.m_para.dySpaceBefore, 18 * 20);
  EXPECT_EQ(format.m_bullet, 1);
  // Alignment 4 has no counterpart of its own in this format and becomes centred.
  VsdxTextRuns::ApplyToFormat(ParagraphOf(Cell("HorzAlign", "4")), format);
  EXPECT_EQ(format.m_hAlign, DGText_Align_Center);
}

// The block's content in the measuring control, the range selected.
TextRichEdit& Selected(const DGText& block, long start, long end) {
  TextRichEdit& edit = DGText::TmpEdit();
  // The content has to be loaded before the selection is set, since the positions count characters
  // of this text.
  edit.SetRTF(block.GetTextRTF());
  edit.SetSel(start, end);
  return edit;
}

TEST(VsdxTextRunsTest, EachRunOfTheTextTakesTheRowItsMarkerNames) {
  const std::string sections =
      "<Section N='Character'>" +
      Row(Cell("Style", "1") + Cell("Size", "0.1666667") + Cell("Color", "#FF0000") + Cell("Font", "Courier New")) +
      Row(Cell("Style", "2") + Cell("Size", "0.25"), "IX='1'") + "</Section><Section N='Paragraph'>" +
      Row(Cell("HorzAlign", "0") + Cell("Bullet", "1")) + "</Section>";
  // Marker 7 names a row that the section lacks, which must not lose the "!" after it. The line
  // break that ends the text is not part of the block's plain text.
  const std::string text = "<Text><pp IX='0'/><cp IX='0'/>Hello<cp IX='1'/>World<cp IX='7'/>!\n</Text>";
  DGDocument document;
  TestFolder folder;
  ASSERT_EQ(
      Open(folder, Zipped(Drawing({{"ID='0'", Size("8", "11"), Shapes(Box(1, "2", "2", sections + text))}})), document),
      DocumentLoadResult::kLoaded);
  DGItem* box = First(*document.GetPageByIndex(0));
  ASSERT_NE(box, nullptr);
  const DGText* block = box->GetTextSheet().GetAt(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetPlainText(), L"HelloWorld!");
  TextRichEdit& hello = Selected(*block, 0, 5);
  EXPECT_EQ(hello.IsBold(), 1);
  EXPECT_EQ(hello.IsItalic(), 0);
  // Font sizes come back in twips: 12 points are 240, and the 18 points of the second run are 360.
  EXPECT_EQ(hello.GetFontSize(), 240);
  EXPECT_EQ(hello.GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(hello.GetFontName(), L"Courier New");
  EXPECT_EQ(hello.IsLeft(), 1);
  EXPECT_EQ(hello.IsBulleted(), 1);
  // Selected refills the control that TmpEdit hands out, so all checks on the first run are done
  // before this call.
  TextRichEdit& world = Selected(*block, 5, 10);
  EXPECT_EQ(world.IsItalic(), 1);
  EXPECT_EQ(world.IsBold(), 0);
  EXPECT_EQ(world.GetFontSize(), 360);
}

TEST(VsdxTextRunsTest, TheTextStylesRowsAreUpdatedByTheShapesOwn) {
  const std::string style = "<StyleSheet ID='3'><Section N='Character'>" +
                            Row(Cell("Size", "0.25") + Cell("Font", "Verdana")) + "</Section><Section N='Paragraph'>" +
                            Row(Cell("HorzAlign", "2")) + "</Section></StyleSheet>";
  // The shape's row 0 gives only bold. Size and face must come from row 0 of style sheet 3, and as
  // the shape has no paragraph section, so must the right alignment.
  const std::string shape = "<Shape ID='1' Type='Shape' TextStyle='3'>" + Cell("Width", "2") + Cell("Height", "1") +
                            "<Section N='Character'>" + Row(Cell("Style", "1")) +
                            "</Section><Text><cp IX='0'/><pp IX='0'/>Styled</Text></Shape>";
  DGDocument document;
  TestFolder folder;
  ASSERT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", Size("8", "11"), Shapes(shape)}}, style)), document),
            DocumentLoadResult::kLoaded);
  DGItem* item = First(*document.GetPageByIndex(0));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->GetTextSheet().GetAt(0), nullptr);
  TextRichEdit& edit = Selected(*item->GetTextSheet().GetAt(0), 0, 6);
  EXPECT_EQ(edit.GetFontSize(), 360);
  EXPECT_EQ(edit.GetFontName(), L"Verdana");
  EXPECT_EQ(edit.IsBold(), 1);
  EXPECT_EQ(edit.IsRight(), 1);
}

std::string OutputOfCommand(const std::string& command) {
  // The pipe is closed by pclose on leaving. If popen fails, the pointer is null, the loop below
  // does not run and the output is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  return output;
}

struct Font {
  std::wstring face;
  int points = 0;
};

// The text's first run as the imported drawing holds it.
Font FontOfText(DGDocument& document, const std::wstring& text) {
  DGObject* node = nullptr;
  DGPage* page = document.GetPageByIndex(0);
  while (page->PreTraverseIterate(node, true)) {
    DGItem* item = node->ObjToItem();
    const DGText* block = item ? item->GetTextSheet().GetAt(0) : nullptr;
    // Only the item's first block is looked at, and its whole text must match. An item without a
    // block is passed over.
    if (!block || block->GetPlainText() != text) continue;
    TextRichEdit& edit = Selected(*block, 0, 1);
    return {edit.GetFontName(), edit.GetFontSize() / 20};
  }
  // An empty face and 0 points tell the caller that the text was not found. Each case expects a
  // face or a size other than these, so it then fails.
  return {};
}

TEST(VsdxTextRunsTest, RealTextsHaveTheFacesAndSizesTheirRowsGive) {
  // A null face or 0 points means that the case does not check that property.
  const struct {
    const char* file;
    const wchar_t* text;
    const char* shown;  // as vsd2xhtml writes it
    const wchar_t* face;
    int points;
  } cases[] = {
      // Size 0.3333 inches in the shape's character row.
      {"poi-test.vsdx", L"This is a test.", "This is a test.", nullptr, 24},
      {"poi-test.vsdx", L"Nothing fancy.", "Nothing fancy.", nullptr, 24},
      // Font Calibri in the shape's character row.
      {"libvisio-tdf136564-WhiteTextBackground.vsdx", L"First triangle without background",
       "First triangle without background", L"Calibri", 0},
  };
  // The shell returns 0 only when it finds the command. Without it the imported fonts are still
  // checked.
  const bool tool = std::system("command -v vsd2xhtml >/dev/null 2>&1") == 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    DGDocument document;
    ASSERT_EQ(VsdxImporter::OpenPackage(document, (kTextData / c.file).wstring()), DocumentLoadResult::kLoaded);
    const Font font = FontOfText(document, c.text);
    if (c.face) {
      EXPECT_EQ(font.face, c.face);
    }
    if (c.points) {
      EXPECT_EQ(font.points, c.points);
    }
    if (!tool) continue;
    // The other reader's run of the same text.
    const std::string html = OutputOfCommand("vsd2xhtml '" + (kTextData / c.file).string() + "' 2>/dev/null");
    // Group 1 catches the face and group 2 the size. The shown text goes into the pattern as it
    // stands, so a new case with characters special to a regex must escape them.
    const std::regex span(std::string(R"re(<svg:tspan font-family="([^"]*)" font-size="([0-9.]+)"[^>]*>\s*)re") +
                          c.shown);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(html, match, span)) << c.shown;
    if (c.face) {
      EXPECT_EQ(UTF8ToWCS(match[1].str()), c.face);
    }
    if (c.points) {
      // stoi stops at the decimal point, so a size written with decimals is compared by its whole
      // points.
      EXPECT_EQ(std::stoi(match[2].str()), c.points);
    }
  }
  // The skip comes after the loop, so every case has been compared with its expected values first,
  // and a failure there still fails the test.
  if (!tool) GTEST_SKIP() << "vsd2xhtml (libvisio-tools) is not installed: compared with the XML alone";
}

}  // namespace
