#pragma once
// Text format changes that reach whole text blocks, apart from any window:
// one undo step, filed before the change so that it keeps the fields as
// they were, then the fields the code names given to the text, which is
// measured again. Text open in an editor takes its changes through the
// editor's own step instead.
#include <string>

#include "model/tools/FormatTargets.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class ActionManager;
class DGText;
class TextFormat;

namespace TextFormatEdit {

// One text block; answers the area it covers before and after.
Gdiplus::RectF ApplyToBlock(ActionManager& steps, DGText& text, const TextFormat& format, unsigned code,
                            const std::wstring& name, bool relayout);

// Every item of the targets, each as whole blocks; answers the targets'
// area with each item's outline after the change.
Gdiplus::RectF ApplyToTargets(ActionManager& steps, FormatTargets targets, const TextFormat& format, unsigned code,
                              const std::wstring& name, bool relayout);

}  // namespace TextFormatEdit
