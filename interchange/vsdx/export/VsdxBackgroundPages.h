#pragma once
// Visio keeps a page's background on a background page of its own, which
// the model does not have: the writer makes one up for every page with a
// background. The pages part, the page parts and the content types number
// the Visio pages alike: first one background page for each page that has
// one, then every page, in page order.
class DGPage;

namespace VsdxBackgroundPages {

// How a page part is made: the page itself, its background page of the
// background layer's items, or its background page of one rectangle in the
// page's background colour.
constexpr int kForeground = 0;
constexpr int kBackgroundItems = 1;
constexpr int kBackgroundColour = 2;

// kBackgroundItems when the background layer's first item is a real
// background (not named "White background" or "No background"), else
// kBackgroundColour when the page's colour is not opaque white, else
// kForeground: the page has no background page.
int BackgroundMode(DGPage& page);

}  // namespace VsdxBackgroundPages
