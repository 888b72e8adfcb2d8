#pragma once
// A panel shrunk to one button opens its parts in a window of their own,
// which the toolkit closes as soon as the opened panel loses the focus and
// cannot tell where the focus went. Under GTK it never can: a click into
// the panel's font size box closed the window, and what was typed next
// went nowhere. The window stays open while the focus is in it, and closes
// once the focus has settled outside it.
class wxRibbonPanel;

// Watches the opened panel of the shrunk panel; nothing when it is closed.
void KeepExpandedPanelWhileFocused(wxRibbonPanel& panel);

// Watches every opening of the shrunk panel by a click.
void WatchExpandedPanelFocus(wxRibbonPanel& panel);
