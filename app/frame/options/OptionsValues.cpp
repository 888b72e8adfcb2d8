/*
 * Turns settings into what the option pages show and the pages' values back into settings. The
 * Shown functions replace stored values that the controls cannot show, and the Apply functions
 * write a whole page at once. ApplyGeneral checks nothing itself: its counts are expected to have
 * passed RangedWhole before.
 */
#include "app/frame/options/OptionsValues.h"

#include <string>

#include "app/view/pagesetup/UnitList.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

namespace {

constexpr unsigned kOpaque = 0xFF000000;
constexpr int kLetter = 0;
// MetricUnits: the measuring system a paper choice sets.
constexpr unsigned kMetric = 1;
constexpr unsigned kImperial = 2;
constexpr unsigned kOtherPaper = 3;
// What the general page shows for counts beyond what it accepts.
constexpr int kLargestShownUndo = 255;
constexpr int kDefaultUndo = 60;
constexpr int kLargestShownRecent = 31;
constexpr int kDefaultRecent = 4;
constexpr unsigned kSecondsPerMinute = 60;

// The unit a paper sets: inch for Letter, the other inch papers of the
// printer list and the large inch sheets, millimetre for the others.
int UnitOfPaper(int row) {
  // The numbers are rows of the predefined paper table, so a paper inserted there would shift
  // them. Row 11 gives inch, row 12 millimetre.
  const bool inch = row == kLetter || (row >= 1 && row <= 11) || row == 24 || row == 25 || (row >= 30 && row <= 43);
  return inch ? DGUnit_IN : DGUnit_MM;
}

// The mask of all bits that have a box: 0x1 to 0x40 and 0x100 make 0x17F, so 0x80 stays outside.
unsigned BoxBits() {
  unsigned bits = 0;
  for (const unsigned bit : OptionsValues::kSnapBits) bits |= bit;
  return bits;
}

}  // namespace

namespace OptionsValues {

ViewPage ShownView(const Config& settings) {
  ViewPage page;
  page.paperRow =
      settings.PaperSizeIndex < kPreDefinedPaperCount ? static_cast<int>(settings.PaperSizeIndex) : kPaperA4;
  page.unitEntry = UnitList::IndexOf(static_cast<int>(settings.PageUnit));
  page.colors = {settings.PaperColor, settings.PaperBkColor, settings.PageGridColor, settings.FullScreenBkColor};
  return page;
}

void ApplyView(const ViewPage& page, Config& settings) {
  // The chosen unit is stored first because a newly chosen paper replaces it below: millimetre
  // together with a change to Letter ends as inch.
  settings.PageUnit = static_cast<unsigned>(UnitList::UnitAt(page.unitEntry < 0 ? 0 : page.unitEntry));
  const int row = page.paperRow >= 0 && page.paperRow < kPreDefinedPaperCount ? page.paperRow : kPaperA4;
  // Without this test an unchanged paper would put its own unit over the user's choice each time.
  if (static_cast<unsigned>(row) != settings.PaperSizeIndex) {
    settings.PaperSizeIndex = settings.PrintPaperSizeIndex = static_cast<unsigned>(row);
    settings.MetricUnits = row == kPaperA4 ? kMetric : (row == kLetter ? kImperial : kOtherPaper);
    settings.PageUnit = static_cast<unsigned>(UnitOfPaper(row));
  }
  // The alpha byte is forced to 255: 0x00E1E1E1 is stored as 0xFFE1E1E1.
  settings.PaperColor = kOpaque | page.colors[0];
  settings.PaperBkColor = kOpaque | page.colors[1];
  settings.PageGridColor = kOpaque | page.colors[2];
  settings.FullScreenBkColor = kOpaque | page.colors[3];
}

GeneralPage ShownGeneral(const Config& settings) {
  // A stored 40 shows as 4, a stored 10 as it is.
  const auto recent = [](int count) { return count > kLargestShownRecent ? kDefaultRecent : count; };
  GeneralPage page;
  page.undoLevel = settings.UndoLevel > kLargestShownUndo ? kDefaultUndo : settings.UndoLevel;
  page.recentFiles = recent(settings.RecentFiles);
  page.recentTemplates = recent(settings.RecentTemplates);
  const unsigned seconds = settings.AutoSaveElapse;
  // Division alone would show 30 seconds as 0, the same as no interval. So 0 shows 0, 30 and 119
  // show 1, and 150 shows 2.
  page.autoSaveMinutes =
      seconds >= 1 && seconds < 2 * kSecondsPerMinute ? 1 : static_cast<int>(seconds / kSecondsPerMinute);
  page.antiAlias = settings.AntiAlias;
  page.textAntiAlias = settings.TextAntiAlias;
  page.checkForUpdates = settings.CheckForUpdatesAtStart;
  return page;
}

std::optional<int> RangedWhole(std::wstring_view text, Range range) {
  const std::string utf8 = Platform::WideToUtf8(text);
  const size_t first = utf8.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = utf8.find_last_not_of(" \t");
  const std::string_view number(utf8.data() + first, last - first + 1);
  // Refuses points, exponents and words before the parser sees them, so "6.5" ends here. Eleven
  // characters are enough for "-2147483648".
  if (number.find_first_not_of("-0123456789") != std::string_view::npos || number.size() > 11) return std::nullopt;
  size_t used = 0;
  const std::optional<double> value = Platform::ParseDouble(number, &used);
  // "5-3" passes the character test, but the parser has to use up the whole text. The range is
  // tested on the double, before the cast, so the cast cannot overflow.
  if (!value || used != number.size() || *value < range.low || *value > range.high) return std::nullopt;
  return static_cast<int>(*value);
}

void ApplyGeneral(const GeneralPage& page, Config& settings) {
  settings.UndoLevel = page.undoLevel;
  settings.RecentFiles = page.recentFiles;
  settings.RecentTemplates = page.recentTemplates;
  settings.AutoSaveElapse = static_cast<unsigned>(page.autoSaveMinutes) * kSecondsPerMinute;
  settings.AntiAlias = page.antiAlias;
  settings.TextAntiAlias = page.textAntiAlias;
  settings.CheckForUpdatesAtStart = page.checkForUpdates;
}

unsigned AppliedSnapFlags(unsigned flags, unsigned checkedBits) {
  const unsigned boxes = BoxBits();
  // With flags 0x281 and only 0x4 checked, 0x280 is kept from outside the boxes and the result is
  // 0x284.
  return (flags & ~boxes) | (checkedBits & boxes);
}

}  // namespace OptionsValues
