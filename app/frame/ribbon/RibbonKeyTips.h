#pragma once
// Key tips: the letters Alt shows over the ribbon's tabs and elements, and
// which of them a category offers. A tip comes from the category's table
// (its tab, its panels, their launchers and elements) unless the frame's
// table gives the element's command keys of its own, which then win for
// every element of that command. Windows play no part here; the frame
// places the tips (RibbonKeyTipMode).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/ribbon/RibbonTables.h"

// The keys of an element: those that run it and those that open its
// drop-down (empty for none).
struct RibbonKeys {
  std::string keys;
  std::string menuKeys;
  bool operator==(const RibbonKeys&) const = default;
};

// The File tab, which opens the application menu.
inline constexpr std::string_view kApplicationButtonKeyTip = "f";

// A keys text "a&f" gives the element "a" and its drop-down "f"; a text
// without "&" is the element's alone.
RibbonKeys SplitKeyTipText(std::string_view text);

// The frame's own table applied in its order: each command's keys, a later
// row for the same command replacing the earlier one.
const std::map<int, RibbonKeys>& FrameKeyTipTable();

// The keys of an element or a menu entry: the frame's table's for its
// command, else its own.
RibbonKeys ElementKeys(const RibbonElement& element);

// The text of a native menu entry with its key tip as the entry's mnemonic,
// which the open menu underlines and answers when the letter is typed. A
// menu takes one letter only: a longer tip leaves the text as it is. The
// letter is marked at the start of a word, else where it first stands,
// else added in brackets; the text's own ampersands are doubled to show.
std::wstring MenuTextWithKeyTip(std::wstring_view text, std::string_view keys);

// What choosing a tip does.
enum class KeyTipAction {
  kRun,          // runs the element's command; a box takes the focus
  kOpenMenu,     // opens the element's drop-down
  kLauncher,     // the panel's launcher
  kExpandPanel,  // a panel shrunk to one button shows its elements
};

struct RibbonKeyTip {
  std::string keys;
  KeyTipAction action;
  // The element's or the launcher's command; 0 for a panel.
  int commandId;
  // The panel the tip belongs to, numbered from 0 in the category.
  int panel;
  RibbonElementKind kind = RibbonElementKind::kButton;
};

// Every tip of the category with keys, in table order: per panel the
// panel's own, its elements' and its launcher's.
std::vector<RibbonKeyTip> CategoryKeyTips(const RibbonCategorySpec& spec);

// The tips a tab shows: a shrunk panel shows its own tip in place of its
// elements' and its launcher's, any other panel the reverse. A shrunk panel
// without a tip of its own keeps its elements' and launcher's, which then
// expand it on the way: nothing else would reach them.
std::vector<RibbonKeyTip> ShownKeyTips(const std::vector<RibbonKeyTip>& tips, const std::set<int>& shrunkPanels);

// The tips a shrunk panel shows once its own tip has expanded it: its
// elements' and its launcher's, as an unshrunk panel shows them.
std::vector<RibbonKeyTip> ExpandedPanelKeyTips(const std::vector<RibbonKeyTip>& tips, int panel);

// Which tip the letters typed so far choose. A letter that no tip
// continues is ignored; a tip whose keys equal the letters typed is chosen
// at once; otherwise the tips shown narrow to those that begin with them.
// Letters are compared without case; tips without keys are never shown.
class KeyTipChooser {
 public:
  KeyTipChooser() = default;
  explicit KeyTipChooser(std::vector<std::string> tips) : m_tips(std::move(tips)) {}

  enum class Outcome { kNarrowed, kChosen, kIgnored };
  struct Result {
    Outcome outcome;
    // The tip chosen, by index, for kChosen.
    size_t chosen = 0;
  };
  Result Type(char letter);
  // Forgets the letters typed; false when there were none, so that the
  // caller goes back a level.
  bool Back();
  // The indexes of the tips the letters typed so far leave.
  std::vector<size_t> Remaining() const;
  const std::string& Typed() const { return m_typed; }

 private:
  std::vector<size_t> Matching(std::string_view typed) const;

  std::vector<std::string> m_tips;
  std::string m_typed;
};
