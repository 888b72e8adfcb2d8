// The project file: a tree saved and read back is the same tree, the file
// is well-formed indented XML, a failed save leaves the old file, and
// damaged files give nothing or the items they can, never a path that
// leads out of the project's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/ProjectFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/LetterNames.h"
#include "platform/testing/TestFolder.h"

namespace {

// The values follow the order of ProjectItem's fields. Both images are the page image, which is
// what makes IsPage true.
ProjectItem Page(const std::wstring& title, const std::wstring& path, int index) {
  return {title, path, index, ProjectItem::kPageImage, ProjectItem::kPageImage, {}};
}

// A project with a folder of two pages and a page of its own.
std::vector<ProjectItem> SampleProject() {
  // The title holds the characters that XML must escape in an attribute, so a round trip fails if
  // they are written as they are.
  ProjectItem folder{L"Plans <\"& drafts\">", L"", 0, ProjectItem::kFolderImage, ProjectItem::kFolderImage, {}};
  // Two pages of one document, told apart by index 0 and 2. The accented title covers text beyond
  // ASCII.
  folder.children = {Page(L"Ground floor", L"house/plan.dgdx", 0), Page(L"Étage", L"house/plan.dgdx", 2)};
  ProjectItem project{L"House", L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}};
  // The folder is copied into the project here, so its own children have to be in place before.
  project.children = {folder, Page(L"Site", L"site.dgx", 0)};
  return {project};
}

// A project file around the items' XML.
std::string ProjectText(const std::string& items) {
  // The text is inserted as it is, which lets a test pass in damaged items, but leaves escaping to
  // the caller.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DGM><Items>" + items + "</Items></DGM>";
}

std::string Repeated(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string PageElement(const std::string& path, const std::string& index = "1") {
  // Neither path nor index is escaped. Both images are 2, so the element reads as a page and its
  // path and index are used.
  return "<Item Title=\"P\" FilePath=\"" + path + "\" PageIndex=\"" + index + "\" nImage=\"2\" nSelectedImage=\"2\"/>";
}

// A project the program saved with a page in "Küche.dgdx" ended the process
// when read: the page path went through the standard library's conversion.
TEST(ProjectFileTest, APagePathBeyondAsciiReads) {
  for (const char* locale : TestLocales()) {
    // The locale holds for one turn of the loop. The assertion after it stops the test when the
    // locale could not be set, which would otherwise leave the case untested without notice.
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    const std::optional<std::vector<ProjectItem>> roots =
        ProjectFile::Load(std::filesystem::path(QUILLO_TEST_DATA_DIR) / "project-non-ascii-page-path.dgm");
    ASSERT_TRUE(roots) << locale;
    ASSERT_EQ(roots->size(), 1u);
    ASSERT_EQ((*roots)[0].children.size(), 1u);
    EXPECT_EQ((*roots)[0].children[0].filePath, L"K\u00FCche.dgdx") << locale;
  }
}

// Projects, their folders and their pages named in every language save and
// read back, under either locale.
TEST(ProjectFileTest, NamesInEveryLanguageSaveAndReadBack) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      // Each name gets a folder of its own, so a file left by one name cannot be read for another.
      const TestFolder folder;
      const std::filesystem::path projectFolder = folder.Path() / name.Path();
      // Save does not create folders, so the project's folder has to exist first.
      std::filesystem::create_directories(projectFolder);
      const std::wstring wide = Platform::Utf8ToWide(name.utf8);
      ProjectItem project{wide, L"", 0, ProjectItem::kProjectImage, ProjectItem::kProjectImage, {}};
      // The name appears in the title, in the folder part and in the file part of the page's path.
      project.children = {Page(wide, wide + L"/" + wide + L".dgdx", 0)};
      const std::filesystem::path file = projectFolder / (std::string(name.utf8) + ".dgm");
      std::error_code error;
      ASSERT_TRUE(ProjectFile::Save(file, {project}, error)) << name.language << " " << locale;
      // An optional without a value is unequal to any vector, so a failed load is caught by the
      // same comparison.
      EXPECT_EQ(ProjectFile::Load(file), std::vector<ProjectItem>{project}) << name.language << " " << locale;
    }
  }
}

TEST(ProjectFileTest, ASavedTreeReadsBackTheSame) {
  const TestFolder folder;
  const std::filesystem::path file = folder.Path() / "house.dgm";
  std::error_code error;
  ASSERT_TRUE(ProjectFile::Save(file, SampleProject(), error)) << error.message();
  EXPECT_EQ(ProjectFile::Load(file), SampleProject());

  const std::string text = TestFolder::Read(file);
  // The line break right after the root shows the indented form. The next check pins the order and
  // spelling of the attributes.
  EXPECT_NE(text.find("<DGM>\n"), std::string::npos) << "one element a line:\n" << text;
  EXPECT_NE(text.find("<Item Title=\"Ground floor\" FilePath=\"house/plan.dgdx\" PageIndex=\"0\" nImage=\"2\" "
                      "nSelectedImage=\"2\"/>"),
            std::string::npos)
      << text;
  // The skip comes after the other checks, so those have run even where the tool is missing.
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  // With --noout the tool prints no document and only reports through its exit code whether the
  // XML is well formed.
  EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
}

TEST(ProjectFileTest, AFailedSaveKeepsTheOldProjectAndSaysWhy) {
  const TestFolder folder;
  const std::filesystem::path file = folder.Path() / "house.dgm";
  std::error_code error;
  ASSERT_TRUE(ProjectFile::Save(file, SampleProject(), error));
  const std::string saved = TestFolder::Read(file);
  std::vector<ProjectItem> bigger = SampleProject();
  // The long title adds at least 4000 bytes, so the new file cannot fit into a limit set at the
  // size of the old one.
  bigger[0].children.push_back(Page(std::wstring(4000, L'x'), L"more.dgdx", 0));
  {
    // The limit ends with this block, before the old file is read again and the next save is
    // tried.
    const FileSizeLimit full(static_cast<rlim_t>(saved.size()));
    EXPECT_FALSE(ProjectFile::Save(file, bigger, error));
  }
  EXPECT_TRUE(error) << "the reason is given";
  EXPECT_EQ(TestFolder::Read(file), saved);

  // Without clearing, the second check could pass on the reason left by the first failure.
  error.clear();
  // Here the folder is missing, so the save fails before there is any file to write to.
  EXPECT_FALSE(ProjectFile::Save(folder.Path() / "missing" / "house.dgm", bigger, error));
  EXPECT_TRUE(error);
}

TEST(ProjectFileTest, UnreadableFilesGiveNothing) {
  const TestFolder folder;
  // The 3000 nested items are well under kMaxItems, so it is their depth and not their number that
  // makes the last case fail.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"another root", "<?xml version=\"1.0\"?><DGX><Items>" + PageElement("a.dgdx") + "</Items></DGX>"},
      {"a root in other case", "<dgm><Items/></dgm>"},
      {"malformed XML", "<DGM><Items><Item Title=\"a\"></Items></DGM>"},
      {"an empty file", ""},
      {"not XML", "\x89PNG\r\n\x1a\n"},
      {"nested too deep", "<DGM><Items>" + Repeated("<Item>", 3000) + Repeated("</Item>", 3000) + "</Items></DGM>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ProjectFile::Load(folder.Write("damaged.dgm", c.text)).has_value());
  }
  EXPECT_FALSE(ProjectFile::Load(folder.Path() / "absent.dgm").has_value());
}

TEST(ProjectFileTest, PagePathsOutsideTheProjectAreDropped) {
  const TestFolder folder;
  // A path written with '\' comes back with '/', and one that climbs is refused with either
  // separator. "C:\a.dgdx" is kept because on a system without drive letters "C:" is just the name
  // of a folder.
  const struct {
    std::string stored;
    std::wstring read;
  } cases[] = {{"plans/a.dgdx", L"plans/a.dgdx"},
               {"plans\\a.dgdx", L"plans/a.dgdx"},
               {"/etc/passwd", L""},
               {"../other/a.dgdx", L""},
               {"plans/../../a.dgdx", L""},
               {"..\\a.dgdx", L""},
               {"C:\\a.dgdx", L"C:/a.dgdx"},
               {"", L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto roots = ProjectFile::Load(folder.Write("paths.dgm", ProjectText(PageElement(c.stored))));
    ASSERT_TRUE(roots.has_value());
    ASSERT_EQ(roots->size(), 1u) << "the page keeps its place";
    EXPECT_EQ(roots->front().filePath, c.read);
    // The index survives even where the path was dropped.
    EXPECT_EQ(roots->front().pageIndex, 1);
  }
}

TEST(ProjectFileTest, MissingOrDamagedFieldsReadAsEmptyOrZero) {
  const TestFolder folder;
  // The outer item has no attributes at all, so its image reads as 0, the project's. Of its
  // children, "x7" is no number and -4 is raised to 0. The third is a folder, so its path and its
  // index 3 are ignored.
  const auto roots = ProjectFile::Load(folder.Write(
      "fields.dgm", ProjectText("<Item><Item nImage=\"2\" PageIndex=\"x7\"/><Item nImage=\"2\" PageIndex=\"-4\"/>"
                                "<Item nImage=\"1\" FilePath=\"a.dgdx\" PageIndex=\"3\"/></Item>")));
  ASSERT_TRUE(roots.has_value());
  ASSERT_EQ(roots->size(), 1u);
  const ProjectItem& project = roots->front();
  EXPECT_EQ(project.title, L"");
  EXPECT_EQ(project.image, ProjectItem::kProjectImage);
  ASSERT_EQ(project.children.size(), 3u);
  EXPECT_EQ(project.children[0].pageIndex, 0);
  EXPECT_EQ(project.children[1].pageIndex, 0);
  EXPECT_EQ(project.children[2].filePath, L"") << "a folder points at no document";
  EXPECT_EQ(project.children[2].pageIndex, 0);
}

TEST(ProjectFileTest, MoreItemsThanAProjectHoldsGiveNothing) {
  const TestFolder folder;
  // The limit itself still loads and one more item fails. The items lie side by side here, so
  // depth plays no part.
  const struct {
    size_t items;
    bool loads;
  } cases[] = {{ProjectFile::kMaxItems, true}, {ProjectFile::kMaxItems + 1, false}, {100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    const auto roots =
        ProjectFile::Load(folder.Write("many.dgm", ProjectText(Repeated(PageElement("a.dgdx"), c.items))));
    EXPECT_EQ(roots.has_value(), c.loads);
    if (roots) {
      EXPECT_EQ(roots->size(), c.items);
    }
  }
}

}  // namespace
