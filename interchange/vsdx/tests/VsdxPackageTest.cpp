// Package paths: relationship parts and the parts their targets name.
#include <gtest/gtest.h>

#include "interchange/vsdx/VsdxPackage.h"

namespace {

// The folder of the part is the base, and a leading slash starts again at the package root. "."
// and empty segments drop out. "visio/pages/page1.xml" lies two folders deep, so a third ".."
// climbs out of the package and gives an empty string.
TEST(VsdxPackageTest, TargetsResolveAgainstTheFolderOfTheirPart) {
  const struct {
    const char* part;
    const char* target;
    const char* resolved;
  } cases[] = {
      {"visio/pages/pages.xml", "page1.xml", "visio/pages/page1.xml"},
      {"visio/pages/page1.xml", "../masters/master1.xml", "visio/masters/master1.xml"},
      {"visio/document.xml", "theme/theme1.xml", "visio/theme/theme1.xml"},
      {"visio/pages/page1.xml", "/visio/media/image1.png", "visio/media/image1.png"},
      {"visio/pages/page1.xml", "./a//b.xml", "visio/pages/a/b.xml"},
      {"visio/pages/page1.xml", "../../../outside.xml", ""},
      {"document.xml", "..\\x.xml", ""},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(VsdxPackage::Resolve(entry.part, entry.target), entry.resolved) << entry.target;
}

// The name keeps its own extension before ".rels", and a part at the root gets no leading slash.
TEST(VsdxPackageTest, ThePartsOfARelationshipPartStandInItsRelsFolder) {
  EXPECT_EQ(VsdxPackage::RelationshipPartOf("visio/pages/page1.xml"), "visio/pages/_rels/page1.xml.rels");
  EXPECT_EQ(VsdxPackage::RelationshipPartOf("root.xml"), "_rels/root.xml.rels");
}

}  // namespace
