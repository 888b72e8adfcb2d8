#pragma once
// What a format gallery's entry does once it is chosen, without a window:
// one undo step over the active item and the items it stands for (the
// members of a multiple selection), then the entry's part of the format
// given to the active item. The view draws the entry as a preview before.
class ActionManager;
class DGDocument;
class DGItem;
class DGPage;
class ShapeFormat;
class TextFormat;

namespace GalleryFormatEdit {

// The part of `format` that `code` names (a line, fill or shadow code of
// FormatCodes), the step named after the kind of part.
void ApplyPart(ActionManager& steps, DGItem& active, const ShapeFormat& format, unsigned code);

// A quick style: the shape format whole and the style's text fields.
void ApplyQuickStyle(ActionManager& steps, DGItem& active, const ShapeFormat& format, const TextFormat& text);

// The page's background colour (ARGB); the grid's tile follows it.
void ApplyPageColor(DGDocument& document, DGPage& page, unsigned color);

}  // namespace GalleryFormatEdit
