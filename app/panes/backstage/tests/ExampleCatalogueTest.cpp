/*
 * Exercises the reading, saving and path rules of the example catalogue, an XML text paired with a
 * file of picture records for each category and template. The first group of tests works on
 * strings and path values alone, while the ExampleFilesTest group puts a catalogue in a temporary
 * folder and goes through Save and Load. The two groups share the sample text kExamples, whose
 * three samples of the template Basic are what the expected counts refer to. Throughout, a result
 * without a value means that the reading failed, and an empty list means that there was nothing to
 * offer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "app/panes/backstage/ExampleCatalogue.h"
#include "platform/core/Files.h"
#include "platform/testing/TestFolder.h"

namespace {

// The second Gallery repeats the category and template names of the first, so a reader that merged
// equal names or took the last one would return the sample "ignored". The template Other stands
// before Basic so that a match needs a step past a sibling. Changing the number of samples under
// Basic changes the counts expected in several tests below.
constexpr char kExamples[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Examples>
  <Gallery name="Flow">
    <Template name="Other"><Sample name="o" path="o.dgdx" image="1"/></Template>
    <Template name="Basic">
      <Sample name="one" nameloc="Eins" path="samples/one.dgdx" image="1"/>
      <Sample name="two" path="samples/two.dgx"/>
      <Sample name="three" path="/abs/three.dgdx" image="2"/>
    </Template>
  </Gallery>
  <Gallery name="Flow"><Template name="Basic"><Sample name="ignored" path="x" image="1"/></Template></Gallery>
</Examples>)";

// Picture bytes come from the program's own writer, so the tests keep working with whatever record
// form WritePictures produces; just the damaged cases add or cut raw bytes.
std::string Records(const std::vector<std::string>& pictures) { return ExampleCatalogue::WritePictures(pictures); }

// The template is asked for as "basic" though the file says "Basic": template names match in any
// letter case, unlike category names. The first sample also shows that nameloc is preferred to
// name.
TEST(ExampleCatalogueTest, ReadsTheFirstMatchingTemplateWithItsPictures) {
  const auto examples = ExampleCatalogue::Read(kExamples, Records({"PNG1", "PNG2"}), L"Flow", L"basic");
  ASSERT_TRUE(examples);
  ASSERT_EQ(examples->size(), 3u);
  EXPECT_EQ((*examples)[0].name, L"Eins");
  EXPECT_EQ((*examples)[0].picture, "PNG1");
  EXPECT_EQ((*examples)[1].name, L"two");
  EXPECT_EQ((*examples)[1].picture, "") << "no image attribute: no record";
  // The sample without an image has not used up a record, so the third sample still gets the
  // second picture.
  EXPECT_EQ((*examples)[2].picture, "PNG2");
  // Read hands the path on as written and does not look for the document; Load is where samples
  // without a document drop out.
  EXPECT_EQ((*examples)[2].path, L"/abs/three.dgdx");
}

TEST(ExampleCatalogueTest, StructureRulesOfTheReader) {
  struct Case {
    const char* name;
    std::string catalogue;
    const wchar_t* category;
    const wchar_t* templ;
    int examples;  // -1: the reading fails
  };
  // Reading stops at the wanted template or category, so an unknown element fails the reading when
  // it comes before the match and goes unseen when it comes after. The truncated case ends at 200
  // characters, inside the first Sample of Basic, so the match has begun but cannot be completed.
  const Case cases[] = {
      {"missing category", kExamples, L"Plans", L"Basic", 0},
      {"missing template", kExamples, L"Flow", L"None", 0},
      {"category in other case", kExamples, L"flow", L"Basic", 0},
      {"another root", "<Samples><Gallery name='Flow'/></Samples>", L"Flow", L"Basic", -1},
      {"unknown element before", "<Examples><Other/><Gallery name='Flow'/></Examples>", L"Flow", L"Basic", -1},
      {"unknown element after the match", "<Examples><Gallery name='Flow'/><Other/></Examples>", L"Flow", L"Basic", 0},
      {"unknown template level", "<Examples><Gallery name='Flow'><X/><Template name='Basic'/></Gallery></Examples>",
       L"Flow", L"Basic", -1},
      {"truncated", std::string(kExamples).substr(0, 200), L"Flow", L"Basic", -1},
      {"empty", "", L"Flow", L"Basic", -1},
      {"deep", std::string("<Examples>") + std::string(60000, '<'), L"Flow", L"Basic", -1},
  };
  for (const Case& c : cases) {
    const auto examples = ExampleCatalogue::Read(c.catalogue, "", c.category, c.templ);
    // A negative count asks for a result without a value, which differs from the empty list that a
    // missing category or template gives.
    if (c.examples < 0) {
      EXPECT_FALSE(examples) << c.name;
    } else {
      // The assertion has to come before the dereference below, since an empty optional must not
      // be dereferenced.
      ASSERT_TRUE(examples) << c.name;
      EXPECT_EQ(examples->size(), static_cast<size_t>(c.examples)) << c.name;
    }
  }
}

// Records before the damage are kept and reading ends at the first bad one, so a damaged file
// costs the later pictures but not the earlier ones.
TEST(ExampleCatalogueTest, DamagedThumbnailRecordsEndThePictures) {
  std::string huge = Records({"PNG1"});
  // A four-byte count of 0x7fffffff, low byte first, with no bytes behind it. A reader that
  // reserved memory by this count before checking it would ask for about 2 GB.
  huge += std::string("\xff\xff\xff\x7f", 4);
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> pictures;
  };
  // The explicit length 2 keeps the zero byte of "\x02\x00", at which a plain literal would end.
  // In the case cut at 12, the two records take 4 + 1 + 4 + 4 = 13 bytes, so the last picture
  // lacks one byte and is dropped whole. The empty picture in the first case is a record of its
  // own and must keep its place.
  const Case cases[] = {
      {"whole", Records({"A", "", "BC"}), {"A", "", "BC"}},
      {"count cut short", Records({"A"}) + std::string("\x02\x00", 2), {"A"}},
      {"bytes cut short", Records({"A", "BCDE"}).substr(0, 12), {"A"}},
      {"claims more than the cap", huge, {"PNG1"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExampleCatalogue::ReadPictures(c.bytes, 10), c.pictures) << c.name;
  // The second argument limits the number of pictures: of three good records, two are returned.
  EXPECT_EQ(ExampleCatalogue::ReadPictures(Records({"A", "B", "C"}), 2).size(), 2u);
}

TEST(ExampleCatalogueTest, PathsInsideTheProgramFolderAreStoredRelativeOthersWhole) {
  const std::filesystem::path program = "/opt/quillo";
  struct Case {
    const char* file;
    const wchar_t* stored;
  };
  // The comparison goes by whole path parts after the dots are resolved: "/opt/quillo-extra"
  // begins with the same letters as the program folder but lies outside it.
  const Case cases[] = {
      {"/opt/quillo/samples/a.dgdx", L"samples/a.dgdx"},
      {"/opt/quillo/./samples/../b.dgx", L"b.dgx"},
      {"/home/user/drawings/c.dgdx", L"/home/user/drawings/c.dgdx"},  // never cut at the folder's length
      {"/opt/quillo-extra/d.dgdx", L"/opt/quillo-extra/d.dgdx"},      // a longer name is another folder
      {"/opt/e.dgdx", L"/opt/e.dgdx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExampleCatalogue::StoredPath(c.file, program), c.stored) << c.file;
    // Storing and resolving must lead back to the same document. Both sides are normalised because
    // the second case goes in with dots and comes back as "/opt/quillo/b.dgx".
    EXPECT_EQ(ExampleCatalogue::ResolvedPath(c.stored, program).lexically_normal(),
              std::filesystem::path(c.file).lexically_normal())
        << c.file;
  }
}

TEST(ExampleCatalogueTest, KeysThatCouldLeaveTheThumbnailFolderAreRefused) {
  const std::filesystem::path program = "/opt/quillo";
  EXPECT_EQ(ExampleCatalogue::ThumbnailFile(program, L"Flow", L"Basic"), program / "samples/thum/Flow-Basic.dgi");
  // Both keys become part of a file name, so separators of either kind, the dot names and the
  // empty key are refused, in the category position as well as in the template position.
  for (const wchar_t* key : {L"", L"..", L".", L"../x", L"a/b", L"a\\b"}) {
    EXPECT_FALSE(ExampleCatalogue::ThumbnailFile(program, key, L"Basic")) << key;
    EXPECT_FALSE(ExampleCatalogue::ThumbnailFile(program, L"Flow", key)) << key;
  }
}

// Sets up a temporary program folder with the sample catalogue and one document, samples/one.dgdx.
// The other samples have no document on disk, which decides what Load may return.
class ExampleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.Path() / "samples");
    Write(catalogue, kExamples);
    Write(folder.Path() / "samples/one.dgdx", "x");
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file can be read back at once.
  static void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
  // Must be declared before the catalogue path, whose initialiser calls folder.Path(); members are
  // initialised in the order of their declaration.
  TestFolder folder;
  std::filesystem::path catalogue = folder.Path() / "samples" / "samples - cn.xml";
};

TEST_F(ExampleFilesTest, SavedExamplesReadBackWithTheirPictures) {
  TestFolder elsewhere;
  // The document has to exist, because Load leaves out examples whose document is missing.
  const std::filesystem::path outside = elsewhere.Path() / "mine.dgdx";
  Write(outside, "x");
  const std::vector<ExampleEntry> saved = {
      {L"one", ExampleCatalogue::StoredPath(folder.Path() / "samples/one.dgdx", folder.Path()), "P1"},
      {L"mine", ExampleCatalogue::StoredPath(outside, folder.Path()), "P2"},
  };
  // Saving replaces the list of the template: the three samples of Basic give way to these two.
  ASSERT_TRUE(ExampleCatalogue::Save(catalogue, folder.Path(), L"Flow", L"Basic", saved));
  const auto read = ExampleCatalogue::Load(catalogue, folder.Path(), L"Flow", L"Basic");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].path, L"samples/one.dgdx");
  EXPECT_EQ((*read)[1].path, outside.wstring());
  EXPECT_EQ((*read)[1].picture, "P2");
  // The other template and category stay as they were.
  const auto other = ExampleCatalogue::Read(*Platform::ReadFileContent(catalogue), Records({"Q"}), L"Flow", L"Other");
  // The text is read with Read instead of Load, since o.dgdx is not on disk and Load would leave
  // the example out.
  ASSERT_TRUE(other);
  EXPECT_EQ(other->size(), 1u);
}

TEST_F(ExampleFilesTest, SavingNewTemplateAndNoExamples) {
  ASSERT_TRUE(ExampleCatalogue::Save(catalogue, folder.Path(), L"Plans", L"Floor", {}));
  const std::filesystem::path thumbnails = folder.Path() / "samples/thum/Plans-Floor.dgi";
  ASSERT_TRUE(std::filesystem::exists(thumbnails));
  // No examples means no records, so the thumbnail file is there but has a length of zero.
  EXPECT_EQ(std::filesystem::file_size(thumbnails), 0u);
  const auto read = ExampleCatalogue::Read(*Platform::ReadFileContent(catalogue), "", L"Plans", L"Floor");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->empty());
}

TEST_F(ExampleFilesTest, UnreadableOrForeignCataloguesAreNotWritten) {
  const std::string foreign = "<Examples><Other/></Examples>";
  Write(catalogue, foreign);
  EXPECT_FALSE(ExampleCatalogue::Save(catalogue, folder.Path(), L"Flow", L"Basic", {}));
  // A refused save must leave both files alone: the catalogue keeps its bytes, and no thumbnail
  // file appears that would have no entry to belong to.
  EXPECT_EQ(*Platform::ReadFileContent(catalogue), foreign);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "samples/thum/Flow-Basic.dgi"));
  EXPECT_FALSE(ExampleCatalogue::Save(folder.Path() / "missing.xml", folder.Path(), L"Flow", L"Basic", {}));
  EXPECT_FALSE(ExampleCatalogue::Save(catalogue, folder.Path(), L"..", L"Basic", {}));
}

TEST_F(ExampleFilesTest, ExamplesWithoutDocumentPictureOrThumbnailFileAreNotOffered) {
  const auto withoutThumbnails = ExampleCatalogue::Load(catalogue, folder.Path(), L"Flow", L"Basic");
  // A missing thumbnail file is not a failure: the result has a value, but without pictures no
  // example is left to offer.
  ASSERT_TRUE(withoutThumbnails);
  EXPECT_TRUE(withoutThumbnails->empty());
  std::filesystem::create_directories(folder.Path() / "samples/thum");
  Write(folder.Path() / "samples/thum/Flow-Basic.dgi", Records({"P1", "P2"}));
  const auto read = ExampleCatalogue::Load(catalogue, folder.Path(), L"Flow", L"Basic");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u) << "two has no picture, three no document";
  EXPECT_EQ((*read)[0].name, L"Eins");
}

}  // namespace

namespace {

// Every prefix and thousands of random byte changes of a good catalogue
// and thumbnail file read without a crash, a hang or a sanitizer report,
// and never list more examples than the text names.
TEST(ExampleCatalogueTest, TruncatedAndMutatedFilesFailCleanly) {
  const std::string catalogue = kExamples;
  const std::string thumbnails = ExampleCatalogue::WritePictures({"PNG1", "PNG2"});
  // Runs up to and including the full length, so the undamaged text is covered too.
  for (size_t length = 0; length <= catalogue.size(); ++length)
    (void)ExampleCatalogue::Read(catalogue.substr(0, length), thumbnails, L"Flow", L"Basic");
  // The catalogue is whole here, so the result can be dereferenced: damaged thumbnails take away
  // pictures, not the reading.
  for (size_t length = 0; length <= thumbnails.size(); ++length)
    EXPECT_LE(ExampleCatalogue::Read(catalogue, thumbnails.substr(0, length), L"Flow", L"Basic")->size(), 3u);
  // The fixed seed gives the same changes in each run, so a failure can be repeated.
  std::mt19937 random(69);
  for (int round = 0; round < 3000; ++round) {
    // Each round starts from good copies, so at most four bytes of either text differ and many
    // rounds get past the first checks of the reader.
    std::string text = catalogue;
    std::string records = thumbnails;
    for (int change = 0; change < 4; ++change) {
      text[random() % text.size()] = static_cast<char>(random() % 256);
      records[random() % records.size()] = static_cast<char>(random() % 256);
    }
    const auto examples = ExampleCatalogue::Read(text, records, L"Flow", L"Basic");
    // A changed text may still read, for instance when just a letter of a name was hit, so both
    // outcomes are accepted and the size alone is bounded.
    if (examples) {
      EXPECT_LE(examples->size(), 4u);
    }
  }
}

}  // namespace
