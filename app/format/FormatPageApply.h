#pragma once
// How a change made on a Format Shape page reaches the document, apart from
// any window: the targets are the sheet's current item (the members of a
// multiple selection, or the shapes of one series when the item is a part
// of a shape-built chart); one undo step records what they had under the
// change code before the change; the view repaints what they cover before
// and after. Each returns false, changing nothing, without a current item,
// a view or a document, or for a code outside its page's range.
#include "app/format/FormatSheetState.h"

class ImageFormat;
class Paint;

namespace FormatPageApply {

// The working fill under a code of 200 to 298.
bool ApplyFill(FormatSheetState& sheet, unsigned code);
// The paint as the targets' line paint under a code of 100 to 198.
bool ApplyLinePaint(FormatSheetState& sheet, const Paint& paint, unsigned code);
// The working line format under a code of 100 to 198.
bool ApplyLineStyle(FormatSheetState& sheet, unsigned code);
// The working shadow under a code of 10 to 98.
bool ApplyShadow(FormatSheetState& sheet, unsigned code);
// The picture adjustments to the selection's pictures under a code of 301
// to 309.
bool ApplyImageFormat(FormatSheetState& sheet, const ImageFormat& format, unsigned code);

}  // namespace FormatPageApply
