#pragma once
// Makes our own element for a place a category's panel left for it
// (RibbonOwnPlace) and puts it there: the table-size picker, edit boxes
// and labels.
struct RibbonOwnPlace;
class wxWindow;

// The element made, or null for a kind not placed yet (colour buttons,
// galleries, font boxes).
wxWindow* PlaceRibbonOwnElement(const RibbonOwnPlace& place);
