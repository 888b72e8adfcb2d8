// The page's mind-map theme: applied to one topic or to every topic on the
// page's user layers, and changed with its page colour and a repaint.
#include <gtest/gtest.h>

#include "model/document/page/tests/PageTestSupport.h"
#include "model/render/mmThemes.h"
#include "model/testing/TestItem.h"

namespace {

using namespace page_test;

// GetMMTheme in the fake document knows this id alone, so kThemeID + 1 stands for a theme that
// cannot be found.
constexpr int kThemeID = 5;
constexpr int kCentralTopic = 15;
constexpr unsigned kTheme = 0xFF203040;

// A topic that counts the shape formats a theme gives it.
class Topic : public TestItem {
 public:
  // Both topics get the same shape type, so a difference in their counts comes from the layer they
  // sit on.
  Topic() { GetMiscSheet().SetShapeType(kCentralTopic); }
  void SetFormat(const ShapeFormat& format, unsigned code) override {
    // The call is counted and then passed on, so the topic still takes the format as a plain
    // TestItem would.
    ++formatted;
    TestItem::SetFormat(format, code);
  }
  int formatted = 0;
};

class ThemedDocument : public ModifiedDocument {
 public:
  ThemedDocument() {
    theme.FormatSchemes().push_back(ShapeFormat());
    theme.SetPageBackgndClr(DGColor(Gdiplus::Color(kTheme)));
  }
  mmTheme* GetMMTheme(int id) override { return id == kThemeID ? &theme : nullptr; }
  mmThemes library;
  // The initialiser calls into library, so library has to stay declared above this reference.
  mmTheme& theme = *library.AddMMTheme();
};

class PageThemeTest : public ::testing::Test {
 protected:
  PageThemeTest() : page(&document) {
    document.SetDGView(&view);
    background = new DGLayer;
    background->SetBackground(true);
    page.AppendChild(background, true);
    layer = new DGLayer;
    page.AppendChild(layer, true);
    background->AppendChild(&backgroundTopic, true);
    layer->AppendChild(&topic, true);
  }

  RecordingView view;
  // The page is built with this document's address, so the document is declared first and is
  // destroyed after the page.
  ThemedDocument document;
  DGPage page;
  DGLayer* background;
  DGLayer* layer;
  Topic& backgroundTopic = *new Topic;
  Topic& topic = *new Topic;
};

TEST_F(PageThemeTest, ANewThemeFormatsTheUserLayersTopicsAndColoursThePage) {
  // A variant other than -1 is set first, so the -1 expected below has to come from the theme
  // change.
  page.SetMMThemeClrID(3);
  page.SetMMTheme(kThemeID);
  EXPECT_EQ(page.GetMMThemeID(), kThemeID);
  EXPECT_EQ(page.GetMMThemeClrID(), -1) << "the colour variant is reset";
  EXPECT_EQ(document.theme.GetThemeClrID(), -1);
  EXPECT_EQ(topic.formatted, 1);
  EXPECT_EQ(backgroundTopic.formatted, 0);
  EXPECT_EQ(page.GetPageBackColor(), kTheme);
  // The list holds one entry, so the whole theme change asked the view for a single repaint, at
  // level 4.
  EXPECT_EQ(view.clientLevels, std::vector<unsigned>{4});

  page.SetMMTheme(kThemeID);
  EXPECT_EQ(topic.formatted, 1) << "the current theme is not applied again";
  EXPECT_EQ(view.clientLevels.size(), 1u);
}

TEST_F(PageThemeTest, AThemeReachesOneTopicOrNoneWithoutATheme) {
  page.SetMMTheme(kThemeID);
  // The background topic was skipped by SetMMTheme, yet a direct call formats it: the layer filter
  // belongs to the page-wide change.
  page.ApplyMMTheme(&backgroundTopic);
  EXPECT_EQ(backgroundTopic.formatted, 1);

  const unsigned colour = page.GetPageBackColor();
  page.SetMMTheme(kThemeID + 1);  // the library has no such theme
  page.ApplyMMTheme(&topic);
  // The count of 1 dates from the first SetMMTheme; neither the unknown id nor the direct call
  // added to it.
  EXPECT_EQ(topic.formatted, 1);
  EXPECT_EQ(page.GetPageBackColor(), colour);
}

}  // namespace
