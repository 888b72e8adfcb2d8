#pragma once
// What every change of a page's size ends with: the page breaks take in the
// drawing; when they did not grow the page, the cells that read the page's
// size follow it as one operation of the operation assistant.
class DGPage;

// True when the cells were updated (the page breaks did not grow the page).
bool FollowPageSize(DGPage& page);
