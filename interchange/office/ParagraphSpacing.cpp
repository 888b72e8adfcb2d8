/*
 * Reduces a paragraph's spacing rule and height to a kind and a value, or to nothing where there
 * is no spacing worth writing.
 */
#include "interchange/office/ParagraphSpacing.h"

#include "platform/richtext/ParaFormatFlags.h"

namespace {

constexpr long long kSingleSpacingTwentieths = 20;

}  // namespace

std::optional<ParagraphSpacing> ParagraphSpacing::Of(const PARAFORMAT2& format) {
  long long twentieths = format.dyLineSpacing;
  switch (format.bLineSpacingRule) {
    case kLineSpacingOneAndHalf:
      // Multiplied first: 20 * 3 / 2 is 30, while 3 / 2 alone would truncate to 1.
      twentieths = kSingleSpacingTwentieths * 3 / 2;
      break;
    case kLineSpacingDouble:
      twentieths = kSingleSpacingTwentieths * 2;
      break;
    case kLineSpacingAtLeast:
    case kLineSpacingExactly:
      if (format.dyLineSpacing <= 0) return std::nullopt;
      return ParagraphSpacing{format.bLineSpacingRule == kLineSpacingAtLeast ? Kind::kAtLeast : Kind::kExactly,
                              format.dyLineSpacing};
    default:
      break;
  }
  // A value of 23, or 1.15 lines, passes; 20 or less, zero included, gives nothing.
  if (twentieths <= kSingleSpacingTwentieths) return std::nullopt;
  return ParagraphSpacing{Kind::kLines, twentieths};
}
