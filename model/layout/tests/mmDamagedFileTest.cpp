// Damaged copies of a saved map, as broken disks and other programs bring
// them: sub lists naming missing or looping IDs, super IDs out of the page,
// absurd layout codes, kinds and spacings, and random damage to the bytes.
// Each copy is opened by the document's own loader; one it refuses is a
// clean result. The map of every copy it reads is laid out, collapsed,
// drilled, hit by the docking test and numbered, with every step undone and
// redone: without a crash, a hang or a sanitizer report, the docking test
// naming a topic of the page or none, and every topic's pin a finite
// number.
#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/layout/DGLayout.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/testing/DamagedBytes.h"
#include "model/testing/EditedPage.h"
#include "platform/testing/RepeatCount.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

const char* const kAbsurd[] = {"-1", "0", "2147483647", "-2147483648", "99999999999", "1e30", "nan", "x", ""};

// The values of one element of the saved text, each with where it stands.
std::vector<std::pair<size_t, size_t>> ValuesOf(const std::string& text, const std::string& element) {
  const std::regex value("<" + element + ">([^<]*)</" + element + ">");
  std::vector<std::pair<size_t, size_t>> spots;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it)
    spots.emplace_back(static_cast<size_t>(it->position(1)), static_cast<size_t>(it->length(1)));
  return spots;
}

// The text with every value of the element replaced by what `value` makes
// of it; replaced from the end, so that earlier values stay where they are.
template <typename MakeValue>
std::string Replaced(std::string text, const std::string& element, MakeValue value) {
  std::vector<std::pair<size_t, size_t>> spots = ValuesOf(text, element);
  std::reverse(spots.begin(), spots.end());
  for (const auto& [at, length] : spots) text.replace(at, length, value(text.substr(at, length)));
  return text;
}

class mmDamagedFileTest : public edited_page::EditedPage {
 protected:
  DGRect& Topic(int kind, RectF box, int layout) {
    DGRect& topic = Box(box.X, box.Y, box.Width, box.Height);
    topic.GetMiscSheet().SetShapeType(kind);
    topic.GetMiscSheet().Layout = layout;
    return topic;
  }

  // A central topic laid out to both sides with three main topics, two
  // sub-topics below the first and one collapsed below the third; the
  // saved text of its document.
  std::string SavedMap() {
    DGRect& root = Topic(kCentral, RectF(300, 200, 90, 40), mmLytBalanced);
    std::vector<DGItem*> mains;
    for (const float y : {50.f, 200.f, 350.f}) {
      mains.push_back(&Topic(kMain, RectF(500, y, 70, 25), 0));
      JoinTopics(*page->GetActiveLayer(), root, *mains.back());
    }
    for (const float y : {20.f, 80.f})
      JoinTopics(*page->GetActiveLayer(), *mains[0], Topic(kSub, RectF(650, y, 50, 20), mmLytTreeRight));
    JoinTopics(*page->GetActiveLayer(), *mains[2], Topic(kSub, RectF(650, 380, 50, 20), 0));
    mmManager::ReLayoutMindMap(&root, false);
    DGLayout::Toggle(mains[2]);
    for (DGItem* item : Items()) m_ids.push_back(static_cast<int>(item->GetID()));
    const auto file = m_folder.Path() / "map.dgx";
    EXPECT_TRUE(document.SaveTo(file.wstring(), true));
    return TestFolder::Read(file);
  }

  // A list of IDs of the page, itself and none, in a random order.
  std::string RandomIdList(std::mt19937& random) const {
    std::string list;
    for (int n = static_cast<int>(random() % 6); n > 0; --n)
      list += std::to_string(random() % 5 ? m_ids[random() % m_ids.size()] : 99999) + ";";
    return list;
  }

  std::vector<int> m_ids;
  TestFolder m_folder;
};

// Every operation of the map commands on the page's topics, each step
// undone and redone; returns how many topics the page has.
size_t Exercise(DGDocument& document, DGPage& page) {
  std::vector<DGItem*> topics;
  ForEachChildItem(*page.GetActiveLayer(), [&](DGItem& item) {
    if (ShapeKinds::IsMindMapTopic(item)) topics.push_back(&item);
  });
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, &page);
  for (DGItem* top : tops) {
    mmManager::ReLayoutMindMap(top, true);
    mmManager::mmUpdateBullet(top, -1);
  }
  for (DGItem* topic : topics) {
    if (topic->CanToggle()) topic->IsToggler() ? DGLayout::StopToggle(topic) : DGLayout::Toggle(topic);
    if (topic->CanDrill()) topic->IsDriller() ? DGLayout::StopDrill(topic) : DGLayout::Drill(topic);
  }
  for (float x = -100; x <= 1000; x += 50)
    for (float y = -100; y <= 700; y += 50) {
      RectF marker(0, 0, 20, 10);
      int sibling = -5;
      int layout = 0;
      const DGItem* parent = mmManager::mmCalcDisplayPos(&page, PointF(x, y), marker, sibling, layout);
      EXPECT_TRUE(!parent || std::count(topics.begin(), topics.end(), parent) == 1) << x << ", " << y;
    }
  ActionManager& manager = document.GetActionManager();
  const int steps = manager.GetUndoDepth();
  manager.Undo(steps);
  manager.Redo(steps);
  for (DGItem* topic : topics) {
    const PointF pin = topic->GetDGParentPin().ResultPointF();
    EXPECT_TRUE(std::isfinite(pin.X) && std::isfinite(pin.Y)) << "topic " << topic->GetID();
  }
  return topics.size();
}

// Opens the text in a fresh document shown in a view and exercises every
// page of it; returns how many topics its pages have, none when the loader
// refuses the text.
size_t OpenAndExercise(const std::string& text) {
  ModifiedDocument document;
  unsigned flags = 0;
  if (document.LoadXmlBuffer(text, flags) != DocumentLoadResult::kLoaded) return 0;
  edited_page::ToolView view(document);
  size_t topics = 0;
  for (int i = 0; i < document.GetPagesCount(); ++i) {
    DGPage* page = document.GetPageByIndex(i);
    view.tools.NotifyPageChanged(page);
    topics += Exercise(document, *page);
  }
  DGOpeAssist::ClearUndoAction();
  DGOpeAssist::ClearOpeData(false);
  return topics;
}

TEST_F(mmDamagedFileTest, NamedDamagesOpenAndEditCleanly) {
  const std::string saved = SavedMap();
  ASSERT_EQ(ValuesOf(saved, "SubLevel").size(), 3U);
  ASSERT_FALSE(ValuesOf(saved, "mmMajor").empty());
  ASSERT_EQ(OpenAndExercise(saved), 7U);
  std::string everyId;
  for (const int id : m_ids) everyId += std::to_string(id) + ";";
  const std::string self = std::to_string(m_ids.front());
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"sub lists naming missing IDs", Replaced(saved, "SubLevel", [](auto v) { return v + "99999;-4;0;;x;"; })},
      {"sub lists naming every ID", Replaced(saved, "SubLevel", [&](auto) { return everyId; })},
      {"sub lists naming themselves twice", Replaced(saved, "SubLevel", [&](auto v) { return v + v; })},
      {"super IDs out of the page", Replaced(saved, "SuperLevel", [](auto) { return "99999"; })},
      {"super IDs naming the root", Replaced(saved, "SuperLevel", [&](auto) { return self; })},
      {"negative super IDs", Replaced(saved, "SuperLevel", [](auto) { return "-2147483648"; })},
      {"absurd layout codes", Replaced(saved, "Layout", [](auto) { return "2147483647"; })},
      {"negative layout codes", Replaced(saved, "Layout", [](auto) { return "-7"; })},
      {"absurd connector styles", Replaced(saved, "FlexoStyle", [](auto) { return "99"; })},
      {"every topic central", Replaced(saved, "ObjectType", [](auto) { return "15"; })},
      {"every topic a sub-topic", Replaced(saved, "ObjectType", [](auto) { return "17"; })},
      {"unknown kinds", Replaced(saved, "ObjectType", [](auto) { return "-3"; })},
      {"togglers and drillers out of the page", Replaced(saved, "TogglerID", [](auto) { return "99999"; })},
      {"spacings beyond every bound", Replaced(Replaced(saved, "mmMajor", [](auto) { return "2147483647"; }), "mmMinor",
                                               [](auto) { return "-2147483648"; })},
      {"spacings that are no number",
       Replaced(Replaced(saved, "mmMajor", [](auto) { return "nan"; }), "mmMinor", [](auto) { return "1e30"; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.text, saved);
    OpenAndExercise(c.text);
  }
}

TEST_F(mmDamagedFileTest, RandomDamagesOpenAndEditCleanly) {
  const std::string saved = SavedMap();
  const char* const elements[] = {"SubLevel",  "SuperLevel", "Layout",  "FlexoStyle", "ObjectType",
                                  "TogglerID", "DrillerID",  "mmMajor", "mmMinor"};
  std::mt19937 random(128);
  const int rounds = RepeatCount("QUILLO_FUZZ_ROUNDS", 40);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    std::string damaged = saved;
    if (round % 2) {
      damaged = Damaged(saved, random);
    } else {
      for (int k = 0; k < 4; ++k) {
        const std::string element = elements[random() % std::size(elements)];
        const std::vector<std::pair<size_t, size_t>> spots = ValuesOf(damaged, element);
        if (spots.empty()) continue;
        const auto [at, length] = spots[random() % spots.size()];
        damaged.replace(at, length,
                        element == "SubLevel" ? RandomIdList(random) : kAbsurd[random() % std::size(kAbsurd)]);
      }
    }
    OpenAndExercise(damaged);
  }
}

}  // namespace
