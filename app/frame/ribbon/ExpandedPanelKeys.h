#pragma once
// A panel shrunk to one button opens its parts in a window of their own,
// a top-level window that the main window's keys do not reach. While it is
// open, Escape closes it, and the main window's shortcuts (undo among
// them) run their commands in the main window as they would without it.
class wxRibbonPanel;
class wxWindow;

void WatchExpandedPanelKeys(wxRibbonPanel& panel, wxWindow& mainWindow);
