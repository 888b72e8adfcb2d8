#pragma once
// What the three pages of the options sheet show of the application
// settings and write back, apart from any window: the view page's unit,
// paper and colours, the general page's counts and switches, and the snap
// and glue switches of SnapFlags.
#include <array>
#include <optional>
#include <string_view>

class Config;

namespace OptionsValues {

struct ViewPage {
  int unitEntry = 0;  // of the unit list; -1 for none
  int paperRow = 0;   // -1 for none
  // PaperColor, PaperBkColor, PageGridColor, FullScreenBkColor (ARGB).
  std::array<unsigned, 4> colors{};
};
// The paper row is PaperSizeIndex when it is 60 or less, else A4.
ViewPage ShownView(const Config& settings);
// The unit; a paper other than the settings' sets both paper indexes, the
// measuring system and the paper's own unit; opaque colours.
void ApplyView(const ViewPage& page, Config& settings);

struct GeneralPage {
  int undoLevel = 0;
  int recentFiles = 0;
  int recentTemplates = 0;
  int autoSaveMinutes = 0;
  bool antiAlias = false;
  bool textAntiAlias = false;
  bool checkForUpdates = false;
};
// The bounds the general page's edits accept.
struct Range {
  int low;
  int high;
};
inline constexpr Range kUndoLevels{0, 256};
inline constexpr Range kRecentCounts{0, 32};
inline constexpr Range kAutoSaveMinutes{0, 120};
// Out-of-range counts in the file show their defaults; the autosave
// interval shows whole minutes, at least 1 for any interval under two.
GeneralPage ShownGeneral(const Config& settings);
// A whole number within the range, blanks around it allowed; nothing for
// any other text.
std::optional<int> RangedWhole(std::wstring_view text, Range range);
void ApplyGeneral(const GeneralPage& page, Config& settings);

// The bits of SnapFlags that the snap and glue page has boxes for, in the
// order of its boxes.
inline constexpr std::array<unsigned, 8> kSnapBits = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x100};
// The flags with the boxes' bits as checked; bits without a box stay.
unsigned AppliedSnapFlags(unsigned flags, unsigned checkedBits);

}  // namespace OptionsValues
