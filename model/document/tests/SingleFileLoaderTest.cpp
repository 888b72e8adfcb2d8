// The single-file loaders, from a file and from text: what they read where,
// files of older and newer formats, and input that is no document, which
// fails without changing the document.
#include <gtest/gtest.h>

#include "model/document/tests/DocumentFileTestSupport.h"

namespace {

using namespace document_file_test;

constexpr char kPageXml[] = R"(<Page Type="Page" Name="P"><Layer Type="Layer" Name="L"/></Page>)";

class NewerAsking : public DGDocument {
 public:
  bool AcceptNewerVersion(const Version& version) override {
    asked = version.ToString();
    return accept;
  }
  std::string asked;
  bool accept = false;
};

TEST(SingleFileLoader, ReadsThePropertiesAndEveryPageInOrder) {
  DGDocument document;
  document.AppendPage(L"Replaced");
  unsigned flags = 0;
  const std::string text =
      std::string(R"(<Document Version="7.9" DocGuid="G-7"><DocProps>)") +
      R"(<DocConfig><ShowGrid>TRUE</ShowGrid></DocConfig><ActivePageIndex>1</ActivePageIndex>)"
      R"(<Stencils><Stencil>a.dgl</Stencil></Stencils><Stencils><Stencil>b.dgl</Stencil></Stencils>)"
      R"(</DocProps><PageNumber Style="2" Position="3"/>)" +
      kPageXml + "<Preview/>" + kPageXml + R"(<page Type="Page"/></Document>)";
  ASSERT_EQ(document.LoadXmlBuffer(text, flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(flags, 0x790u);
  EXPECT_EQ(document.GetPagesCount(), 3);
  EXPECT_EQ(document.GetDocGuid(), "G-7");
  EXPECT_EQ(document.GetActivePageIndex(), 1);
  EXPECT_TRUE(document.GetDocConfig().ShowGrid);
  EXPECT_EQ(document.GetStencils(), std::vector<std::string>{"b.dgl"}) << "the last stencil list";
  // Written beside the properties, where the loader also looks.
  EXPECT_EQ(document.GetPageNumberStyle(), 2);
  EXPECT_EQ(document.GetPageNumberPos(), 3);
}

TEST(SingleFileLoader, OldFilesKeepTheirSettingsInThePropertiesElement) {
  DGDocument document;
  unsigned flags = 0;
  ASSERT_EQ(document.LoadXmlBuffer(R"(<document version="3.5"><props><ShowGrid>TRUE</ShowGrid>)"
                                   R"(<ActivePageIndex>4</ActivePageIndex></props></document>)",
                                   flags),
            DocumentLoadResult::kLoaded);
  EXPECT_EQ(flags, 0x350u);
  EXPECT_EQ(document.GetActivePageIndex(), 0);
}

TEST(SingleFileLoader, NewerFilesAreReadOnlyWhenTheProgramAgrees) {
  const std::string text = std::string(R"(<Document Version="8.0"><DocProps/>)") + kPageXml + "</Document>";
  NewerAsking declining;
  declining.AppendPage(L"Kept");
  unsigned flags = 0;
  EXPECT_EQ(declining.LoadXmlBuffer(text, flags), DocumentLoadResult::kNewerDeclined);
  EXPECT_EQ(declining.asked, "8.0");
  EXPECT_EQ(declining.GetPageByIndex(0)->GetName(), L"Kept");
  NewerAsking accepting;
  accepting.accept = true;
  EXPECT_EQ(accepting.LoadXmlBuffer(text, flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(accepting.GetPagesCount(), 1);
  NewerAsking current;
  EXPECT_EQ(current.LoadXmlBuffer(R"(<Document Version="7.9"/>)", flags), DocumentLoadResult::kLoaded);
  EXPECT_TRUE(current.asked.empty());
}

TEST(SingleFileLoader, InputThatIsNoDocumentFailsAndChangesNothing) {
  TestFolder folder;
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  struct Case {
    const char* what;
    fs::path file;
    DocumentLoadResult expected;
  };
  const Case cases[] = {
      {"missing", folder.Path() / "missing.dgx", DocumentLoadResult::kUnreadable},
      {"empty", folder.Write("empty.dgx", ""), DocumentLoadResult::kNotADocument},
      {"truncated", folder.Write("cut.dgx", R"(<Document Version="7.9"><DocProps><DocConfig>)"),
       DocumentLoadResult::kDamaged},
      {"malformed", folder.Write("bad.dgx", "<Document><<>></Document>"), DocumentLoadResult::kDamaged},
      {"no root", folder.Write("bare.dgx", "<?xml version=\"1.0\"?>"), DocumentLoadResult::kNotADocument},
      {"deep", folder.Write("deep.dgx", "<Document>" + deep), DocumentLoadResult::kDamaged},
      {"foreign", folder.Write("page.dgx", "<html><body><p>words</body>"), DocumentLoadResult::kNotADocument},
      {"folder", folder.Path(), DocumentLoadResult::kUnreadable},
  };
  for (const Case& c : cases) {
    DGDocument document;
    document.AppendPage(L"Kept");
    const std::string guid = document.GetDocGuid();
    unsigned flags = 0;
    EXPECT_EQ(document.LoadXmlFile(c.file.wstring(), flags), c.expected) << c.what;
    EXPECT_EQ(document.GetPagesCount(), 1) << c.what;
    EXPECT_EQ(document.GetDocGuid(), guid) << c.what;
  }
  DGDocument fromText;
  unsigned flags = 0;
  EXPECT_EQ(fromText.LoadXmlBuffer("", flags), DocumentLoadResult::kNotADocument);
  EXPECT_EQ(fromText.LoadXmlBuffer(std::string("<Document>\0</Document>", 22), flags), DocumentLoadResult::kDamaged);
  EXPECT_EQ(fromText.LoadXmlBuffer("words, no XML", flags), DocumentLoadResult::kNotADocument);
}

// The active page a damaged file names may not exist: the first page
// stands in.
TEST(SingleFileLoader, AnActivePageThatIsNotThereBecomesTheFirst) {
  for (const char* index : {"-3", "7"}) {
    DGDocument document;
    unsigned flags = 0;
    ASSERT_EQ(document.LoadXmlBuffer(std::string(R"(<Document><DocProps><ActivePageIndex>)") + index +
                                         "</ActivePageIndex></DocProps>" + kPageXml + "</Document>",
                                     flags),
              DocumentLoadResult::kLoaded);
    EXPECT_EQ(document.GetActivePageIndex(), 0) << index;
  }
}

}  // namespace
