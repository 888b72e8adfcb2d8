// Opening and saving by extension: which form each name takes, the Visio
// names saved as packages, XML drawings imported, and the modified state
// after a save or open.
#include <gtest/gtest.h>

#include <cstdlib>

#include "archive/CGZip.h"
#include "model/document/DocumentFiles.h"
#include "model/document/DrawingPackageImport.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/core/ProcessMark.h"
#include "platform/core/Utf.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/LetterNames.h"

namespace {

using namespace document_file_test;
using DocumentFiles::Form;

// Only the last extension counts, so a.dgdx.txt has no form, and a name without a dot has none
// either. The ctx and ctxz names share the forms of dgx and dgxz, while dgd has a form of its own.
TEST(DocumentFiles, TheExtensionNamesTheFormInAnyCase) {
  const std::pair<const wchar_t*, Form> cases[] = {
      {L"a.dgdx", Form::kPackage},
      {L"A.DgDx", Form::kPackage},
      {L"a.dgxz", Form::kCompressed},
      {L"a.CTXZ", Form::kCompressed},
      {L"a.dgx", Form::kSingleFile},
      {L"a.ctx", Form::kSingleFile},
      {L"a.dgd", Form::kSingleFileTwin},
      {L"a.VDX", Form::kDrawingXml},
      {L"a.dgdx.txt", Form::kNone},
      {L"dgx", Form::kNone},
      {L"a.vsdx", Form::kDrawingPackage},
      {L"A.VSDX", Form::kDrawingPackage},
      {L"a.vsd", Form::kNone},
      {L"", Form::kNone},
  };
  for (const auto& [path, form] : cases) EXPECT_EQ(DocumentFiles::FormOf(path), form) << std::wstring(path).size();
}

TEST(DocumentFiles, EachFormOpensWhatItSaved) {
  TestFolder folder;
  for (const char* name : {"a.dgdx", "a.DGXZ", "a.dgx"}) {
    ModifiedDocument document;
    document.AppendPage(L"Only");
    // Set by hand so that the cleared flag after the save is surely Save's doing; the document
    // opened below is marked for the same reason.
    document.SetModified(true);
    std::wstring path = (folder.Path() / name).wstring();
    ASSERT_TRUE(DocumentFiles::Save(document, path)) << name;
    EXPECT_FALSE(document.IsModified()) << name;
    ModifiedDocument opened;
    opened.SetModified(true);
    unsigned flags = 0;
    ASSERT_EQ(DocumentFiles::Open(opened, path, flags), DocumentLoadResult::kLoaded) << name;
    EXPECT_EQ(opened.GetPagesCount(), 1) << name;
    EXPECT_FALSE(opened.IsModified()) << name;
  }
  // The file is read with the gzip reader alone, without the document code, and its name also
  // shows that an upper-case extension gets the compressed form.
  zlib::CGZip compressed;
  ASSERT_TRUE(compressed.Open((folder.Path() / "a.DGXZ").wstring(), zlib::CGZip::modeRead));
  std::string text;
  ASSERT_TRUE(compressed.ReadAll(text));
  EXPECT_TRUE(text.starts_with("<?xml")) << "a gzip of the single file";
}

// Documents and their backups, named and filed in every language, save
// and open in each form under either locale.
TEST(DocumentFiles, NamesInEveryLanguageSaveOpenAndBackUp) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      SCOPED_TRACE(std::string(name.language) + " under " + locale);
      TestFolder folder;
      const fs::path documents = folder.Path() / name.Path();
      fs::create_directories(documents);
      for (const char* extension : {".dgdx", ".dgxz", ".dgx"}) {
        ModifiedDocument document;
        // The page carries the same name as the file and its folder, so both the path and the text
        // inside the document are tried in each language.
        document.AppendPage(Platform::Utf8ToWide(name.utf8));
        std::wstring path = Platform::WideFromPath(documents / (std::string(name.utf8) + extension));
        ASSERT_TRUE(DocumentFiles::Save(document, path)) << extension;
        ModifiedDocument opened;
        unsigned flags = 0;
        ASSERT_EQ(DocumentFiles::Open(opened, path, flags), DocumentLoadResult::kLoaded) << extension;
        EXPECT_EQ(opened.GetPageByIndex(0)->GetName(), Platform::Utf8ToWide(name.utf8)) << extension;
      }
      // The backup folder is made under the user's documents, named too.
      setenv("XDG_DOCUMENTS_DIR", (documents / name.Path()).c_str(), 1);
      ModifiedDocument edited;
      edited.AppendPage(L"Edited");
      edited.SetBackupPath(Platform::WideFromPath(documents / (std::string(name.utf8) + " backup.dgdx")));
      edited.SetModified(true);
      ASSERT_TRUE(edited.SaveBackup());
      ModifiedDocument recovered;
      unsigned flags = 0;
      EXPECT_EQ(DocumentFiles::Open(recovered, edited.GetBackupPath(), flags), DocumentLoadResult::kLoaded);
      unsetenv("XDG_DOCUMENTS_DIR");
    }
  }
}

TEST(DocumentFiles, AVisioDrawingIsSavedAsThePackageOfItsName) {
  TestFolder folder;
  DGDocument document;
  document.AppendPage(L"Only");
  for (const char* name : {"drawing.vsdx", "drawing.vdx"}) {
    // Save rewrites this string to the path it really wrote. Both names lead to drawing.dgdx, so
    // the second round saves over the first one's file.
    std::wstring path = (folder.Path() / name).wstring();
    ASSERT_TRUE(DocumentFiles::Save(document, path));
    EXPECT_EQ(path, (folder.Path() / "drawing.dgdx").wstring());
    EXPECT_FALSE(fs::exists(folder.Path() / name));
  }
}

TEST(DocumentFiles, AnXmlDrawingOpensAsImportedPages) {
  TestFolder folder;
  const fs::path drawing = folder.Write("drawing.vdx",
                                        "<VisioDocument><Pages><Page ID=\"0\" NameU=\"Imported\" Name=\"Imported\"/>"
                                        "</Pages></VisioDocument>");
  ModifiedDocument document;
  // This page is the witness: it must survive both failed opens, and the count of 1 after the good
  // one shows that it was replaced and not added to.
  document.AppendPage(L"Kept");
  unsigned flags = 0;
  EXPECT_EQ(DocumentFiles::Open(document, (folder.Path() / "none.vdx").wstring(), flags),
            DocumentLoadResult::kUnreadable);
  EXPECT_EQ(DocumentFiles::Open(document, folder.Write("bad.vdx", "<Drawing/>").wstring(), flags),
            DocumentLoadResult::kNotADocument);
  EXPECT_EQ(document.GetPageByIndex(0)->GetName(), L"Kept");
  document.SetModified(true);
  ASSERT_EQ(DocumentFiles::Open(document, drawing.wstring(), flags), DocumentLoadResult::kLoaded);
  ASSERT_EQ(document.GetPagesCount(), 1);
  EXPECT_EQ(document.GetPageByIndex(0)->GetName(), L"Imported");
  EXPECT_FALSE(document.IsModified());
}

// Stands in for the importer the program installs: it names the path it
// was given as the document's only page.
DocumentLoadResult ImportNamingThePath(DGDocument& document, const std::wstring& path, DamageSpot& /*damage*/) {
  document.AppendPage(path);
  return DocumentLoadResult::kLoaded;
}

TEST(DocumentFiles, APackagedDrawingOpensThroughTheInstalledImporterOnly) {
  TestFolder folder;
  // Two bytes are no real archive, but enough here: the importer registered by this test never
  // reads the file.
  const std::wstring path = folder.Write("drawing.VSDX", "PK").wstring();
  ModifiedDocument document;
  unsigned flags = 0;
  // The importer is registered for the whole process, so one left by other code is removed first
  // to make the kNoImporter result certain.
  DrawingPackageImport::Register(nullptr);
  EXPECT_EQ(DocumentFiles::Open(document, path, flags), DocumentLoadResult::kNoImporter);
  EXPECT_EQ(document.GetPagesCount(), 0);
  DrawingPackageImport::Register(&ImportNamingThePath);
  document.SetModified(true);
  EXPECT_EQ(DocumentFiles::Open(document, path, flags), DocumentLoadResult::kLoaded);
  // Taken out before the ASSERT below, which would leave the test early and keep the importer
  // installed for later tests.
  DrawingPackageImport::Register(nullptr);
  ASSERT_EQ(document.GetPagesCount(), 1);
  EXPECT_EQ(document.GetPageByIndex(0)->GetName(), path);
  EXPECT_FALSE(document.IsModified());
}

TEST(DocumentFiles, ATwinOpensTheSingleFileOfItsName) {
  TestFolder folder;
  DGDocument document;
  document.AppendPage(L"Twin");
  ASSERT_TRUE(document.SaveTo((folder.Path() / "t.dgx").wstring(), true));
  DGDocument opened;
  unsigned flags = 0;
  // No t.dgd is ever written: the name alone sends Open to t.dgx beside it.
  ASSERT_EQ(DocumentFiles::Open(opened, (folder.Path() / "t.dgd").wstring(), flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(opened.GetPageByIndex(0)->GetName(), L"Twin");
  // There is no t.png either, so kNotADocument comes from the name; a missing .vdx file, whose
  // form is known, gives kUnreadable.
  EXPECT_EQ(DocumentFiles::Open(opened, (folder.Path() / "t.png").wstring(), flags), DocumentLoadResult::kNotADocument);
}

TEST(DocumentFiles, AFailedSaveLeavesTheDocumentModified) {
  TestFolder folder;
  for (const char* name : {"none/a.dgdx", "none/a.dgxz", "none/a.dgx"}) {
    ModifiedDocument document;
    document.AppendPage(L"Only");
    document.SetModified(true);
    std::wstring path = (folder.Path() / name).wstring();
    EXPECT_FALSE(DocumentFiles::Save(document, path)) << name;
    EXPECT_TRUE(document.IsModified()) << name;
  }
}

// The program's temporary folder inside the test's folder.
class DocumentFilesWithTemp : public ::testing::Test {
 protected:
  // TMPDIR names the outer tmp folder; the program keeps its files two levels below, at the path
  // Temp gives, which the cleaning test fills by hand.
  void SetUp() override {
    fs::create_directories(Temp());
    setenv("TMPDIR", (folder.Path() / "tmp").c_str(), 1);
  }
  // Runs after a failed ASSERT as well, so later tests do not inherit a folder that belongs to
  // this one.
  void TearDown() override { unsetenv("TMPDIR"); }
  fs::path Temp() const { return folder.Path() / "tmp" / "quillo" / "temp"; }

  TestFolder folder;
};

TEST_F(DocumentFilesWithTemp, ASaveRemovesWhatKilledSavesLeftAndKeepsWhatRunningOnesUse) {
  const std::string own = Platform::OwnProcessMark();
  // The first number lies above the highest process ID Linux gives out, so no running process can
  // own this mark.
  const std::string gone = "999999999-1";
  const std::vector<fs::path> stale = {
      folder.Write(".drawing.dgdx." + gone + ".Ab3xYz", "a killed save's scratch file"),
      folder.Write("tmp/quillo/temp/" + gone + "/_20260703130509 42/pages/page1.xml", "<Page/>"),
  };
  // These names match the stale ones except for the mark, so the mark alone must decide what a
  // save may remove. The own mark belongs to this test's process, which is running.
  const std::vector<fs::path> live = {
      folder.Write(".drawing.dgdx." + own + ".Ab3xYz", "a running save's scratch file"),
      folder.Write("tmp/quillo/temp/" + own + "/_20260703130509 42/pages/page1.xml", "<Page/>"),
  };
  DGDocument document;
  document.AppendPage(L"Only");
  std::wstring path = (folder.Path() / "drawing.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, path));
  for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_FALSE(fs::exists(Temp() / gone));
  for (const fs::path& file : live) EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(DocumentFilesWithTemp, AFailedSaveGivesItsReasonAndPrintsNothing) {
  struct Case {
    const char* name;
    rlim_t sizeLimit;  // bytes a file may have
    std::errc reason;
  };
  // 64 bytes cannot hold even the start of a single file: the XML declaration takes 55 with its
  // line break, and the opening of the Document tag, up to the space after its name, brings it to
  // 65.
  const Case cases[] = {
      {"full.dgdx", 64, std::errc::file_too_large},
      {"full.dgx", 64, std::errc::file_too_large},
      {"none/a.dgdx", RLIM_INFINITY, std::errc::no_such_file_or_directory},
      {"none/a.dgx", RLIM_INFINITY, std::errc::no_such_file_or_directory},
  };
  for (const Case& c : cases) {
    DGDocument document;
    document.AppendPage(L"Only");
    std::wstring path = (folder.Path() / c.name).wstring();
    std::error_code error;
    bool saved = true;
    testing::internal::CaptureStdout();
    {
      // The block confines the limit to the save; the checks and their output run without it.
      const FileSizeLimit limit(c.sizeLimit);
      saved = DocumentFiles::Save(document, path, error);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
    EXPECT_FALSE(saved) << c.name;
    // Comparing with std::errc goes through the error condition, so the system's own code for the
    // reason matches.
    EXPECT_EQ(error, c.reason) << c.name << ": " << error.message();
    EXPECT_FALSE(fs::exists(path)) << c.name;
  }
}

TEST_F(DocumentFilesWithTemp, ADamagedSingleFileIsToldFromAFileThatIsNoDocument) {
  // A real compressed document is kept in memory; its first half still starts like a gzip file but
  // breaks off, which the cut.dgxz case needs.
  std::string gzip;
  {
    DGDocument document;
    document.AppendPage(L"Only");
    std::wstring path = (folder.Path() / "whole.dgxz").wstring();
    ASSERT_TRUE(DocumentFiles::Save(document, path));
    gzip = TestFolder::Read(path);
  }
  struct Case {
    const char* name;
    std::string bytes;
    DocumentLoadResult expected;
    int line;
  };
  const Case cases[] = {
      {"broken.dgx", "<?xml version=\"1.0\"?>\n<Document Version=\"7.9\">\n<DocProps a=1/>\n</Document>\n",
       DocumentLoadResult::kDamaged, 3},
      {"cut.dgx", "\xEF\xBB\xBF<!-- written by us -->\n<Document Version=\"7.9\">\n<Page", DocumentLoadResult::kDamaged,
       3},
      {"words.dgx", "just some words", DocumentLoadResult::kNotADocument, 0},
      {"cut.dgxz", gzip.substr(0, gzip.size() / 2), DocumentLoadResult::kDamaged, 0},
      {"words.dgxz", "just some words", DocumentLoadResult::kNotADocument, 0},
  };
  for (const Case& c : cases) {
    DGDocument document;
    unsigned flags = 0;
    DamageSpot damage;
    EXPECT_EQ(DocumentFiles::Open(document, folder.Write(c.name, c.bytes).wstring(), flags, damage), c.expected)
        << c.name;
    // The expected kind follows from the line: 3 means kLine, 0 means kUnknown.
    EXPECT_EQ(damage.kind, c.line ? DamageSpot::Kind::kLine : DamageSpot::Kind::kUnknown) << c.name;
    EXPECT_EQ(damage.line, c.line) << c.name;
  }
}

}  // namespace
