#include "base/XmlPoolMemory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlParser.h"
#include "platform/testing/TestFolder.h"

namespace {

using Document = rapidxml::xml_document<>;
using Node = rapidxml::xml_node<>;

// Rows of one element a line, enough for a text read into arena memory.
// The root is opened on line 1 and row n (from 0) sits on line n + 2.
std::string LargeText() {
  std::string text = "<r>\n";
  for (int row = 0; text.size() < XmlPoolMemory::kLargeTextSize; ++row)
    text += "<s i=\"" + std::to_string(row) + "\">value " + std::to_string(row) + "</s>\n";
  return text + "</r>";
}

int Rows(const Node& root) {
  int rows = 0;
  for (const Node* row = root.first_node("s"); row; row = row->next_sibling("s")) ++rows;
  return rows;
}

std::string Value(const Node* node) { return node ? std::string(node->value(), node->value_size()) : "(none)"; }

class XmlPoolMemoryTest : public ::testing::Test {
 protected:
  bool Load(const std::string& bytes, Document& document, int& failedLine) {
    return XmlParser::LoadFile(m_folder.Write("in.xml", bytes).wstring(), &document, 0, failedLine);
  }
  bool Load(const std::string& bytes, Document& document) {
    int ignored = 0;
    return Load(bytes, document, ignored);
  }

  TestFolder m_folder;
  const std::string m_text = LargeText();
  const int m_rows = static_cast<int>(std::count(m_text.begin(), m_text.end(), '\n')) - 1;
};

TEST_F(XmlPoolMemoryTest, ALargeFileLoadsWholeWithOrWithoutItsMarksAround) {
  ASSERT_GE(m_text.size(), XmlPoolMemory::kLargeTextSize);
  for (const std::string& text :
       {m_text, m_text + "\n", "\xEF\xBB\xBF" + m_text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + m_text}) {
    Document document;
    ASSERT_TRUE(Load(text, document)) << text.substr(0, 50);
    const Node* root = document.first_node("r");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Rows(*root), m_rows);
    EXPECT_EQ(Value(root->last_node("s")), "value " + std::to_string(m_rows - 1));
    EXPECT_EQ(std::string(root->last_node("s")->first_attribute("i")->value()), std::to_string(m_rows - 1));
  }
}

// A large file is checked as a small one is: a cut text fails at the line
// where it stops being XML, and so does a reference to the character 0.
TEST_F(XmlPoolMemoryTest, ALargeFileThatIsNotXmlFailsAndTellsTheLine) {
  const std::string cut = m_text.substr(0, m_text.rfind("</s>"));  // the last row's closing tag gone
  Document document;
  int failedLine = 0;
  EXPECT_FALSE(Load(cut, document, failedLine));
  EXPECT_EQ(failedLine, m_rows + 1);
  EXPECT_FALSE(Load("<r>&#0;</r>" + m_text, document));
  std::string deep;
  while (deep.size() < XmlPoolMemory::kLargeTextSize) deep += "<a>";
  EXPECT_FALSE(Load(deep, document)) << "nested beyond the limit";
}

// The same document takes large and small files in turn, and keeps what
// its reader adds after a load: blocks cut from arenas of their own, past
// the first arena the load used.
TEST_F(XmlPoolMemoryTest, ADocumentTakesLargeAndSmallFilesInTurnAndGrowsAfterALoad) {
  Document document;
  for (const bool large : {true, false, true, false}) {
    ASSERT_TRUE(Load(large ? m_text : "<r><s>value 0</s></r>", document));
    Node* root = document.first_node("r");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Rows(*root), large ? m_rows : 1);
    constexpr int kAdded = 50000;  // several arenas of nodes
    for (int n = 0; n < kAdded; ++n)
      root->append_node(
          document.allocate_node(rapidxml::node_element, "t", document.allocate_string(std::to_string(n).c_str())));
    EXPECT_EQ(Value(root->first_node("t")), "0");
    EXPECT_EQ(Value(root->last_node("t")), std::to_string(kAdded - 1));
    EXPECT_EQ(Value(root->first_node("s")), "value 0");
  }
}

// A text parsed from memory takes arena memory for its nodes as a file
// does, and its document is emptied of what it held.
TEST_F(XmlPoolMemoryTest, ALargeTextInMemoryLoadsIntoADocumentThatHeldAnother) {
  Document document;
  ASSERT_TRUE(Load("<old/>", document));
  std::string text = m_text;
  ASSERT_TRUE(XmlParser::LoadBuffer(text.data(), text.size(), &document, 0));
  EXPECT_EQ(document.first_node("old"), nullptr);
  const Node* root = document.first_node("r");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Rows(*root), m_rows);
  EXPECT_EQ(Value(root->last_node("s")), "value " + std::to_string(m_rows - 1));
}

// An arena outlives the thread that cut blocks from it while any of its
// blocks is held, and is released with the last on another thread.
TEST_F(XmlPoolMemoryTest, DocumentsReadOnThreadsThatHaveEndedStayWhole) {
  constexpr int kThreads = 4;
  std::vector<std::unique_ptr<Document>> documents;
  for (int n = 0; n < kThreads; ++n) documents.push_back(std::make_unique<Document>());
  const std::string path = m_folder.Write("in.xml", m_text).string();
  std::vector<int> loaded(kThreads, 0);
  {
    std::vector<std::jthread> threads;
    for (int n = 0; n < kThreads; ++n)
      threads.emplace_back(
          [&, n] { loaded[n] = XmlParser::LoadFile(std::wstring(path.begin(), path.end()), documents[n].get(), 0); });
  }
  for (int n = 0; n < kThreads; ++n) {
    ASSERT_TRUE(loaded[n]) << n;
    const Node* root = documents[n]->first_node("r");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Rows(*root), m_rows);
    EXPECT_EQ(Value(root->last_node("s")), "value " + std::to_string(m_rows - 1));
    documents[n].reset();
  }
}

}  // namespace
