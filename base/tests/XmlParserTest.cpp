/*
 * Exercises loading XML files and buffers into a rapidxml document, printing a document and saving
 * it. A load is refused when the text is malformed, nested too deeply, far too large or refers to
 * character 0, and the document can then be used for another load. Saving prints the document and
 * empties it, even when the file could not be written, so a caller must build it anew for another
 * save. The fixture supplies a folder and a document, while the printer tests build theirs in
 * memory.
 */
#include "base/XmlParser.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TestFolder.h"

namespace {

using Document = rapidxml::xml_document<>;

std::wstring Wide(const std::filesystem::path& path) { return path.wstring(); }

class XmlParserTest : public ::testing::Test {
 protected:
  // Goes through a real file, so reading is covered along with parsing. A second call in one test
  // overwrites the file and replaces what the document held.
  bool Load(const std::string& bytes, int flags = 0) {
    return XmlParser::LoadFile(Wide(m_folder.Write("in.xml", bytes)), m_document.get(), flags);
  }
  // Built from pointer and length, since a rapidxml name need not end in a zero.
  std::string Name(const rapidxml::xml_node<>* node) { return {node->name(), node->name_size()}; }

  TestFolder m_folder;
  std::unique_ptr<Document> m_document = std::make_unique<Document>();
};

TEST_F(XmlParserTest, ByteOrderMarkIsSkipped) {
  ASSERT_TRUE(Load("\xEF\xBB\xBF<Root a=\"1\"/>"));
  ASSERT_NE(m_document->first_node(), nullptr);
  EXPECT_EQ(Name(m_document->first_node()), "Root");
}

TEST_F(XmlParserTest, ZeroLengthFileFailsAndLeavesTheStreamOpen) {
  FILE* stream = std::fopen(m_folder.Write("empty.xml", "").c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(XmlParser::LoadFile(stream, m_document.get(), 0));
  EXPECT_EQ(std::fclose(stream), 0);  // still ours to close
}

// Covers a null stream, a path with no file and a null document; each is reported as a plain
// failure.
TEST_F(XmlParserTest, NullArgumentsAndMissingFilesFail) {
  EXPECT_FALSE(XmlParser::LoadFile(static_cast<FILE*>(nullptr), m_document.get(), 0));
  EXPECT_FALSE(XmlParser::LoadFile(Wide(m_folder.Path() / "none.xml"), m_document.get(), 0));
  EXPECT_FALSE(XmlParser::LoadFile(Wide(m_folder.Write("x.xml", "<a/>")), nullptr, 0));
}

TEST_F(XmlParserTest, CommentsAreKeptOnlyWithFlag64) {
  const std::string text = "<?xml version=\"1.0\"?><!-- note --><Root/>";
  ASSERT_TRUE(Load(text, XmlParser::kKeepComments));
  EXPECT_EQ(m_document->first_node()->type(), rapidxml::node_comment);
  // Without the flag the comment leaves no node at all, so the root element becomes the first
  // node.
  ASSERT_TRUE(Load(text, 0));
  EXPECT_EQ(m_document->first_node()->type(), rapidxml::node_element);
  EXPECT_EQ(Name(m_document->first_node()), "Root");
}

TEST_F(XmlParserTest, TruncatedFileFailsAndTheDocumentCanBeReused) {
  EXPECT_FALSE(Load("<Root><Child a=\"1\"></Chi"));
  ASSERT_TRUE(Load("<Other/>"));
  EXPECT_EQ(Name(m_document->first_node()), "Other");
}

// By the XML standard a reader turns a bare line break in an attribute into a space and CR LF in
// text into one LF. Written as references, both survive: CR LF becomes &#x0D;&#x0A;.
TEST_F(XmlParserTest, LineBreaksInValuesAreWrittenAsReferencesAndLoadBack) {
  auto* root = m_document->allocate_node(rapidxml::node_element, "R", "a\r\nb");
  root->append_attribute(m_document->allocate_attribute("v", "x\ny"));
  m_document->append_node(root);
  EXPECT_EQ(PrintXml(*m_document, true), "<R v=\"x&#x0A;y\">a&#x0D;&#x0A;b</R>");

  const auto path = m_folder.Path() / "out.xml";
  ASSERT_TRUE(XmlParser::SaveToFile(Wide(path), m_document.get(), true));
  // The save has emptied the document, so the R found below can come from the file alone.
  ASSERT_TRUE(XmlParser::LoadFile(Wide(path), m_document.get(), 0));
  auto* loaded = m_document->first_node("R");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(std::string(loaded->value()), "a\r\nb");
  EXPECT_EQ(std::string(loaded->first_attribute("v")->value()), "x\ny");
}

// No XML text may hold the character 0: a reference to it is refused, so
// a file that loads always saves into one that loads again.
// Elements nested `depth` levels deep, with the markup that opens no element
// between them.
std::string Nested(size_t depth) {
  // The root is level 1 and the loop adds depth - 1 more. The tags inside the comment, the
  // attribute values and the CDATA section are decoys that a correct count ignores. The empty x
  // elements add no level either, or the text nested exactly to the limit would fail.
  std::string text = "<?xml version=\"1.0\"?><!-- <a> --><r>";
  for (size_t i = 1; i < depth; ++i) text += "<e k=\"<b>\" j = '/>'><![CDATA[<c>]]><x/>";
  for (size_t i = 1; i < depth; ++i) text += "</e>";
  return text + "</r>";
}

TEST_F(XmlParserTest, FilesNestedBeyondTheLimitFailInsteadOfExhaustingTheStack) {
  // The limit itself is still allowed; one level more is the first to fail.
  EXPECT_TRUE(Load(Nested(XmlParser::kMaxDepth)));
  EXPECT_FALSE(Load(Nested(XmlParser::kMaxDepth + 1)));
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  EXPECT_FALSE(Load(deep));
  EXPECT_TRUE(Load("<r>" + std::string(100000, ' ') + "<a/><a/></r>")) << "siblings do not nest";
}

// Each hides 100,000 nested elements from a scanner that reads markup more
// loosely than the parser does; the parser would recurse through them all.
TEST_F(XmlParserTest, DeepNestingCannotHideBehindQuotesNamesOrDeclarations) {
  std::string opens;
  for (int i = 0; i < 100000; ++i) opens += "<a>";
  for (const char* prefix : {"",
                             "<r\">",                     // a quote inside an element name
                             "<r x\"y='1'>",              // ... inside an attribute name
                             "<r></r\">",                 // ... inside a closing tag
                             "<!X \"> ",                  // a declaration ends at its first '>'
                             "<!DOCTYPE d [ > <!-- ]> ",  // ... a document type at its ']>'
                             "<r v=\"&#0;\">",            // a reference to 0 ends no scan early
                             "<r x=\"",                   // unterminated value, comment, CDATA
                             "<!--", "<![CDATA[", "<?pi "})
    EXPECT_FALSE(Load(prefix + opens)) << prefix;
  std::string quotedEnds;
  // Read without regard to quotes, the /> inside v would make this an empty element and the depth
  // would never grow.
  for (int i = 0; i < 100000; ++i) quotedEnds += "<a v=\"/>\" w='>'>";
  EXPECT_FALSE(Load(quotedEnds)) << "'/>' and '>' inside values close no tag";
}

// The pre-scan stops at the text's terminating zero wherever the text ends:
// each cut of a text holding every kind of markup is loaded from a buffer
// of exactly its size, where a read past the end would be caught, and of
// those that reach the root element only the whole text loads.
TEST_F(XmlParserTest, TextCutAnywhereIsReadNoFurtherThanItsEnd) {
  const std::string text =
      "<?xml version=\"1.0\"?><!DOCTYPE d [ <!ENTITY e \"x\"> ]><!-- c --><r a=\"1\" b = '2'>"
      "<![CDATA[<x>]]><!X y><e/></r>";
  for (size_t size = 0; size <= text.size(); ++size) {
    auto buffer = std::make_unique<char[]>(size + 1);
    std::memcpy(buffer.get(), text.data(), size);
    buffer[size] = '\0';
    Document document;
    const bool loaded = XmlParser::LoadBuffer(buffer.get(), size, &document, 0);
    // A cut before the root holds prolog at most; it is still run for its reads, but its result is
    // left open. From the first character of the root on, nothing short of the whole text may
    // load.
    if (size > text.find("<r ")) {
      EXPECT_EQ(loaded, size == text.size()) << text.substr(0, size);
    }
  }
}

// A zero byte ends the text for every check as it does for the parser:
// what follows it, however deep and whatever it refers to, is not read.
TEST_F(XmlParserTest, NothingPastAZeroByteCounts) {
  // Either of these rests would make a load fail if it were read: the first is nested too deeply,
  // the second refers to character 0.
  std::string opens;
  for (int i = 0; i < 100000; ++i) opens += "<a>";
  for (const std::string& rest : {opens, std::string("<a>&#0;</a>")}) {
    // The length 5 takes the zero into the string; without it the rest would follow the root
    // directly and be parsed.
    ASSERT_TRUE(Load(std::string("<r/>\0", 5) + rest)) << rest.substr(0, 12);
    EXPECT_EQ(Name(m_document->first_node()), "r");
  }
}

TEST_F(XmlParserTest, AFileClaimingAGigabyteFailsBeforeAnythingIsRead) {
  const auto path = m_folder.Write("huge.xml", "<a/>");
  // The file still begins with a complete element followed by a zero, which would load as a short
  // text, so the failure must come from the size.
  std::filesystem::resize_file(path, 1L << 30);  // sparse: claims the size, holds nothing
  EXPECT_FALSE(XmlParser::LoadFile(Wide(path), m_document.get(), 0));
  EXPECT_EQ(m_document->first_node(), nullptr);
}

TEST_F(XmlParserTest, AReferenceToCharacterZeroIsRefused) {
  // The last wraps around to 0 as the parser counts, 2 to the power 64.
  for (const char* text : {"<a>x&#0;y</a>", "<a v=\"&#x0;\"/>", "<a>&#x;</a>", "<a><b>&#00;</b></a>",
                           "<a>&#65;&#x0000;</a>", "<a>&#18446744073709551616;</a>"})
    EXPECT_FALSE(Load(text)) << text;
  // Other references stay valid: hexadecimal 41 and decimal 65 are both A, and 10 is a line feed.
  EXPECT_TRUE(Load("<a v=\"&#x41;\">&#65;&#10;</a>"));
  EXPECT_EQ(std::string(m_document->first_node()->value()), "A\n");
}

TEST(XmlPrinter, TheCharacterZeroIsNeverPrinted) {
  Document document;
  // Static because rapidxml nodes keep the pointer and not a copy, so the characters must outlive
  // the document. The sizes are passed along, as a length taken by strlen would end at the zero.
  static const char kValue[] = {'a', '\0', 'b'};
  auto* root = document.allocate_node(rapidxml::node_element, "R", kValue, 1, sizeof kValue);
  root->append_attribute(document.allocate_attribute("v", kValue, 1, sizeof kValue));
  root->append_node(document.allocate_node(rapidxml::node_comment, nullptr, kValue, 0, sizeof kValue));
  document.append_node(root);
  const std::string printed = PrintXml(document, true);
  EXPECT_EQ(printed.find('\0'), std::string::npos);
  // The element has a value and a child, and the child is what gets printed, so the zero is seen
  // to vanish from the attribute and from the comment.
  EXPECT_EQ(printed, "<R v=\"ab\"><!--ab--></R>");
}

struct EscapeCase {
  const char* attribute;
  const char* printed;
};

// Runs one check for each listed value, so a new quoting case needs just another entry in the
// list.
class AttributeQuoting : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(AttributeQuoting, QuoteCharacterFollowsTheValue) {
  Document document;
  auto* root = document.allocate_node(rapidxml::node_element, "E");
  root->append_attribute(document.allocate_attribute("a", GetParam().attribute));
  document.append_node(root);
  EXPECT_EQ(PrintXml(document, true), GetParam().printed);
}

// A value holding a double quote is put in single quotes, and an apostrophe inside it then becomes
// &apos;. Other values get double quotes and keep their apostrophes. A tab is written as it is,
// unlike a line break.
INSTANTIATE_TEST_SUITE_P(XmlPrinter, AttributeQuoting,
                         ::testing::Values(EscapeCase{"say \"hi\"", "<E a='say \"hi\"'/>"},
                                           EscapeCase{"it's", "<E a=\"it's\"/>"},
                                           EscapeCase{"both ' and \"", "<E a='both &apos; and \"'/>"},
                                           EscapeCase{"a<b>&c", "<E a=\"a&lt;b&gt;&amp;c\"/>"},
                                           EscapeCase{"tab\there", "<E a=\"tab\there\"/>"}));

// Element text escapes both kinds of quote, whereas an attribute escapes just the one that would
// end it.
TEST(XmlPrinter, TextEscapesAllFiveEntities) {
  Document document;
  document.append_node(document.allocate_node(rapidxml::node_element, "T", "<&>\"'"));
  EXPECT_EQ(PrintXml(document, true), "<T>&lt;&amp;&gt;&quot;&apos;</T>");
}

TEST(XmlPrinter, CompactIsOneLineAndIndentedIsOneNodePerLine) {
  // Nodes come from the memory pool of the document passed in, so the two documents share nothing.
  auto build = [](Document& document) {
    auto* root = document.allocate_node(rapidxml::node_element, "Root");
    root->append_node(document.allocate_node(rapidxml::node_element, "A", "1"));
    root->append_node(document.allocate_node(rapidxml::node_element, "B"));
    document.append_node(root);
  };
  Document compact;
  build(compact);
  EXPECT_EQ(PrintXml(compact, true), "<Root><A>1</A><B/></Root>");
  Document indented;
  build(indented);
  // Indenting uses one tab per level and ends with a line break. An element holding just text
  // stays on one line, since added white space would become part of its value.
  EXPECT_EQ(PrintXml(indented, false), "<Root>\n\t<A>1</A>\n\t<B/>\n</Root>\n");
}

// References are not expanded inside comments and CDATA, so escaping there would change the
// content.
TEST(XmlPrinter, RawNodesAreWrittenAsTheyAre) {
  Document document;
  auto* root = document.allocate_node(rapidxml::node_element, "R");
  root->append_node(document.allocate_node(rapidxml::node_comment, nullptr, " a<b "));
  root->append_node(document.allocate_node(rapidxml::node_cdata, nullptr, "x&y"));
  document.append_node(root);
  EXPECT_EQ(PrintXml(document, true), "<R><!-- a<b --><![CDATA[x&y]]></R>");
}

TEST_F(XmlParserTest, SavesEmptyTheDocumentAndDeclarationComesFirst) {
  // The flag chooses the standalone value: false writes no, true writes yes.
  XmlParser::SaveDeclaration(m_document.get(), false);
  m_document->append_node(m_document->allocate_node(rapidxml::node_element, "Settings"));
  const auto path = m_folder.Path() / "settings.xml";
  ASSERT_TRUE(XmlParser::SaveToFile(Wide(path), m_document.get(), false));
  EXPECT_EQ(m_document->first_node(), nullptr);
  EXPECT_EQ(TestFolder::Read(path), "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<Settings/>\n");

  // The first save removed the declaration along with the root, so both are added again.
  XmlParser::SaveDeclaration(m_document.get(), true);
  m_document->append_node(m_document->allocate_node(rapidxml::node_element, "S"));
  FILE* stream = std::fopen((m_folder.Path() / "s.xml").c_str(), "wb");
  ASSERT_TRUE(XmlParser::SaveFile(stream, m_document.get(), true));
  EXPECT_EQ(m_document->first_node(), nullptr);
  // Read back with no fclose in between, so SaveFile must have passed its buffered text on to the
  // file by the time it returns.
  EXPECT_EQ(TestFolder::Read(m_folder.Path() / "s.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><S/>");
  XmlParser::SaveDeclaration(nullptr, true);  // nothing to do, no crash
}

// The folder does not exist and is not created. The nodes are gone even so, and a caller cannot
// simply retry with the same document.
TEST_F(XmlParserTest, SaveToAnUncreatableFileFailsAndClearsTheDocument) {
  m_document->append_node(m_document->allocate_node(rapidxml::node_element, "S"));
  EXPECT_FALSE(XmlParser::SaveToFile(Wide(m_folder.Path() / "no" / "such" / "x.xml"), m_document.get(), true));
  EXPECT_EQ(m_document->first_node(), nullptr);
}

TEST_F(XmlParserTest, AFailedLoadTellsTheLineWhereTheTextStopsBeingXml) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"<Document>\n\t<Page Type=\"Page\">\n\t\t<Layer/>\n", 4},
      {"<?xml version=\"1.0\"?>\n<Document>\n<Page a=\"1\" b=2></Page>\n</Document>\n", 3},
      {"<Document><Page a></Page></Document>", 1},
      {"<Document/>\n", 0},
  };
  for (const Case& c : cases) {
    const auto path = m_folder.Write("cut.dgx", c.text);
    // Starts at -1, a value no case expects, so a line left unset would show.
    int fileLine = -1;
    const bool fileLoaded = XmlParser::LoadFile(Wide(path), m_document.get(), 0, fileLine);
    EXPECT_EQ(fileLoaded, c.line == 0) << c.text;
    EXPECT_EQ(fileLine, c.line) << c.text;
    std::string text = c.text;
    rapidxml::xml_document<> fromBuffer;
    int bufferLine = -1;
    XmlParser::LoadBuffer(text.data(), text.size(), &fromBuffer, 0, bufferLine);
    EXPECT_EQ(bufferLine, c.line) << c.text;
  }
  int line = -1;
  EXPECT_FALSE(XmlParser::LoadFile(Wide(m_folder.Path() / "missing.dgx"), m_document.get(), 0, line));
  // A file that cannot be read has no line to blame and gives 0, just as a successful load does,
  // so the return value has to be checked first.
  EXPECT_EQ(line, 0);
}

TEST_F(XmlParserTest, AFailedSaveTellsTheCallerWhyAndPrintsNothing) {
  m_folder.Write("plain-file", "not a folder");
  struct Case {
    const char* what;
    std::filesystem::path path;
    rlim_t sizeLimit;  // bytes a file may have; RLIM_INFINITY for no limit
    std::errc reason;
  };
  // The first path runs through a plain file as if it were a folder. In the second the printed
  // text is 12 bytes, 11 for the element and one for the line break, and does not fit into 8.
  const Case cases[] = {
      {"a folder that is a file", m_folder.Path() / "plain-file" / "x.xml", RLIM_INFINITY, std::errc::not_a_directory},
      {"no room for the text", m_folder.Path() / "x.xml", 8, std::errc::file_too_large},
  };
  for (const Case& c : cases) {
    // Added in each round, because the failed save before it has emptied the document.
    m_document->append_node(m_document->allocate_node(rapidxml::node_element, "Settings"));
    std::error_code error;
    testing::internal::CaptureStdout();
    bool saved = true;
    {
      // The inner block ends the life of this object before the checks and their messages run.
      const FileSizeLimit limit(c.sizeLimit);
      saved = XmlParser::SaveToFile(Wide(c.path), m_document.get(), false, error);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
    EXPECT_FALSE(saved) << c.what;
    EXPECT_EQ(error, c.reason) << c.what << ": " << error.message();
    // No partly written file may stay behind under the target name.
    EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
  }
}

}  // namespace
