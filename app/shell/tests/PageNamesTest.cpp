// The page list of another document file, read into a document no window
// shows: the pages' names, and one page's layers' objects when asked, from
// a package, a single file and its compressed form; nothing from other
// files; and damaged files of each form that fail cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/shell/CEditorDoc.h"
#include "archive/ZipWriter.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/DamagedBytes.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Holds what a read is compared by: names[i] and ids[i] belong to the same page, in document
// order. ListOf pushes one entry to both for each page, so the two vectors have equal length even
// where a page has no objects.
struct PageList {
  std::vector<std::wstring> names;
  // Each page's objects of its user layer, by ID.
  std::vector<std::vector<unsigned long>> ids;
};

// Takes only the direct children of each page's active layer; objects nested deeper are not
// listed.
PageList ListOf(const DGDocument& document) {
  PageList list;
  for (const DGPage* page : document.GetPages()) {
    list.names.push_back(page->GetName());
    std::vector<unsigned long> ids;
    // A page without an active layer still gets an empty ID list below, rather than being skipped;
    // this keeps ids in step with names.
    if (const DGObject* layer = page->GetActiveLayer())
      for (const DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
        ids.push_back(child->GetID());
    list.ids.push_back(ids);
  }
  return list;
}

// Each test starts with a fresh m_document of three pages with three shapes each. Save writes it
// in the form the name's extension asks for, and the reading helpers load the file into a
// CEditorDoc of their own, so nothing they return can come from the document in memory.
class PageNamesTest : public ::testing::Test {
 protected:
  PageNamesTest() {
    for (const wchar_t* name : {L"Plan", L"Details", L"Notes"}) {
      DGPage* page = m_document.AppendPage(name);
      // Relies on AppendPage handing back a page whose last child is already a layer, since the
      // result is dereferenced at once.
      DGLayer& layer = *page->GetLastChild()->ObjToLayer();
      for (int n = 0; n < 3; ++n) layer.AppendChild(page->CreateObject("Shape", false), true);
    }
  }

  // The path returned is the variable as it stands after the save. A failed save is reported but
  // does not stop the test, so the caller still gets a path.
  fs::path Save(const std::string& name) {
    std::wstring path = (folder.Path() / name).wstring();
    EXPECT_TRUE(DocumentFiles::Save(m_document, path)) << name;
    return path;
  }

  // Fills the list even when the read fails. A caller can therefore check that a refused file left
  // no pages in the target, not only that the result was false.
  static bool Read(const fs::path& path, PageList& list) {
    CEditorDoc target;
    const bool read = CEditorDoc::ReadPageNames(path.wstring(), target);
    list = ListOf(target);
    return read;
  }

  // The object IDs of each page, each read on its own as the hyperlink
  // dialog reads the page it shows.
  static std::vector<std::vector<unsigned long>> IdsOfEachPage(const fs::path& path, int pages) {
    std::vector<std::vector<unsigned long>> ids;
    for (int index = 0; index < pages; ++index) {
      // A new target for every index, so the objects found can only come from the read of this one
      // page.
      CEditorDoc target;
      EXPECT_TRUE(CEditorDoc::ReadPageStructure(path.wstring(), index, target)) << path << " page " << index;
      // The page read must lie at its own index in the target, with the pages before it present
      // too. If the target holds too few pages, at() throws and the test fails instead of reading
      // past the end.
      ids.push_back(ListOf(target).ids.at(static_cast<size_t>(index)));
    }
    return ids;
  }

  TestFolder folder;
  DGDocument m_document;
};

TEST_F(PageNamesTest, EachFormListsThePagesWithTheirObjects) {
  const PageList expected = ListOf(m_document);
  // These two checks pin down the expected list itself; without them, two empty lists would
  // compare equal further down and prove nothing.
  ASSERT_EQ(expected.names, (std::vector<std::wstring>{L"Plan", L"Details", L"Notes"}));
  ASSERT_EQ(expected.ids[0].size(), 3u);
  const fs::path single = Save("single.dgx");
  // The order matters: others[1], the compressed file, is copied by its position below. The last
  // name checks that an extension in capitals is recognised as well.
  const fs::path others[] = {Save("package.dgdx"), Save("compressed.dgxz"), single, Save("upper.DGDX")};
  std::vector<fs::path> all(std::begin(others), std::end(others));
  // The other program's extensions name the same two forms.
  fs::copy_file(single, folder.Path() / "old.ctx");
  fs::copy_file(others[1], folder.Path() / "old.ctxz");
  all.push_back(folder.Path() / "old.ctx");
  all.push_back(folder.Path() / "old.ctxz");
  for (const fs::path& path : all) {
    PageList list;
    EXPECT_TRUE(Read(path, list)) << path;
    EXPECT_EQ(list.names, expected.names) << path;
    // Compares the IDs, not just the number of objects, so each form has to keep the IDs the
    // shapes had in memory.
    EXPECT_EQ(IdsOfEachPage(path, 3), expected.ids) << path;
    CEditorDoc target;
    // Pages count from 0, so with three pages index 3 is the first one past the end.
    EXPECT_FALSE(CEditorDoc::ReadPageStructure(path.wstring(), 3, target)) << path;
  }
}

// A package names its pages from the start of each page part: a part
// damaged after the page's name still lists the page, without its objects;
// one damaged before the name is left out.
TEST_F(PageNamesTest, APagePartDamagedAfterItsNameStillNamesItsPage) {
  // Packs a package by hand instead of through Save, so that the second page part can hold any
  // text. Parts 1 and 3 stay well formed, which leaves part 2 as the only cause of a difference.
  const auto build = [&](const std::string& file, const std::string& secondPage) {
    const fs::path path = folder.Path() / file;
    const fs::path pages[] = {folder.Write("parts/p1.xml", "<Page Name=\"Plan\"><Layer ID=\"1\"/></Page>"),
                              folder.Write("parts/p2" + file + ".xml", secondPage),
                              folder.Write("parts/p3.xml", "<?xml version=\"1.0\"?><Page Name=\"Notes &amp; more\"/>")};
    // The count of 3 covers the damaged part as well. A package without this element lists no
    // pages, as the test of the bare package shows.
    const fs::path document =
        folder.Write("parts/document.xml", "<Document Version=\"7.9\"><Pages>3</Pages></Document>");
    std::unique_ptr<ZipArchive> archive = ZipWriter::Create(path.wstring());
    EXPECT_TRUE(archive);
    ZipWriter::AddFile(L"document.xml", document.wstring(), archive.get());
    // Parts are numbered from 1 and the array from 0: pages[0] becomes pages/page1.xml and
    // pages[2] becomes pages/page3.xml.
    for (int n = 1; n <= 3; ++n)
      ZipWriter::AddFile(L"pages/page" + std::to_wstring(n) + L".xml", pages[n - 1].wstring(), archive.get());
    // The archive has to be finished before the path is handed out, since the callers read the
    // package straight away.
    ZipWriter::Close(archive);
    return path;
  };
  // The name and a further attribute are complete; the text breaks only in the layer's tag, after
  // the point where the name can be read.
  const fs::path afterName = build("after.dgdx", "<Page Name=\"Details\" Other=\"x\"><Layer <<< broken");
  PageList list;
  EXPECT_TRUE(Read(afterName, list));
  // The third name shows two more things: an XML declaration before the page's tag does not hide
  // the name, and the entity &amp; arrives as a plain ampersand.
  EXPECT_EQ(list.names, (std::vector<std::wstring>{L"Plan", L"Details", L"Notes & more"}));
  CEditorDoc target;
  // Page 1 is listed by name, yet reading its structure needs the whole part and fails. The next
  // line reads page 2 all the same, so the damage stays within its own part.
  EXPECT_FALSE(CEditorDoc::ReadPageStructure(afterName.wstring(), 1, target)) << "the rest cannot be read";
  EXPECT_TRUE(CEditorDoc::ReadPageStructure(afterName.wstring(), 2, target));

  // The tag breaks in the middle of the attribute's name, so there is no name to find and the page
  // drops out of the list.
  const fs::path beforeName = build("before.dgdx", "<Page Na<me=\"Details\"");
  EXPECT_TRUE(Read(beforeName, list));
  EXPECT_EQ(list.names, (std::vector<std::wstring>{L"Plan", L"Notes & more"}));
  CEditorDoc second;
  // The index counts the pages listed, not the parts packed. The list is Plan, Notes & more, so
  // index 1 must lead to pages/page3.xml although pages/page2.xml exists.
  EXPECT_TRUE(CEditorDoc::ReadPageStructure(beforeName.wstring(), 1, second)) << "the list's second page is part 3";
  EXPECT_EQ(second.GetPageByIndex(1)->GetName(), L"Notes & more");
}

TEST_F(PageNamesTest, OtherFilesAndMissingOnesGiveNoPages) {
  const fs::path package = Save("package.dgdx");
  // The copy has the same bytes as a readable package and differs only in its name, so the refusal
  // can only come from the extension.
  fs::copy_file(package, folder.Path() / "package.zip");
  // Besides the wrong extension: a missing file for each of the three forms, a folder in place of
  // a file, and an empty path.
  const fs::path cases[] = {folder.Path() / "package.zip",
                            folder.Path() / "missing.dgdx",
                            folder.Path() / "missing.dgx",
                            folder.Path() / "missing.dgxz",
                            folder.Path(),
                            ""};
  for (const fs::path& path : cases) {
    PageList list;
    EXPECT_FALSE(Read(path, list)) << path;
    EXPECT_TRUE(list.names.empty()) << path;
  }
}

TEST_F(PageNamesTest, TheActivePageComesFromFilesOfFormatFourOnward) {
  // The versions lie on both sides of the limit. All three texts give the index 1; format 4.0
  // itself still uses it, while 3.0 stays on page 0.
  const struct {
    const char* version;
    int active;
  } cases[] = {{"7.9", 1}, {"4.0", 1}, {"3.0", 0}};
  for (const auto& c : cases) {
    // The pages lie directly in the document here. An unknown element stands between them and the
    // second page is written in lower case; both pages must be found and the other element passed
    // over.
    const std::string text = std::string("<Document Version=\"") + c.version +
                             "\"><DocProps><ActivePageIndex>1</ActivePageIndex></DocProps>"
                             "<Page Name=\"A\"/><Other/><page name=\"B\"/></Document>";
    CEditorDoc target;
    // The reader takes a pointer to writable characters, so it gets a copy of its own in each
    // round.
    std::string buffer = text;
    EXPECT_TRUE(CEditorDoc::ReadXmlPageStructure(buffer.data(), target)) << c.version;
    EXPECT_EQ(ListOf(target).names, (std::vector<std::wstring>{L"A", L"B"})) << c.version;
    EXPECT_EQ(target.GetActivePageIndex(), c.active) << c.version;
  }
}

TEST_F(PageNamesTest, TextThatIsNoDocumentIsRefused) {
  // The loop copies each string because the elements of an initializer list are const and data()
  // has to be writable. For the empty string it still points to a terminating zero, not to null.
  for (std::string text :
       {std::string(), std::string("<Document"), std::string("plain words"), std::string("<?xml version=\"1.0\"?>")}) {
    CEditorDoc target;
    EXPECT_FALSE(CEditorDoc::ReadXmlPageStructure(text.data(), target)) << text;
    EXPECT_EQ(target.GetPagesCount(), 0) << text;
  }
}

// The page part is there, but document.xml gives no count, and the count decides how many pages
// are listed. The read still succeeds: an empty list is a valid answer here, unlike for a missing
// file.
TEST_F(PageNamesTest, APackageWithoutAPageCountHasNoPages) {
  const fs::path path = folder.Path() / "bare.dgdx";
  const fs::path part = folder.Write("parts/document.xml", "<Document Version=\"7.9\"><DocProps/></Document>");
  const fs::path page = folder.Write("parts/page1.xml", "<Page Name=\"Lost\"/>");
  std::unique_ptr<ZipArchive> archive = ZipWriter::Create(path.wstring());
  ASSERT_TRUE(archive);
  ZipWriter::AddFile(L"document.xml", part.wstring(), archive.get());
  ZipWriter::AddFile(L"pages/page1.xml", page.wstring(), archive.get());
  ZipWriter::Close(archive);
  PageList list;
  EXPECT_TRUE(Read(path, list));
  EXPECT_TRUE(list.names.empty());
}

// Thousands of damaged packages, and hundreds of each single-file form:
// every read ends, true or false, without a crash or a sanitizer's report.
TEST_F(PageNamesTest, DamagedFilesOfEveryFormFailCleanly) {
  // The fixed seed gives the same sequence of numbers in every run, so a round that fails can be
  // repeated.
  std::mt19937 random(69);
  const struct {
    const char* name;
    int rounds;
  } forms[] = {{"fuzz.dgdx", 2000}, {"fuzz.dgxz", 300}, {"fuzz.dgx", 300}};
  for (const auto& form : forms) {
    // The intact bytes are read once and each round damages them anew, so the damage of one round
    // does not pile up on that of the last.
    const std::string original = TestFolder::Read(Save(form.name));
    const fs::path damaged = folder.Path() / (std::string("damaged-") + form.name);
    for (int round = 0; round < form.rounds; ++round) {
      // The stream is a temporary that closes at the end of this statement, so the bytes are on
      // disk before the read. Truncating matters when the new content is shorter: no tail of the
      // previous round may remain.
      std::ofstream(damaged, std::ios::binary | std::ios::trunc) << Damaged(original, random);
      CEditorDoc target;
      const bool read = CEditorDoc::ReadPageNames(damaged.wstring(), target);
      // Either result is accepted. Only after a successful read are the pages looked at, and then
      // none may be null.
      if (!read) continue;
      for (const DGPage* page : target.GetPages()) EXPECT_NE(page, nullptr);
    }
  }
}

}  // namespace
