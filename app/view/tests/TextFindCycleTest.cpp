// The find dialog's walk: matches in the model's order, cycling with the
// same string, starting again with another, refusing what cannot be
// searched.
#include "app/view/TextFindCycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"

namespace {

using Result = TextFindCycle::Result;

// Presses the find step repeatedly on a document of two pages and compares the matches it stops
// at. Box puts a text on a page and returns its shape's ID, and Presses turns each found match
// into a pair of page and shape IDs. The cycle keeps its string and position between calls, so the
// order of the calls within a test matters.
class TextFindCycleTest : public ::testing::Test {
 protected:
  TextFindCycleTest() {
    first = document.AppendPage(L"First");
    second = document.AppendPage(L"Second");
  }
  // A box on the page with the text; its ID.
  int Box(DGPage* page, const std::wstring& text) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({10, 10}, {110, 50});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(text);
    return static_cast<int>(box->GetID());
  }
  static int Id(const DGPage* page) { return static_cast<int>(page->GetID()); }
  // The (page, shape) of each press with the string.
  std::vector<std::pair<int, int>> Presses(const std::wstring& text, int count) {
    std::vector<std::pair<int, int>> shown;
    for (int i = 0; i < count; ++i) {
      // Stops at the first press that finds nothing, so a failed search shows up as a list shorter
      // than the count.
      if (cycle.Next(&document, text) != Result::kFound) break;
      shown.emplace_back(cycle.Current().m_nPageID, cycle.Current().m_nItemID);
    }
    return shown;
  }

  // Declared before the view, which is built on it, and so destroyed after it.
  DGDocument document;
  // The document's active page follows a view with a tool set.
  edited_page::ToolView view{document};
  DGPage* first = nullptr;
  DGPage* second = nullptr;
  TextFindCycle cycle;
};

TEST_F(TextFindCycleTest, TheSameStringCyclesFromTheActivePageOnwards) {
  const int a = Box(first, L"red apple");
  Box(first, L"green pear");
  const int b = Box(second, L"red cherry");
  const int c = Box(second, L"dark red plum");
  // Set after the boxes are made, so the search starts on the second page although the first has a
  // match too.
  document.SetActivePage(second);
  // Three matches and five presses: the two on the active page, then the first page's, then round
  // again to the active page's two.
  const std::vector<std::pair<int, int>> expected = {
      {Id(second), b}, {Id(second), c}, {Id(first), a}, {Id(second), b}, {Id(second), c}};
  EXPECT_EQ(Presses(L"red", 5), expected);
}

TEST_F(TextFindCycleTest, AnotherStringStartsAgainAtItsFirstMatch) {
  const int a = Box(first, L"red apple");
  const int b = Box(first, L"red cherry");
  EXPECT_EQ(Presses(L"red", 2), (std::vector<std::pair<int, int>>{{Id(first), a}, {Id(first), b}}));
  EXPECT_EQ(Presses(L"cherry", 1), (std::vector<std::pair<int, int>>{{Id(first), b}}));
  // Going back to the earlier string gives its first match, not the one where that string's walk
  // had stopped.
  EXPECT_EQ(Presses(L"red", 1), (std::vector<std::pair<int, int>>{{Id(first), a}}));
}

TEST_F(TextFindCycleTest, AShapeWhoseSeveralTextsMatchCountsOnce) {
  auto* box = new DGRect;
  first->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({10, 10}, {110, 50});
  box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"red");
  // The sheet takes ownership of the new text and returns it to be filled, giving the box two
  // texts that both match.
  box->GetTextSheet().AppendText(std::make_unique<DGText>(box))->CreateTextFromPlainText(L"red again");
  ASSERT_EQ(box->GetTextSheet().GetCount(), 2);
  const std::pair<int, int> only{Id(first), static_cast<int>(box->GetID())};
  // The only match follows itself; a match counted per text would give the same pairs here, so
  // what is checked is that the walk stays on this shape.
  EXPECT_EQ(Presses(L"red", 3), (std::vector<std::pair<int, int>>{only, only, only}));
}

TEST_F(TextFindCycleTest, NothingToSearchAndNoMatchAreTold) {
  Box(first, L"red apple");
  // A missing document or an empty string is told apart from a search that ran and found nothing,
  // which gives kNoMatch.
  EXPECT_EQ(cycle.Next(nullptr, L"red"), Result::kNothing);
  EXPECT_EQ(cycle.Next(&document, L""), Result::kNothing);
  EXPECT_EQ(cycle.Next(&document, L"blue"), Result::kNoMatch);
  EXPECT_EQ(cycle.Next(&document, L"blue"), Result::kNoMatch) << "no match to step to";
  // The match is added after the string has failed twice, so the same string must lead to a new
  // search and not to the remembered empty result.
  const int b = Box(second, L"blue sky");
  ASSERT_EQ(cycle.Next(&document, L"blue"), Result::kFound) << "a string that found nothing is searched again";
  EXPECT_EQ(cycle.Current().m_nItemID, b);
}

}  // namespace
