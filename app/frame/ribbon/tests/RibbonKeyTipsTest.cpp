// Which key tips a category offers, where the frame's table overrides the
// category's, what typed letters choose among the tips shown, and how a
// native menu's entry shows its tip.
#include "app/frame/ribbon/RibbonKeyTips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum RibbonElementKind;

// Letters before the ampersand go to the element itself, letters after it to its drop-down. Text
// without an ampersand belongs wholly to the element, and either side may be empty: "fp" gives
// "fp" and nothing, "&f" gives nothing and "f".
TEST(RibbonKeyTips, AmpersandSplitsTheElementsKeysFromItsDropDowns) {
  const struct {
    const char* text;
    RibbonKeys keys;
  } cases[] = {
      {"a&f", {"a", "f"}}, {"fp", {"fp", ""}}, {"&f", {"", "f"}}, {"", {"", ""}}, {"p&", {"p", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitKeyTipText(c.text), c.keys) << c.text;
}

// A native menu shows one letter of a key tip as the entry's mnemonic.
TEST(RibbonKeyTips, AMenuEntryMarksItsOneLetterTipInItsText) {
  // The tip's letter is looked for without regard to case, and a word's start is preferred. A
  // letter the text lacks is added in capitals in brackets, so "Print" with "w" becomes "Print
  // (&W)", and an empty text gets no leading space. Ampersands already in the text are doubled,
  // with or without a tip, because a menu would otherwise read them as mnemonic marks.
  const struct {
    const wchar_t* text;
    const char* keys;
    const wchar_t* shown;
  } cases[] = {
      {L"Open", "o", L"&Open"},
      {L"Save As", "A", L"Save &As"},  // a word's start before an earlier letter
      {L"Remove Watermark", "r", L"&Remove Watermark"},
      {L"Custom Watermark...", "w", L"Custom &Watermark..."},
      {L"Print", "w", L"Print (&W)"},
      {L"Rows & Columns", "c", L"Rows && &Columns"},
      {L"Rows & Columns", "", L"Rows && Columns"},
      {L"Pointer", "ts", L"Pointer"},  // two letters: no mnemonic
      {L"Line 1", "1", L"Line &1"},
      {L"", "x", L"(&X)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuTextWithKeyTip(c.text, c.keys), c.shown) << c.text << " " << c.keys;
}

TEST(RibbonKeyTips, AMenuEntryTakesTheFrameTablesKeysBeforeItsOwn) {
  // Command 30852 has a row in the frame's table, so "r" comes back whether the element has no
  // keys or its own "q". Command 30253 has no row: its own "m" stays, and without one the keys are
  // empty.
  EXPECT_EQ(ElementKeys(Button(30852, 2148, kNoImage, kNoImage)).keys, "r");
  EXPECT_EQ(ElementKeys(WithKeys(Button(30852, 2148, kNoImage, kNoImage), "q")).keys, "r");
  EXPECT_EQ(ElementKeys(WithKeys(Button(30253, 0, kNoImage, kNoImage), "m")).keys, "m");
  EXPECT_EQ(ElementKeys(Button(30253, 0, kNoImage, kNoImage)).keys, "");
}

TEST(RibbonKeyTips, LaterRowsOfTheFrameTableReplaceEarlierOnes) {
  const struct {
    int command;
    RibbonKeys keys;
  } cases[] = {
      {30081, {"g", ""}}, {30735, {"lc", ""}}, {30842, {"o", ""}}, {57604, {"a", "f"}}, {57607, {"p", "w"}},
      {466, {"tr", ""}},  {4184, {"fm", ""}},  {31220, {"p", ""}}, {57664, {"a", ""}},
  };
  const auto& table = FrameKeyTipTable();
  for (const auto& c : cases) {
    // The row is asserted before it is read, so a missing command ends the test with its number
    // instead of a failed lookup.
    ASSERT_TRUE(table.contains(c.command)) << c.command;
    EXPECT_EQ(table.at(c.command), c.keys) << c.command;
  }
  // The category tests below rely on this gap: the second panel's launcher is 33026, and it keeps
  // its own "l" only because the table has no row for it.
  EXPECT_FALSE(table.contains(33026)) << "the font panel's launcher has no row";
}

// A category of two panels: the second has a launcher the frame's table
// names and one it does not.
constexpr RibbonElement kFirstPanel[] = {
    Button(466, 0, 0, 0),                          // the table's "tr" wins over none
    WithKeys(Button(12345, 0, 0, 0), "q"),         // no row: its own keys stay
    WithKeys(Split(30833, 0, 0, 0, 0), "x", "y"),  // the table's "b" replaces both
    WithKeys(Split(12346, 0, 0, 0, 0), "k", "m"),  // a split button's two tips
    Separator(),                                   //
    Own(kLabel, 0, 4492),                          //
    Own(kColourButton, 30130, 0),                  // opens its palette
    DropDown(30080, 0, 0, 0, 457),                 // only opens its menu
    Button(12347, 0, 0, 0),                        // no keys: no tip
    WithKeys(Own(kEditBox, 4591, 0), "zz"),        // the table's "et"
};
// The gallery is given no keys here, so its tip "o" can come only from the table's row for 30842.
constexpr RibbonElement kSecondPanel[] = {Own(kGallery, 30842, 0)};
// Each panel gives its launcher's command, then the keys of its own tip and those of its launcher.
// The table's "tm" for 469 replaces the "t" given here, while 33026 keeps its "l".
constexpr RibbonPanelSpec kPanels[] = {
    {1, 0, kFirstPanel, 469, 470, "bt", "t"},
    {2, 0, kSecondPanel, 33026, 0, "zf", "l"},
};
// The category's own "H" is not among the tips expected below: CategoryKeyTips lists only what
// lies inside the category.
constexpr RibbonCategorySpec kCategory = {1, 0, 0, kPanels, {}, "H"};

TEST(RibbonKeyTips, ACategoryOffersItsPanelsElementsAndLaunchersWithTheFramesKeysFirst) {
  struct Expected {
    std::string keys;
    KeyTipAction action;
    int command;
    int panel;
  };
  // Order matters: a panel's own tip comes first, then its elements as declared, then its
  // launcher. The last number is the panel's index in kPanels, not the first number of its spec.
  // The separator, the label and the button without keys give nothing. Split button 30833 gives
  // one tip, since the table's row has no drop-down keys and replaces "y" as well as "x", while
  // 12346 has no row and gives two.
  const std::vector<Expected> expected = {
      {"bt", KeyTipAction::kExpandPanel, 0, 0},  {"tr", KeyTipAction::kRun, 466, 0},
      {"q", KeyTipAction::kRun, 12345, 0},       {"b", KeyTipAction::kRun, 30833, 0},
      {"k", KeyTipAction::kRun, 12346, 0},       {"m", KeyTipAction::kOpenMenu, 12346, 0},
      {"sf", KeyTipAction::kOpenMenu, 30130, 0}, {"ag", KeyTipAction::kOpenMenu, 30080, 0},
      {"et", KeyTipAction::kRun, 4591, 0},       {"tm", KeyTipAction::kLauncher, 469, 0},
      {"zf", KeyTipAction::kExpandPanel, 0, 1},  {"o", KeyTipAction::kOpenMenu, 30842, 1},
      {"l", KeyTipAction::kLauncher, 33026, 1},
  };
  const std::vector<RibbonKeyTip> tips = CategoryKeyTips(kCategory);
  // The loop below indexes both lists by the same number, so unequal lengths must stop the test
  // here.
  ASSERT_EQ(tips.size(), expected.size());
  for (size_t n = 0; n < tips.size(); ++n) {
    EXPECT_EQ(tips[n].keys, expected[n].keys) << n;
    EXPECT_EQ(tips[n].action, expected[n].action) << n;
    EXPECT_EQ(tips[n].commandId, expected[n].command) << n;
    EXPECT_EQ(tips[n].panel, expected[n].panel) << n;
  }
}

TEST(RibbonKeyTips, AShrunkPanelShowsItsOwnTipInPlaceOfItsElements) {
  const std::vector<RibbonKeyTip> tips = CategoryKeyTips(kCategory);
  // The set holds the indexes of the shrunk panels. An open panel shows its elements and launcher
  // without its own tip, a shrunk one the reverse.
  const auto keysShown = [&](const std::set<int>& shrunk) {
    std::vector<std::string> keys;
    for (const RibbonKeyTip& tip : ShownKeyTips(tips, shrunk)) keys.push_back(tip.keys);
    return keys;
  };
  EXPECT_EQ(keysShown({1}), (std::vector<std::string>{"tr", "q", "b", "k", "m", "sf", "ag", "et", "tm", "zf"}));
  EXPECT_EQ(keysShown({0, 1}), (std::vector<std::string>{"bt", "zf"}));
  // With nothing shrunk, only the two panels' own tips "bt" and "zf" drop out, leaving 11 of the
  // 13.
  EXPECT_EQ(keysShown({}).size(), tips.size() - 2);
}

TEST(RibbonKeyTips, AShrunkPanelWithoutATipOfItsOwnKeepsItsElementsTips) {
  // The constexpr category refers to this array, so the array must be static: the address of an
  // ordinary local is not a constant expression.
  static constexpr RibbonPanelSpec panels[] = {{2, 0, kSecondPanel, 33026, 0, "", "l"}};
  constexpr RibbonCategorySpec category = {1, 0, 0, panels, {}, "H"};
  const std::vector<RibbonKeyTip> tips = CategoryKeyTips(category);
  std::vector<std::string> keys;
  // Replacing the elements by a tip the panel lacks would leave no letters that reach them, so "o"
  // and "l" stay although panel 0 is shrunk.
  for (const RibbonKeyTip& tip : ShownKeyTips(tips, {0})) keys.push_back(tip.keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"o", "l"}));
}

TEST(RibbonKeyTips, AnExpandedPanelShowsItsOwnElementsAndLauncherOnly) {
  const std::vector<RibbonKeyTip> tips = CategoryKeyTips(kCategory);
  // The panel's own tip is left out, as it has done its work once the panel is expanded. An index
  // without a panel gives an empty list.
  const auto keysOf = [&](int panel) {
    std::vector<std::string> keys;
    for (const RibbonKeyTip& tip : ExpandedPanelKeyTips(tips, panel)) keys.push_back(tip.keys);
    return keys;
  };
  EXPECT_EQ(keysOf(0), (std::vector<std::string>{"tr", "q", "b", "k", "m", "sf", "ag", "et", "tm"}));
  EXPECT_EQ(keysOf(1), (std::vector<std::string>{"o", "l"})) << "the gallery's table keys, then the launcher";
  EXPECT_TRUE(keysOf(2).empty()) << "no such panel";
}

TEST(KeyTipChooser, LettersNarrowTheTipsUntilOneIsTyped) {
  using Outcome = KeyTipChooser::Outcome;
  // Results are indexes into this list. The empty tip at 4 never remains, not even before a letter
  // is accepted, and "FC" beside "f" tests both letter case and a tip that begins another.
  const std::vector<std::string> tips = {"ts", "tt", "tr", "b", "", "FC", "f"};
  const struct {
    const char* typed;
    Outcome last;
    size_t chosen;
    std::vector<size_t> remaining;
  } cases[] = {
      {"t", Outcome::kNarrowed, 0, {0, 1, 2}},
      {"tr", Outcome::kChosen, 2, {2}},
      {"TR", Outcome::kChosen, 2, {2}},
      {"b", Outcome::kChosen, 3, {3}},
      {"tx", Outcome::kIgnored, 0, {0, 1, 2}},  // x continues no tip: still after "t"
      {"q", Outcome::kIgnored, 0, {0, 1, 2, 3, 5, 6}},
      {"f", Outcome::kChosen, 6, {5, 6}},  // a tip typed whole is chosen though another continues it
      {"fC", Outcome::kChosen, 5, {5}},
  };
  for (const auto& c : cases) {
    KeyTipChooser chooser(tips);
    KeyTipChooser::Result result{Outcome::kIgnored};
    // Letters go in one at a time, and only the last one's outcome is kept. For "tx" the t narrows
    // the tips and the x is ignored, so the three tips after "t" remain.
    for (const char* letter = c.typed; *letter; ++letter) result = chooser.Type(*letter);
    EXPECT_EQ(result.outcome, c.last) << c.typed;
    // The chosen index means something only after a choice; the zeros in the other rows are
    // fillers.
    if (c.last == Outcome::kChosen) {
      EXPECT_EQ(result.chosen, c.chosen) << c.typed;
    }
    EXPECT_EQ(chooser.Remaining(), c.remaining) << c.typed;
  }
}

TEST(KeyTipChooser, BackForgetsTheLettersTypedThenGoesUp) {
  KeyTipChooser chooser({"ts", "tt", "b"});
  EXPECT_FALSE(chooser.Back()) << "nothing typed: the caller goes back a level";
  chooser.Type('t');
  EXPECT_EQ(chooser.Typed(), "t");
  EXPECT_TRUE(chooser.Back());
  EXPECT_EQ(chooser.Remaining(), (std::vector<size_t>{0, 1, 2}));
  // "tb" begins none of the tips, so choosing "b" here proves that the "t" was really forgotten.
  EXPECT_EQ(chooser.Type('b').outcome, KeyTipChooser::Outcome::kChosen);
}

TEST(KeyTipChooser, NoTipsIgnoreEveryLetter) {
  KeyTipChooser chooser;
  EXPECT_EQ(chooser.Type('a').outcome, KeyTipChooser::Outcome::kIgnored);
  EXPECT_TRUE(chooser.Remaining().empty());
}

}  // namespace
