/*
 * Decides which letters lead to which ribbon command, and what letters typed so far select.
 * CategoryKeyTips flattens a category into one list, taking keys from the frame's table before the
 * element's own; ShownKeyTips and ExpandedPanelKeyTips then filter that list by the panels' state.
 * KeyTipChooser works apart from them on plain key strings and answers with indexes, so its caller
 * must keep the tips in the order it passed them. The table is built once, on first use, and stays
 * unchanged.
 */
#include "app/frame/ribbon/RibbonKeyTips.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// The keys are in the form SplitKeyTipText reads: "a&f" carries a second part for the drop-down.
struct KeyTipRow {
  int commandId;
  const char* keys;
};

// Rows for commands the ribbon does not hold (yet) change nothing.
constexpr KeyTipRow kFrameKeyTipRows[] = {
    // clang-format off
    {57664, "a"}, {30412, "t"}, {57600, "n"}, {57601, "o"}, {57603, "s"}, {57604, "a&f"}, {57607, "p&w"}, {57637, "v"},
    {57634, "c"}, {57635, "x"}, {200, "fp"}, {1251, "ff"}, {1252, "fs"}, {32792, "fg"}, {32794, "fk"}, {32788, "e"},
    {32786, "1"}, {32793, "2"}, {32799, "3"}, {32795, "4"}, {32796, "5"}, {32797, "6"}, {32787, "7"}, {32798, "i"},
    {32789, "fc"}, {32951, "u"}, {30421, "k"}, {30420, "fa"}, {30251, "ts"}, {459, "tt"}, {456, "tb"}, {462, "ce"},
    {464, "cc"}, {558, "cb"}, {1137, "cf"}, {465, "cp"}, {552, "tl"}, {466, "tr"}, {467, "te"}, {469, "tm"},
    {30052, "af"}, {30054, "f"}, {30053, "ae"}, {30055, "b"}, {30070, "rf"}, {30081, "ag"}, {30041, "ad"}, {4184, "fm"},
    {2320, "am"}, {30160, "ss"}, {30130, "sf"}, {30142, "no"}, {30138, "pf"}, {30131, "gf"}, {30133, "m"}, {30134, "tf"},
    {30137, "m"}, {30080, "ag"}, {30081, "g"}, {30082, "u"}, {30060, "aa"}, {30735, "so"}, {8476, "tc"}, {57643, "2"},
    {57644, "3"}, {30833, "b"}, {2116, "s"}, {2120, "v"}, {2121, "f"}, {2123, "v"}, {2124, "x"}, {2125, "g"},
    {2126, "q"}, {2127, "o"}, {30843, "t"}, {30731, "w"}, {30732, "x"}, {30733, "e"}, {30838, "p"}, {2348, "g"},
    {32806, "f"}, {30840, "sh"}, {30730, "c"}, {30980, "c"}, {30981, "l"}, {30982, "p"}, {30983, "b"}, {30984, "a"},
    {30985, "s"}, {30986, "o"}, {30987, "f"}, {2361, "t"}, {30836, "i"}, {30111, "u"}, {33085, "o"}, {32950, "s"},
    {30815, "m"}, {33086, "r"}, {414, "t"}, {32851, "f"}, {8477, "c"}, {32852, "e"}, {30850, "w"}, {30852, "r"},
    {30851, "c"}, {32953, "pc"}, {4503, "a"}, {4467, "sc"}, {4502, "pm"}, {30290, "fb"}, {30291, "fc"}, {30292, "fs"},
    {30293, "fp"}, {30294, "bc"}, {30234, "se"}, {33996, "g"}, {30320, "n"}, {30321, "i"}, {30322, "sl"}, {30324, "ss"},
    {30325, "cs"}, {30801, "pe"}, {30802, "pc"}, {30803, "am"}, {30804, "aa"}, {30805, "ad"}, {30806, "ac"}, {30807, "l"},
    {30808, "ar"}, {30814, "sp"}, {30809, "rt"}, {30810, "rr"}, {30811, "e"}, {30812, "py"}, {30813, "st"}, {30260, "sy"},
    {30263, "at"}, {30268, "cp"}, {32801, "ss"}, {32986, "l"}, {496, "e"}, {491, "rm"}, {565, "p"}, {32814, "pv"},
    {32815, "b"}, {32870, "r"}, {32871, "gl"}, {32872, "gd"}, {32873, "sg"}, {33334, "m"}, {30310, "q"}, {30311, "j"},
    {30312, "1"}, {30313, "pw"}, {30316, "s"}, {8087, "h"}, {57648, "w"}, {32772, "u"}, {32807, "mg"}, {32846, "o"},
    {4124, "z"}, {4318, "rf"}, {30270, "h"}, {30275, "t"}, {30271, "u"}, {30272, "v"}, {30274, "c"}, {30280, "a"},
    {30276, "f"}, {30277, "e"}, {30278, "l"}, {30837, "j"}, {30742, "w"}, {30743, "m"}, {30744, "s"}, {30745, "m"},
    {30746, "r"}, {30747, "m"}, {30125, "v"}, {30126, "c"}, {30128, "o"}, {30121, "2"}, {30120, "1"}, {30122, "0"},
    {30124, "4"}, {30123, "3"}, {510, "g"}, {30108, "pw"}, {30085, "s"}, {4113, "pp"}, {30200, "b"}, {30209, "o"},
    {30201, "c"}, {30202, "rc"}, {30207, "rm"}, {30203, "m"}, {30204, "g"}, {30205, "q"}, {30206, "t"}, {30330, "e"},
    {30331, "c"}, {30332, "b"}, {30336, "rc"}, {30337, "re"}, {30338, "nr"}, {30340, "js"}, {30351, "aj"}, {30735, "lc"},
    {30740, "nl"}, {30341, "p"}, {30342, "a"}, {30343, "g"}, {30344, "s"}, {30345, "2"}, {30346, "3"}, {30352, "n"},
    {30353, "hl"}, {30354, "vl"}, {30842, "u"}, {31041, "a"}, {31042, "b"}, {31043, "l"}, {31044, "r"}, {31047, "dr"},
    {31048, "dc"}, {31045, "m"}, {31046, "s"}, {4487, "cs"}, {4488, "rs"}, {31054, "tl"}, {31057, "tt"}, {31055, "tc"},
    {31058, "tm"}, {31056, "tr"}, {31059, "tb"}, {31072, "bd"}, {31110, "bm"}, {30842, "o"}, {33110, "f"}, {692, "mt"},
    {693, "ms"}, {694, "mr"}, {31159, "ma"}, {704, "mc"}, {705, "mn"}, {31150, "md"}, {31140, "mp"}, {4562, "s"},
    {4563, "c"}, {4564, "a"}, {4565, "ca"}, {4578, "cs"}, {4566, "d"}, {31189, "t"}, {31210, "l"}, {4560, "r"},
    {4606, "p"}, {4607, "n"}, {4561, "o"}, {4586, "es"}, {4588, "s"}, {4591, "et"}, {4593, "sw"}, {4595, "aw"},
    {31220, "p"},
    // clang-format on
};

// Assignment, not insertion, lets the last row win, so the order of the rows matters: 30081 is
// first given "ag" and ends with "g", and 30842 goes from "u" to "o".
std::map<int, RibbonKeys> ApplyFrameKeyTipRows() {
  std::map<int, RibbonKeys> table;
  for (const KeyTipRow& row : kFrameKeyTipRows) table[row.commandId] = SplitKeyTipText(row.keys);
  return table;
}

// A row replaces both parts at once. For a command with the row "s", an element's own menuKeys are
// dropped as well, because the split row leaves them empty.
RibbonKeys KeysOf(int commandId, const RibbonKeys& ownKeys) {
  const auto& table = FrameKeyTipTable();
  const auto found = table.find(commandId);
  return found == table.end() ? ownKeys : found->second;
}

// What an element's own tip does: boxes take the focus, the elements that
// only show choices open them.
KeyTipAction ElementAction(RibbonElementKind kind) {
  using enum RibbonElementKind;
  // A split button falls under the default, since its first tip runs the command; AddElementTips
  // gives its drop-down a separate tip.
  switch (kind) {
    case kDropDown:
    case kColourButton:
    case kTablePicker:
    case kGallery:
      return KeyTipAction::kOpenMenu;
    default:
      return KeyTipAction::kRun;
  }
}

bool HasKeyTip(RibbonElementKind kind) {
  return kind != RibbonElementKind::kSeparator && kind != RibbonElementKind::kLabel;
}

// A split button can add two tips with the same command id and panel, told apart by their action
// alone. Either part may be empty, and then adds nothing.
void AddElementTips(const RibbonElement& element, int panel, std::vector<RibbonKeyTip>& tips) {
  if (!HasKeyTip(element.kind)) return;
  const RibbonKeys keys = ElementKeys(element);
  if (!keys.keys.empty()) tips.push_back({keys.keys, ElementAction(element.kind), element.id, panel, element.kind});
  // Only a split button has a drop-down beside its own command.
  if (element.kind == RibbonElementKind::kSplit && !keys.menuKeys.empty())
    tips.push_back({keys.menuKeys, KeyTipAction::kOpenMenu, element.id, panel, element.kind});
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char may hold.
char KeyTipLower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

// An empty prefix matches every text, which is how Remaining offers all tips with keys before a
// letter is typed. The size test must come first, as std::equal reads as many characters of the
// text as the prefix has.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                    [](char a, char b) { return KeyTipLower(a) == KeyTipLower(b); });
}

}  // namespace

// Only the first ampersand divides: "p&w" gives "p" and "w".
RibbonKeys SplitKeyTipText(std::string_view text) {
  const size_t amp = text.find('&');
  if (amp == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, amp)), std::string(text.substr(amp + 1))};
}

RibbonKeys ElementKeys(const RibbonElement& element) { return KeysOf(element.id, {element.keys, element.menuKeys}); }

// With "a", "Save As" becomes "Save &As", as a word's start beats the earlier "a" in "Save"; with
// "s", "Paste" becomes "Pa&ste"; with "x", "Cut" becomes "Cut (&X)".
std::wstring MenuTextWithKeyTip(std::wstring_view text, std::string_view keys) {
  std::wstring shown;
  // Doubling has to precede the marking, or the mnemonic's own ampersand would be doubled too and
  // shown as text.
  for (const wchar_t c : text) shown += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  if (keys.size() != 1) return shown;
  const auto letter = static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(keys.front())));
  // Characters from 128 up are refused before std::tolower, whose argument must fit an unsigned
  // char.
  const auto same = [letter](wchar_t c) { return c < 128 && std::tolower(static_cast<int>(c)) == letter; };
  size_t at = std::wstring::npos;
  for (size_t i = 0; i < shown.size() && at == std::wstring::npos; ++i)
    if (same(shown[i]) && (i == 0 || shown[i - 1] == L' ')) at = i;
  // Runs only if no word starts with the letter, since the loop's condition fails once a place is
  // found.
  for (size_t i = 0; i < shown.size() && at == std::wstring::npos; ++i)
    if (same(shown[i])) at = i;
  if (at != std::wstring::npos) return shown.insert(at, 1, L'&');
  const auto upper = static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(keys.front())));
  return shown + (shown.empty() ? L"" : L" ") + L"(&" + upper + L")";
}

const std::map<int, RibbonKeys>& FrameKeyTipTable() {
  static const std::map<int, RibbonKeys> table = ApplyFrameKeyTipRows();
  return table;
}

std::vector<RibbonKeyTip> CategoryKeyTips(const RibbonCategorySpec& spec) {
  std::vector<RibbonKeyTip> tips;
  int panel = 0;
  for (const RibbonPanelSpec& panelSpec : spec.panels) {
    // The panel's keys must point to a string, never be null; an empty one means the panel has no
    // tip.
    if (*panelSpec.keys) tips.push_back({panelSpec.keys, KeyTipAction::kExpandPanel, 0, panel});
    for (const RibbonElement& element : panelSpec.elements) AddElementTips(element, panel, tips);
    if (panelSpec.launcher) {
      // The launcher's command goes through the frame's table like an element's, so a row there
      // overrides launcherKeys.
      const RibbonKeys keys = KeysOf(panelSpec.launcher, {panelSpec.launcherKeys, {}});
      if (!keys.keys.empty()) tips.push_back({keys.keys, KeyTipAction::kLauncher, panelSpec.launcher, panel});
    }
    // Counts panels without tips as well, so the number remains the panel's position in the
    // category.
    ++panel;
  }
  return tips;
}

// A first pass notes which panels have a tip of their own, since that decides whether shrinking
// hides the rest. If panels 0 and 1 are shrunk and only 0 has its own tip, panel 0 shows just that
// tip while panel 1 keeps those of its elements and launcher.
std::vector<RibbonKeyTip> ShownKeyTips(const std::vector<RibbonKeyTip>& tips, const std::set<int>& shrunkPanels) {
  std::set<int> withOwnTip;
  for (const RibbonKeyTip& tip : tips)
    if (tip.action == KeyTipAction::kExpandPanel) withOwnTip.insert(tip.panel);
  std::vector<RibbonKeyTip> shown;
  for (const RibbonKeyTip& tip : tips) {
    const bool shrunk = shrunkPanels.contains(tip.panel) && withOwnTip.contains(tip.panel);
    // Both sides true keeps a shrunk panel's own tip; both false keeps the other tips of a panel
    // not treated as shrunk.
    if (shrunk == (tip.action == KeyTipAction::kExpandPanel)) shown.push_back(tip);
  }
  return shown;
}

std::vector<RibbonKeyTip> ExpandedPanelKeyTips(const std::vector<RibbonKeyTip>& tips, int panel) {
  std::vector<RibbonKeyTip> shown;
  // Passing no shrunk panels filters out the panel's own tip, which has done its work by then.
  for (const RibbonKeyTip& tip : ShownKeyTips(tips, {}))
    if (tip.panel == panel) shown.push_back(tip);
  return shown;
}

std::vector<size_t> KeyTipChooser::Matching(std::string_view typed) const {
  std::vector<size_t> matching;
  for (size_t n = 0; n < m_tips.size(); ++n)
    if (!m_tips[n].empty() && StartsWithIgnoringCase(m_tips[n], typed)) matching.push_back(n);
  return matching;
}

// With tips "fp" and "ff", "f" narrows to both and "p" then chooses index 0. The letter is stored
// only if some tip still matches, so an ignored one leaves the state intact. An exact match is
// taken before longer tips, and the lowest index wins among equal ones. The letters stay stored
// after a choice.
KeyTipChooser::Result KeyTipChooser::Type(char letter) {
  const std::string typed = m_typed + letter;
  const std::vector<size_t> matching = Matching(typed);
  if (matching.empty()) return {Outcome::kIgnored};
  m_typed = typed;
  for (const size_t n : matching)
    if (m_tips[n].size() == typed.size()) return {Outcome::kChosen, n};
  return {Outcome::kNarrowed};
}

// Drops all the letters at once, not just the last, so one call brings back the full set of tips.
bool KeyTipChooser::Back() {
  if (m_typed.empty()) return false;
  m_typed.clear();
  return true;
}

std::vector<size_t> KeyTipChooser::Remaining() const { return Matching(m_typed); }
