// The package as written: its entries in order, the document part, the
// relationship parts and media files, and how a save ends when it cannot
// be completed.
#include <cstdlib>

#include <gtest/gtest.h>

#include "model/document/DocumentPreview.h"
#include "model/document/support/DGUnits.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "model/geometry/DGRect.h"
#include "model/testing/ParsedXml.h"
#include "platform/core/ProcessMark.h"

namespace {

using namespace document_file_test;

std::vector<std::string> Names(const fs::path& archive) {
  std::vector<std::string> names;
  for (auto& [name, bytes] : Entries(archive)) names.push_back(name);
  return names;
}

std::vector<std::string> ChildNames(const rapidxml::xml_node<>& element) {
  std::vector<std::string> names;
  for (auto* child = element.first_node(); child; child = child->next_sibling()) names.emplace_back(child->name());
  return names;
}

// The program's temporary folder is made inside the test's folder, so the
// tests see what a save or load leaves there.
class PackageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    m_oldTmp = old ? old : "";
    setenv("TMPDIR", (m_folder.Path() / "tmp").c_str(), 1);
    fs::create_directories(m_folder.Path() / "tmp");
  }
  void TearDown() override {
    if (m_oldTmp.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", m_oldTmp.c_str(), 1);
  }
  // True when the program's temporary folder holds no work folder.
  bool NoWorkFolderLeft() const {
    const fs::path temp = m_folder.Path() / "tmp" / "quillo" / "temp" / Platform::OwnProcessMark();
    return !fs::exists(temp) || fs::is_empty(temp);
  }
  fs::path Path(const std::string& name) const { return m_folder.Path() / name; }

  TestFolder m_folder;
  std::string m_oldTmp;
};

TEST_F(PackageFiles, EntriesFollowTheLayoutInOrder) {
  DGDocument document;
  document.AppendPage(L"One");
  document.AppendPage(L"Two");
  const std::vector<std::string> parts = {"document.xml",    "theme.xml",           "pages/page1.xml",
                                          "pages/page2.xml", "rels/page1_rels.xml", "rels/page2_rels.xml"};
  ASSERT_TRUE(document.SaveToZEV(Path("plain.dgdx").wstring(), false));
  std::vector<std::string> names = Names(Path("plain.dgdx"));
  // The thumbnail follows the theme part when the first page could be
  // rendered.
  if (names.size() > 2 && names[2] == "thumbnail.jpeg") names.erase(names.begin() + 2);
  EXPECT_EQ(names, parts);
  ASSERT_TRUE(document.SaveToZEV(Path("backup.dgdx").wstring(), true));
  EXPECT_EQ(Names(Path("backup.dgdx")), parts) << "a backup has no thumbnail";
  const auto entries = EntryMap(Path("plain.dgdx"));
  ParsedXml relations(entries.at("rels/page1_rels.xml"));
  EXPECT_STREQ(relations.Root()->name(), "Relationships");
  EXPECT_EQ(relations.Root()->first_node(), nullptr);
  EXPECT_TRUE(entries.at("document.xml").starts_with(R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)"));
  ParsedXml theme(entries.at("theme.xml"));
  EXPECT_EQ(ChildNames(*theme.Root()), std::vector<std::string>{"Theme"});
  EXPECT_STREQ(theme.Root()->name(), "Themes");
  EXPECT_TRUE(NoWorkFolderLeft());
}

// A page of 400 by 300 page units covered by one box of the colour.
void AppendColouredPage(DGDocument& document, const std::wstring& name, Gdiplus::ARGB colour) {
  DGPage* page = document.AppendPage(name);
  const float unit = GetPixelValue(1, page->GetPageUnit());
  page->SetCustomPageSize(400 / unit, 300 / unit);
  auto* box = new DGRect;
  page->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({0, 0}, {400, 300});
  box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(colour)));
  box->UpdateOutline(false);
}

TEST_F(PackageFiles, TheThumbnailIsAPictureOfTheFirstPage) {
  DGDocument document;
  AppendColouredPage(document, L"Red", 0xFFFF0000);
  AppendColouredPage(document, L"Blue", 0xFF0000FF);
  ASSERT_TRUE(document.SaveToZEV(Path("shown.dgdx").wstring(), false));
  const auto entries = EntryMap(Path("shown.dgdx"));
  ASSERT_EQ(entries.count("thumbnail.jpeg"), 1u);
  const std::string& bytes = entries.at("thumbnail.jpeg");
  std::unique_ptr<Gdiplus::Bitmap> thumbnail(
      Gdiplus::Bitmap::FromMemory(reinterpret_cast<const Gdiplus::BYTE*>(bytes.data()), bytes.size()));
  ASSERT_NE(thumbnail, nullptr);
  // The page's shape, its longer side scaled to the thumbnail's.
  EXPECT_EQ(thumbnail->GetWidth(), static_cast<unsigned>(DocumentPreview::kLongerSide));
  EXPECT_NEAR(thumbnail->GetHeight(), DocumentPreview::kLongerSide * 3 / 4, 1);
  // The middle shows the first page's red box, give or take the encoding.
  Gdiplus::Color middle;
  thumbnail->GetPixel(static_cast<int>(thumbnail->GetWidth() / 2), static_cast<int>(thumbnail->GetHeight() / 2),
                      &middle);
  EXPECT_GT(middle.GetR(), 200);
  EXPECT_LT(middle.GetG(), 60);
  EXPECT_LT(middle.GetB(), 60);
}

TEST_F(PackageFiles, DocumentPartHoldsTheDocumentsPartsDirectly) {
  DGDocument document;
  document.AppendPage(L"One");
  document.SetPageNumbering(3, 1);
  document.GetStencils() = {"a.dgl"};
  document.GetOrgFieldDisplay().AddField(std::make_unique<sOrgField>(L"Name"));
  ASSERT_TRUE(document.SaveToZEV(Path("parts.dgdx").wstring(), true));
  ParsedXml part(EntryMap(Path("parts.dgdx")).at("document.xml"));
  const rapidxml::xml_node<>& root = *part.Root();
  EXPECT_STREQ(root.first_attribute("Version")->value(), "7.9");
  EXPECT_EQ(root.first_attribute("DocGuid")->value(), document.GetDocGuid());
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"DocConfig", "OrgFields", "PageNumber", "Stencils",
                                                        "PrintConfig", "WaterMark", "ActivePageIndex", "Pages"}));
  EXPECT_STREQ(root.first_node("Pages")->value(), "1");

  DGDocument empty;
  ASSERT_TRUE(empty.SaveToZEV(Path("empty.dgdx").wstring(), false));
  EXPECT_EQ(Names(Path("empty.dgdx")), (std::vector<std::string>{"document.xml", "theme.xml"}));
  ParsedXml emptyPart(EntryMap(Path("empty.dgdx")).at("document.xml"));
  EXPECT_EQ(ChildNames(*emptyPart.Root()),
            (std::vector<std::string>{"DocConfig", "PrintConfig", "WaterMark", "ActivePageIndex", "Pages"}));
  EXPECT_STREQ(emptyPart.Root()->first_node("Pages")->value(), "0");
}

// One picture on two pages is one media file with a reference on each
// page; attachments keep every file, whatever names clash.
TEST_F(PackageFiles, MediaAreSharedByPixelsAndNeverReplaceEachOther) {
  DGDocument document;
  FillDocument(document, Path("attached"));
  ASSERT_TRUE(document.SaveToZEV(Path("media.dgdx").wstring(), true));
  const auto entries = EntryMap(Path("media.dgdx"));
  std::vector<std::string> media;
  for (auto& [name, bytes] : entries)
    if (name.starts_with("media/")) media.push_back(name);
  EXPECT_EQ(media, (std::vector<std::string>{"media/image1 (2).png", "media/image10.bmp", "media/image2.bmp",
                                             "media/image6.png", "media/image8.emf", "media/image9.bmp",
                                             "media/notes (2).txt", "media/notes.txt"}));
  EXPECT_EQ(entries.at("media/image6.png"), PictureTest::PictureFile("image/png"));
  EXPECT_EQ(entries.at("media/image8.emf"), PictureTest::EmfFile());
  EXPECT_EQ(entries.at("media/notes.txt"), "first attachment");
  EXPECT_EQ(entries.at("media/notes (2).txt"), "second attachment");
  EXPECT_EQ(entries.at("media/image1 (2).png"), "not a picture");
  const std::string first = entries.at("rels/page1_rels.xml");
  const std::string second = entries.at("rels/page2_rels.xml");
  EXPECT_NE(first.find(R"(Id="rId1" Target="../media/notes.txt")"), std::string::npos) << first;
  EXPECT_NE(first.find(R"(Id="rId2" Target="../media/image2.bmp")"), std::string::npos) << first;
  EXPECT_NE(second.find(R"(Target="../media/image2.bmp")"), std::string::npos) << second;
  EXPECT_NE(second.find(R"(Target="../media/notes (2).txt")"), std::string::npos) << second;
  // The theme's fill picture is listed by the theme's own relationships.
  EXPECT_NE(entries.at("rels/theme_rels.xml").find(R"(Id="rId10" Target="../media/image10.bmp")"), std::string::npos);
  // The two images of one picture file: one media file, two references.
  EXPECT_NE(second.find(R"(Id="rId6" Target="../media/image6.png")"), std::string::npos) << second;
  EXPECT_NE(second.find(R"(Id="rId7" Target="../media/image6.png")"), std::string::npos) << second;
  EXPECT_NE(entries.at("pages/page2.xml").find(R"(<Emf Res="rId9"/>)"), std::string::npos);
  EXPECT_NE(entries.at("pages/page1.xml").find(R"(Res="rId2")"), std::string::npos);
  EXPECT_FALSE(DGDocument::m_bSaveZEV);
  EXPECT_TRUE(DGDocument::m_mapBitmaps.empty());
  EXPECT_TRUE(DGDocument::m_mapPictureFiles.empty());
}

class ReportingDocument : public DGDocument {
 public:
  void ReportMissingAttachment(const std::wstring& name) override { missing.push_back(name); }
  std::vector<std::wstring> missing;
};

TEST_F(PackageFiles, AnAttachedFileThatIsGoneKeepsOnlyItsName) {
  ReportingDocument document;
  DGLayer& layer = UserLayer(*document.AppendPage(L"One"));
  auto attachment = std::make_unique<DGAttachment>();
  attachment->Path = Path("gone.txt").wstring();
  attachment->Name = L"gone.txt";
  AddItem(layer, "Shape", 10, 10).SetAttachment(std::move(attachment));
  ASSERT_TRUE(document.SaveToZEV(Path("gone.dgdx").wstring(), true));
  EXPECT_EQ(document.missing, std::vector<std::wstring>{L"gone.txt"});
  const std::string page = EntryMap(Path("gone.dgdx")).at("pages/page1.xml");
  EXPECT_NE(page.find(R"(<Attachment Name="gone.txt"/>)"), std::string::npos) << page;
}

TEST_F(PackageFiles, ASaveStartedDuringAnotherIsRefusedAndLeavesItAlone) {
  DGDocument document;
  document.AppendPage(L"One");
  DGDocument::m_bSaveZEV = true;
  DGDocument::m_nResID = 7;
  EXPECT_FALSE(document.SaveToZEV(Path("nested.dgdx").wstring(), true));
  EXPECT_TRUE(DGDocument::m_bSaveZEV);
  EXPECT_EQ(DGDocument::m_nResID, 7);
  EXPECT_FALSE(fs::exists(Path("nested.dgdx")));
  DGDocument::m_bSaveZEV = false;
  EXPECT_TRUE(document.SaveToZEV(Path("nested.dgdx").wstring(), true));
}

TEST_F(PackageFiles, AFailedSaveReportsFailureAndChangesNothing) {
  DGDocument document;
  document.AppendPage(L"One");
  m_folder.Write("blocker", "a file, not a folder");
  EXPECT_FALSE(document.SaveToZEV(Path("blocker/inside.dgdx").wstring(), true));
  EXPECT_EQ(TestFolder::Read(Path("blocker")), "a file, not a folder");
  fs::create_directories(Path("folder.dgdx"));
  EXPECT_FALSE(document.SaveToZEV(Path("folder.dgdx").wstring(), true));
  EXPECT_TRUE(fs::is_directory(Path("folder.dgdx")));
  EXPECT_TRUE(NoWorkFolderLeft());
  EXPECT_FALSE(DGDocument::m_bSaveZEV);
}

TEST_F(PackageFiles, ASaveReplacesTheOldFileWholeAndLeavesNoScratch) {
  DGDocument document;
  document.AppendPage(L"One");
  const fs::path target = m_folder.Write("target.dgdx", "the old content");
  ASSERT_TRUE(document.SaveToZEV(target.wstring(), true));
  EXPECT_FALSE(Entries(target).empty());
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(m_folder.Path())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);
}

// The archive tools of the system accept what is written here.
TEST_F(PackageFiles, ArchiveToolsAcceptThePackage) {
  if (std::system("command -v unzip >/dev/null 2>&1 && command -v zipinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "unzip and zipinfo are not installed";
  DGDocument document;
  FillDocument(document, Path("attached"));
  const fs::path file = Path("tools.dgdx");
  ASSERT_TRUE(document.SaveToZEV(file.wstring(), false));
  const std::string quoted = "'" + file.string() + "'";
  EXPECT_EQ(std::system(("unzip -tq " + quoted + " >/dev/null").c_str()), 0);
  EXPECT_EQ(std::system(("zipinfo " + quoted + " >/dev/null").c_str()), 0);
}

}  // namespace
