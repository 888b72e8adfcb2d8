/*
 * Builds small packages as zip files in a temporary folder and compares what CheckPackage says
 * with what is expected. The cases start from one sound set of parts, which must give no problems
 * at all; each then damages a fresh copy in one way and looks for the exact sentence that fault
 * produces. The wording of the checker's messages is thus part of what is tested.
 */
#include "interchange/testing/PackageCheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archive/tests/ZipTestSupport.h"
#include "platform/testing/TestFolder.h"

namespace {

// A small sound presentation: the package relationships, one slide with a
// picture and a web link, relative targets that climb a folder.
std::vector<RawEntry> SoundParts() {
  // Several entries are there to catch false alarms: the Default is written "PNG" while the file
  // ends in ".png", the link is external and has no part, and the picture's content would not
  // parse as XML.
  return {
      {"[Content_Types].xml",
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"PNG\" ContentType=\"image/png\"/>"
       "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"p\"/>"
       "<Override PartName=\"/ppt/slides/slide1.xml\" ContentType=\"s\"/></Types>"},
      {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Target=\"ppt/presentation.xml\"/></Relationships>"},
      {"ppt/presentation.xml", "<presentation/>"},
      {"ppt/_rels/presentation.xml.rels",
       "<Relationships><Relationship Id=\"rId1\" Target=\"slides/slide1.xml\"/></Relationships>"},
      {"ppt/slides/slide1.xml", "<sld/>"},
      {"ppt/slides/_rels/slide1.xml.rels",
       "<Relationships><Relationship Id=\"rId1\" Target=\"../media/image1.png\"/>"
       "<Relationship Id=\"rId2\" Target=\"https://example.org/\" TargetMode=\"External\"/></Relationships>"},
      {"ppt/media/image1.png", "not checked as XML"},
  };
}

std::vector<std::string> Check(const std::vector<RawEntry>& entries) {
  RawArchive archive;
  archive.entries = entries;
  // The folder is a local of this function so that it outlives the call that reads the file.
  TestFolder folder;
  return CheckPackage(folder.Write("out.pptx", BuildZip(archive)));
}

// A name not found is appended, which is how the cases add stray parts. The reference points into
// the vector and holds only until the next entry is added or erased, so callers use it at once.
RawEntry& Part(std::vector<RawEntry>& entries, const std::string& name) {
  for (RawEntry& entry : entries)
    if (entry.name == name) return entry;
  RawEntry added;
  added.name = name;
  return entries.emplace_back(added);
}

TEST(PackageCheck, ASoundPackageHasNoProblems) { EXPECT_EQ(Check(SoundParts()), std::vector<std::string>{}); }

TEST(PackageCheck, EachFaultAReaderCallsDamageIsFound) {
  struct Case {
    const char* fault;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*damage)(std::vector<RawEntry>&);
    std::string problem;
  };
  const Case cases[] = {
      {"a slide the relationships name is missing",
       [](std::vector<RawEntry>& parts) {
         std::erase_if(parts, [](auto& e) { return e.name == "ppt/slides/slide1.xml"; });
       },
       "ppt/_rels/presentation.xml.rels rId1 names the missing part /ppt/slides/slide1.xml"},
      {"a part of an extension no Default declares",
       [](std::vector<RawEntry>& parts) { Part(parts, "ppt/media/image2.unknow").content = "?"; },
       "the part /ppt/media/image2.unknow has no content type"},
      {"an Override without its part",
       [](std::vector<RawEntry>& parts) {
         std::erase_if(parts, [](auto& e) { return e.name == "ppt/presentation.xml"; });
       },
       "an Override names the missing part /ppt/presentation.xml"},
      {"relationships of a part that is not there",
       [](std::vector<RawEntry>& parts) {
         Part(parts, "ppt/slides/_rels/slide2.xml.rels").content = "<Relationships/>";
       },
       "ppt/slides/_rels/slide2.xml.rels belongs to the missing part /ppt/slides/slide2.xml"},
      {"a repeated relationship id",
       [](std::vector<RawEntry>& parts) {
         // Both relationships name a slide that exists, leaving the repeated id as the only fault.
         Part(parts, "ppt/_rels/presentation.xml.rels").content =
             "<Relationships><Relationship Id=\"rId1\" Target=\"slides/slide1.xml\"/>"
             "<Relationship Id=\"rId1\" Target=\"slides/slide1.xml\"/></Relationships>";
       },
       "ppt/_rels/presentation.xml.rels repeats the id rId1"},
      {"a part that is not well formed",
       [](std::vector<RawEntry>& parts) { Part(parts, "ppt/slides/slide1.xml").content = "<sld><a></sld>"; },
       "the part /ppt/slides/slide1.xml is not well formed"},
  };
  for (const Case& c : cases) {
    std::vector<RawEntry> parts = SoundParts();
    c.damage(parts);
    const std::vector<std::string> problems = Check(parts);
    // One damage can give several sentences, so the expected one is searched for. Removing
    // slide1.xml, for instance, is reported by the Override, by the presentation's relationships
    // and by the slide's own relationship part.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << c.fault << ": " << ::testing::PrintToString(problems);
  }
}

TEST(PackageCheck, AFileThatIsNoArchiveIsOneProblem) {
  TestFolder folder;
  const std::vector<std::string> problems = CheckPackage(folder.Write("out.pptx", "not a zip"));
  // CheckPackage returns as soon as the archive fails to open, so no later check adds to the list.
  // The size is asserted because the next line reads the first element.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("cannot open"), std::string::npos);
}

}  // namespace
