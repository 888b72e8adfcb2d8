// The package loader over packages made here part by part: what it reads,
// what it accepts beyond what the writer writes, and damaged or hostile
// archives, which fail without changing the document or leave out what
// they cannot hold safely.
#include <cstdlib>

#include <gtest/gtest.h>

#include "archive/ZipFormat.h"
#include "archive/ZipWriter.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "platform/core/ProcessMark.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

using namespace document_file_test;

constexpr char kPage[] = R"(<Page Type="Page" Name="P"><Layer Type="Layer" Name="L"/></Page>)";

// Each test gets its own temporary folder below the test folder, so that whatever the loader
// unpacks, or leaves behind, can be looked at.
class PackageLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_folder.Path() / "tmp");
    // The variable holds for the whole process, so it has to be set before a load starts.
    setenv("TMPDIR", (m_folder.Path() / "tmp").c_str(), 1);
  }
  void TearDown() override { unsetenv("TMPDIR"); }

  // A package of the given entries, in order.
  fs::path Package(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The counter gives each package its own file, because a test may build several and load them
    // later.
    const fs::path file = m_folder.Path() / ("made" + std::to_string(++m_made) + ".dgdx");
    std::unique_ptr<ZipArchive> archive = ZipWriter::Create(file.wstring());
    for (const auto& [name, bytes] : entries) {
      // All entries pass through the same source file, so AddFile has to be done with the bytes
      // before the next round overwrites them. The entries come as a list of pairs, which lets a
      // test repeat a name.
      const fs::path source = m_folder.Write("source.bin", bytes);
      ZipWriter::AddFile(fs::path(name).wstring(), source.wstring(), archive.get());
    }
    ZipWriter::Close(archive);
    return file;
  }
  DocumentLoadResult Load(DGDocument& document, const fs::path& file) {
    return document.LoadPackage(file.wstring(), m_flags);
  }
  // The process's folder may be missing or may stay behind empty; only contents in it count as
  // something left.
  bool NoWorkFolderLeft() const {
    const fs::path temp = m_folder.Path() / "tmp" / "quillo" / "temp" / Platform::OwnProcessMark();
    return !fs::exists(temp) || fs::is_empty(temp);
  }

  TestFolder m_folder;
  // Handed to LoadPackage, which writes the file's version into it.
  unsigned m_flags = 0;
  int m_made = 0;
};

// The count is an upper bound and not a promise. With 3 announced and parts 1 and 3 present, two
// pages load; with 2 announced, a third part is not read. A missing, empty or zero count gives no
// pages, and a huge one still gives just the part that exists.
TEST_F(PackageLoader, PageCountDecidesWhichPagePartsAreRead) {
  struct Case {
    const char* pages;
    std::vector<std::string> parts;
    int expected;
  };
  const Case cases[] = {
      {"", {"1"}, 0},
      {"<Pages/>", {"1"}, 0},
      {"<Pages>0</Pages>", {"1"}, 0},
      {"<Pages>3</Pages>", {"1", "3"}, 2},
      {"<Pages>2</Pages>", {"1", "2", "3"}, 2},
      {"<Pages>99999999</Pages>", {"1"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> entries = {
        {"document.xml", std::string(R"(<Document Version="7.9"><DocConfig><ShowGrid>TRUE</ShowGrid></DocConfig>)") +
                             c.pages + "</Document>"}};
    for (const std::string& n : c.parts) entries.emplace_back("pages/page" + n + ".xml", kPage);
    DGDocument document;
    ASSERT_EQ(Load(document, Package(entries)), DocumentLoadResult::kLoaded) << c.pages;
    EXPECT_EQ(document.GetPagesCount(), c.expected) << c.pages;
    // Shows that the document part was read even in the cases that end without pages.
    EXPECT_TRUE(document.GetDocConfig().ShowGrid) << c.pages;
  }
  EXPECT_TRUE(NoWorkFolderLeft());
}

TEST_F(PackageLoader, VersionGuidAndRepeatedElements) {
  struct Case {
    const char* root;
    unsigned flags;
  };
  // The version is packed as 6 << 8 | 5 << 4 = 0x650. The lower-case attribute is accepted, the
  // capitalised one wins when both are there, and a root without either counts as 0x790.
  for (const Case& c : {Case{R"(<Document version="6.5">)", 0x650u}, Case{"<Document>", 0x790u},
                        Case{R"(<Document Version="7.6" version="6.5">)", 0x760u}}) {
    DGDocument document;
    const fs::path file = Package({{"document.xml", std::string(c.root) + "</Document>"}});
    ASSERT_EQ(Load(document, file), DocumentLoadResult::kLoaded);
    EXPECT_EQ(m_flags, c.flags) << c.root;
    EXPECT_EQ(document.GetVersion().ToString(), "7.9") << "the document counts as this program's format";
  }
  DGDocument document;
  ASSERT_EQ(
      Load(document, Package({{"document.xml", R"(<Document DocGuid="G-1"><ActivePageIndex>0</ActivePageIndex>)"
                                               R"(<PageNumber Style="2" Position="3"/>)"
                                               R"(<Stencils><S>a.dgl</S><S/><Other>b.dgl</Other></Stencils>)"
                                               R"(<ActivePageIndex>1</ActivePageIndex><Pages>2</Pages></Document>)"},
                              {"pages/page1.xml", kPage},
                              {"pages/page2.xml", kPage}})),
      DocumentLoadResult::kLoaded);
  EXPECT_EQ(document.GetDocGuid(), "G-1");
  // The element occurs twice, with 0 and then 1, and the later one counts.
  EXPECT_EQ(document.GetActivePageIndex(), 1);
  EXPECT_EQ(document.GetPageNumberStyle(), 2);
  EXPECT_EQ(document.GetPageNumberPos(), 3);
  // An empty entry is dropped, and an entry counts whatever its element is called.
  EXPECT_EQ(document.GetStencils(), (std::vector<std::string>{"a.dgl", "b.dgl"}));
}

// The parts are read from memory and the media from the work folder; an
// entry repeated under one name counts with its last copy, as it always has.
TEST_F(PackageLoader, PartsAndMediaLoadAndTheLastCopyOfANameCounts) {
  // The attachment leads to its file in two steps: its Res names a relationship in the page's rels
  // part, and that relationship's target, taken from the rels folder, names the media entry.
  const fs::path file = Package(
      {{"document.xml", "<Document><Pages>2</Pages></Document>"},
       {"pages/page1.xml", R"(<Page Type="Page" Name="First"/>)"},
       {"pages/page1.xml", R"(<Page Type="Page" Name="Second"><Layer Type="Layer"><Shape Type="Shape" ID="200">)"
                           R"(<Attachment Name="a.txt" Res="rId1"/></Shape></Layer></Page>)"},
       {"rels/page1_rels.xml", R"(<Relationships><Relationship Id="rId1" Target="../media/a.txt"/></Relationships>)"},
       {"media/a.txt", "old"},
       {"media/a.txt", "new"},
       {"pages/page2.xml", "<Page Type=\"Page\" Name=\"Broken\">"}});
  DGDocument document;
  ASSERT_EQ(Load(document, file), DocumentLoadResult::kLoaded);
  // The document part announces two pages, but page2 is never closed and does not parse. It costs
  // only that page and not the whole load.
  ASSERT_EQ(document.GetPagesCount(), 1) << "a part that is not well formed is left out";
  DGPage& page = *document.GetPageByIndex(0);
  EXPECT_EQ(page.GetName(), L"Second");
  const DGAttachment* attachment = UserLayer(page).GetFirstChild()->ObjToItem()->GetAttachment();
  ASSERT_TRUE(attachment);
  EXPECT_EQ(TestFolder::Read(attachment->Path), "new");
}

// Whatever is wrong with the file, the document stays as it was and no
// work folder is left behind.
TEST_F(PackageLoader, FilesThatAreNoPackageOrDamagedFailWithoutChangingTheDocument) {
  // 8 << 20 is 8,388,608 zero bytes, which deflate to a tiny fraction of that. The document part
  // beside them is fine, so the refusal is due to this entry alone.
  const fs::path zeros = m_folder.Write("bomb.bin", std::string(8 << 20, '\0'));
  struct Case {
    const char* what;
    fs::path file;
    DocumentLoadResult expected;
  };
  // The results tell three situations apart: no file to open, a file that is no package or has no
  // document part, and a package whose document part is there but cannot be used.
  const Case cases[] = {
      {"missing", m_folder.Path() / "missing.dgdx", DocumentLoadResult::kUnreadable},
      {"text", m_folder.Write("text.dgdx", "just some text"), DocumentLoadResult::kNotADocument},
      {"empty", m_folder.Write("empty.dgdx", ""), DocumentLoadResult::kNotADocument},
      {"no document part", Package({{"theme.xml", "<Themes/>"}}), DocumentLoadResult::kNotADocument},
      {"broken document part", Package({{"document.xml", "<Document><Pages>"}}), DocumentLoadResult::kDamaged},
      {"bomb", Package({{"document.xml", "<Document/>"}, {"media/zeros.bin", TestFolder::Read(zeros)}}),
       DocumentLoadResult::kDamaged},
  };
  for (const Case& c : cases) {
    DGDocument document;
    // A page and the GUID exist before the load, so the checks can tell an untouched document from
    // one that was cleared.
    document.AppendPage(L"Kept");
    const std::string guid = document.GetDocGuid();
    EXPECT_EQ(Load(document, c.file), c.expected) << c.what;
    EXPECT_EQ(document.GetPagesCount(), 1) << c.what;
    EXPECT_EQ(document.GetDocGuid(), guid) << c.what;
    EXPECT_TRUE(NoWorkFolderLeft()) << c.what;
  }
}

// A byte of a part's stored data changed: the CRC-32 or the inflater
// catches it, and the load says the file is damaged.
TEST_F(PackageLoader, DamagedEntryDataFailsTheLoad) {
  fs::path file = Package({{"document.xml", "<Document><Pages>1</Pages></Document>"}, {"pages/page1.xml", kPage}});
  std::string bytes = TestFolder::Read(file);
  // The first entry's data starts after its local header, name and extra field.
  const size_t name = static_cast<unsigned char>(bytes[26]) | static_cast<unsigned char>(bytes[27]) << 8;
  // Both lengths are stored low byte first: the name's at offset 26 and the extra field's at 28 of
  // a fixed header of 30 bytes.
  const size_t extra = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
  // Combining with a value other than zero by XOR changes the byte whatever it was. With the 12
  // letters of "document.xml" and no extra field, the data starts at 42 and byte 44 is changed.
  bytes[30 + name + extra + 2] ^= 0x55;
  file = m_folder.Write("crc.dgdx", bytes);
  DGDocument document;
  EXPECT_EQ(Load(document, file), DocumentLoadResult::kDamaged);
  EXPECT_EQ(document.GetPagesCount(), 0);
  EXPECT_TRUE(NoWorkFolderLeft());
}

// What of a damaged package could not be read comes with the result, and a
// file that only has the package's extension is no damaged package.
TEST_F(PackageLoader, ADamagedPackageSaysWhatCouldNotBeRead) {
  const fs::path whole =
      Package({{"document.xml", "<Document><Pages>1</Pages></Document>"}, {"pages/page1.xml", kPage}});
  const std::string bytes = TestFolder::Read(whole);
  std::string badPage = bytes;
  // The page's data follows its local header's name and extra field.
  const size_t name = bytes.find("pages/page1.xml");
  // The extra field's length is the last thing in the local header, directly before the name, so
  // it is read backwards from there. The search finds this copy of the name first, because the
  // central directory comes at the end of the archive.
  const size_t extra = static_cast<unsigned char>(bytes[name - 2]) | static_cast<unsigned char>(bytes[name - 1]) << 8;
  badPage[name + std::string_view("pages/page1.xml").size() + extra + 2] ^= 0x55;
  std::string badHeader = bytes;
  // The name follows the fixed header, so going back by the header's size reaches the first byte
  // of the signature.
  badHeader[name - ZipFormat::kLocalHeaderSize] = 'X';  // the page's local header signature
  // A sound archive, but its only entry is not one the document format knows.
  const fs::path foreign = Package({{"word/document.xml", "<w:document/>"}});
  struct Case {
    const char* what;
    fs::path file;
    DocumentLoadResult expected;
    DamageSpot::Kind kind;
    std::wstring part;
  };
  // Damage in one part's data names that part, while a cut file or a broken header only says that
  // the contents are damaged. A cut to 10 bytes ends before any name and still counts as damaged.
  // The foreign archive cut to 40 bytes keeps its 30-byte header and "word/docum", and is taken
  // for no document.
  const Case cases[] = {
      {"cut", m_folder.Write("cut.dgdx", bytes.substr(0, bytes.size() / 2)), DocumentLoadResult::kDamaged,
       DamageSpot::Kind::kContents, L""},
      {"cut in the first header", m_folder.Write("header.dgdx", bytes.substr(0, 10)), DocumentLoadResult::kDamaged,
       DamageSpot::Kind::kContents, L""},
      {"damaged page", m_folder.Write("page.dgdx", badPage), DocumentLoadResult::kDamaged, DamageSpot::Kind::kPart,
       L"pages/page1.xml"},
      {"damaged page header", m_folder.Write("header2.dgdx", badHeader), DocumentLoadResult::kDamaged,
       DamageSpot::Kind::kContents, L""},
      {"broken document part", Package({{"document.xml", "<Document><Pages>"}}), DocumentLoadResult::kDamaged,
       DamageSpot::Kind::kPart, L"document.xml"},
      {"text", m_folder.Write("text.dgdx", "just some words"), DocumentLoadResult::kNotADocument,
       DamageSpot::Kind::kUnknown, L""},
      {"another archive", foreign, DocumentLoadResult::kNotADocument, DamageSpot::Kind::kUnknown, L""},
      {"another archive cut", m_folder.Write("other-cut.dgdx", TestFolder::Read(foreign).substr(0, 40)),
       DocumentLoadResult::kNotADocument, DamageSpot::Kind::kUnknown, L""},
  };
  for (const Case& c : cases) {
    DGDocument document;
    // Filled with values that no case expects, so a field that LoadPackage left alone would be
    // noticed, also where nothing is known about the damage.
    DamageSpot damage{DamageSpot::Kind::kLine, L"stale", 9};
    EXPECT_EQ(document.LoadPackage(c.file.wstring(), m_flags, damage), c.expected) << c.what;
    EXPECT_EQ(damage.kind, c.kind) << c.what;
    EXPECT_EQ(damage.part, c.part) << c.what;
    EXPECT_EQ(document.GetPagesCount(), 0) << c.what;
    EXPECT_TRUE(NoWorkFolderLeft()) << c.what;
  }
}

// A work folder that cannot be made or filled, as when the temporary
// folder's disk is full, is no fault of the package.
TEST_F(PackageLoader, AWorkFolderThatCannotBeMadeOrFilledIsNoDamage) {
  const fs::path file = Package({{"document.xml", "<Document><Pages>1</Pages></Document>"},
                                 {"pages/page1.xml", kPage},
                                 {"media/image1.bin", std::string(50000, 'x')}});
  DGDocument document;
  {
    // The media entry holds 50000 bytes, far above the limit of 1000, so unpacking it fails. The
    // limit ends with the block, before anything else is written.
    const FileSizeLimit full(1000);
    EXPECT_EQ(Load(document, file), DocumentLoadResult::kNoWorkFolder);
  }
  EXPECT_EQ(document.GetPagesCount(), 0);
  EXPECT_TRUE(NoWorkFolderLeft());

  // Now the folder cannot even be made, because its parent is a plain file.
  setenv("TMPDIR", m_folder.Write("plain-file", "no folder can be made below a file").c_str(), 1);
  EXPECT_EQ(Load(document, file), DocumentLoadResult::kNoWorkFolder);
  setenv("TMPDIR", (m_folder.Path() / "tmp").c_str(), 1);
  // Loading the very same file again with a usable folder shows that the earlier results came from
  // the surroundings.
  EXPECT_EQ(Load(document, file), DocumentLoadResult::kLoaded) << "the package itself is whole";
}

// Entry names and relationship targets that lead out of the work folder
// are left out; the pages still load and nothing is written elsewhere.
TEST_F(PackageLoader, NamesLeadingOutOfTheWorkFolderAreLeftOut) {
  // The outward names come in three forms: steps up with slashes, an absolute path, and steps up
  // with backslashes. Both shapes have an attachment, but only the first one's relationship points
  // outside.
  const fs::path file = Package(
      {{"document.xml", "<Document><Pages>1</Pages></Document>"},
       {"../../../escaped.txt", "outside"},
       {"/tmp/absolute.txt", "outside"},
       {"media/..\\..\\back.txt", "outside"},
       {"pages/page1.xml",
        R"(<Page Type="Page"><Layer Type="Layer"><Shape Type="Shape" ID="200"><Attachment Name="x" Res="rId1"/>)"
        R"(</Shape><Shape Type="Shape" ID="201"><Attachment Name="../../y" Res="rId2"/></Shape></Layer></Page>)"},
       {"rels/page1_rels.xml", R"(<Relationships><Relationship Id="rId1" Target="../../../../etc/hostname"/>)"
                               R"(<Relationship Id="rId2" Target="../media/ok.txt"/></Relationships>)"},
       {"media/ok.txt", "inside"}});
  DGDocument document;
  ASSERT_EQ(Load(document, file), DocumentLoadResult::kLoaded);
  ASSERT_EQ(document.GetPagesCount(), 1);
  DGLayer& layer = UserLayer(*document.GetPageByIndex(0));
  const DGAttachment* escaped = layer.GetFirstChild()->ObjToItem()->GetAttachment();
  // The name of this attachment leads upwards, yet it loads, because the file is found through the
  // relationship's target.
  const DGAttachment* inside = layer.GetLastChild()->ObjToItem()->GetAttachment();
  ASSERT_TRUE(escaped && inside);
  // The attachment itself stays on the shape and only its path is left empty.
  EXPECT_TRUE(escaped->Path.empty());
  EXPECT_EQ(TestFolder::Read(inside->Path), "inside");
  // The file lies directly in the process's folder, so nothing of the attachment's name has gone
  // into its path.
  EXPECT_EQ(fs::path(inside->Path).parent_path(),
            m_folder.Path() / "tmp" / "quillo" / "temp" / Platform::OwnProcessMark());
  // Three steps up from tmp/quillo/temp and the process's folder is tmp, which lies inside the
  // tree searched here, so an entry written there would be found.
  for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
}

}  // namespace
