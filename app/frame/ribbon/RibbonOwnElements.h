#pragma once
// Makes our own element for a place a category's panel left for it
// (RibbonOwnPlace) and puts it there: the table-size picker, colour
// buttons, galleries with rendered strips, the font name and size boxes,
// edit boxes and labels.
struct RibbonElement;
struct RibbonOwnPlace;
class wxWindow;

// The element made, or null for a kind not placed yet (galleries without
// items of their own, RibbonGalleryStrips.h). A gallery is placed empty:
// whoever knows the document fills it (FillRibbonGallery).
wxWindow* PlaceRibbonOwnElement(const RibbonOwnPlace& place);
// The same element made in any window (the mini toolbar's), not placed.
wxWindow* MakeRibbonOwnElement(wxWindow& parent, const RibbonElement& element);

// What the element's key tip does: an element of choices opens them, a
// box takes the focus with its text selected.
void ActivateRibbonOwnElement(wxWindow& element);
