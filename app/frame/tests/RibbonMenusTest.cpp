// The menus the ribbon's buttons open come from the language library: the
// shipped one holds every menu the category tables name, each with
// commands, and a library that lacks one is found out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CLanguageLibrary.h"
#include "platform/testing/TestFolder.h"

namespace {

// Checks the menu places that RibbonMenuPlaces lists against a language library. Each test first
// calls Use, which loads a strings file into the fixture's library and makes it the resource
// source for the menu lookups that follow. One test takes the shipped English library and expects
// nothing missing; the other writes a tiny library and expects every place to be reported.
class RibbonMenusTest : public ::testing::Test {
 protected:
  // Runs before the library member is destroyed, so the static source is not left pointing at it.
  ~RibbonMenusTest() override { CLanguageLibrary::SetResourceSource(nullptr); }
  void Use(const std::filesystem::path& file) {
    // A failed assertion returns from Use alone: the source stays unset and the test body goes on.
    ASSERT_TRUE(library.Load(file));
    CLanguageLibrary::SetResourceSource(&library);
  }
  CLanguageLibrary library;
};

// Searches nested popups to any depth; a popup without entries gives false.
bool HasCommand(const MenuResource& popup) {
  return std::any_of(popup.entries.begin(), popup.entries.end(), [](const MenuResource& entry) {
    return entry.kind == MenuResource::Kind::kCommand ||
           (entry.kind == MenuResource::Kind::kPopup && HasCommand(entry));
  });
}

TEST_F(RibbonMenusTest, TheShippedLibraryHoldsEveryMenuTheRibbonNamesWithCommands) {
  Use(CLanguageLibrary::PathOf(L"en"));
  const std::vector<RibbonMenuPlace> places = RibbonMenuPlaces();
  // Listed by hand because the loop below walks only the places, and would not notice a menu
  // dropped from the tables.
  for (const unsigned named : {554u, 598u,  304u, 4515u, 489u, 490u, 457u,  426u,  437u,  486u, 487u, 488u, 470u,
                               134u, 1283u, 689u, 817u,  433u, 434u, 8496u, 8497u, 4610u, 440u, 135u, 396u, 148u})
    EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                            [named](const RibbonMenuPlace& place) { return place.resource == named; }))
        << named << " is opened by some element";
  EXPECT_TRUE(MissingRibbonMenus().empty());
  for (const RibbonMenuPlace& place : places) {
    const MenuResource* popup = LoadResMenuPopup(place.resource, place.popup);
    ASSERT_NE(popup, nullptr) << place.resource;
    EXPECT_TRUE(HasCommand(*popup)) << place.resource << " of " << place.commandId;
  }
  const MenuResource* task = LoadResMenuPopup(803, 0);
  ASSERT_NE(task, nullptr);
  // Only the popup's top level is searched, so a command inside a sub-menu would not count.
  for (const int id : {34041, 34044, 34045, 34036})
    EXPECT_TRUE(std::any_of(task->entries.begin(), task->entries.end(),
                            [id](const MenuResource& entry) { return entry.id == id; }))
        << "the Gantt task menu offers " << id;
}

// A menu, a sub-menu that is not there and an empty one are all missing.
TEST_F(RibbonMenusTest, AMenuTheLibraryLacksOrHoldsEmptyIsMissing) {
  TestFolder folder;
  Use(folder.Write("strings.xml",
                   "<StringTable><Menu Id=\"489\"><Popup Text=\"Front\"/></Menu>"
                   "<Menu Id=\"440\"><Popup Text=\"One\"><Item Id=\"30322\" Text=\"Open\"/></Popup>"
                   "</Menu></StringTable>"));
  const std::vector<RibbonMenuPlace> missing = MissingRibbonMenus();
  const auto lacks = [&missing](unsigned resource, int command) {
    return std::any_of(missing.begin(), missing.end(), [&](const RibbonMenuPlace& place) {
      return place.resource == resource && place.commandId == command;
    });
  };
  EXPECT_TRUE(lacks(554, 30111)) << "not in the library";
  EXPECT_TRUE(lacks(489, 30052)) << "empty";
  EXPECT_TRUE(lacks(440, 30322)) << "its second sub-menu is not there";
  EXPECT_TRUE(lacks(470, 469)) << "a launcher's menu";
  // Equal counts show that popup One of menu 440, which does hold a command, satisfies no place
  // either.
  EXPECT_EQ(missing.size(), RibbonMenuPlaces().size()) << "none of them is there";
}

}  // namespace
