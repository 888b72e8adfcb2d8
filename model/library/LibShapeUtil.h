#pragma once
// What turns a placed library shape into one of the program's special
// shapes by writing cells, rows and texts into it, and what brings the mind
// maps of older documents to the current mind-map shapes.
class DGDocument;
class DGItem;
class DGView;

namespace LibShapeUtil {

// Gives a floor-plan shape two dimension texts, one after its last text:
// the first shows its width, the second its height, both in the page's
// unit at its drawing scale, kept upright whichever way the shape turns.
// Two user rows make the texts follow the size, the scale and the unit;
// the shape's width and height are rounded to whole drawing units. The
// item must not be null.
void AddFloorPlanDimen(DGItem* item);

// Adds a control handle "TextPos" + n below the shape's bottom edge and a
// new text block pinned to it: dragging the handle moves the text. The
// handle hides while the text is empty. The item must not be null.
void AddCtrlText(DGItem* item);

// Makes the shape a symbol (shape type 12): its size no longer follows its
// contents, a group is picked whole and casts no shadow of its own, and a
// connection point sits at its centre. The item must not be null.
void AddSymbolPros(DGItem* item);

// Makes the shape a page border (shape type 13) or a page background
// (shape type 10): it covers the page from its top-left corner and follows
// the page's size, ignores the page's extent, takes no connectors, and its
// colours follow the theme's tints. A border also passes the flags to its
// direct children and offers "Reset Size". The item must not be null.
void SetBorderPros(DGItem* item);
void SetAsBackground(DGItem* item);

// Replaces the older mind map's shapes (types 15, 16 and 17, direct
// children of each page's active layer) by the current library's "Main
// Idea", "Main Topic" and "Sub Topic", each kind as one replacement, and
// gives every page mind-map theme 1. Nothing happens without a document, a
// view or its tool set.
void ConvertToNewMindmap(DGDocument* document, DGView* view);

}  // namespace LibShapeUtil
