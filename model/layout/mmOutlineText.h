#pragma once
// An exported outline as the text files the export commands write.
#include <string>
#include <vector>

#include "model/layout/mmOutline.h"

// The outline as comma-separated rows: a top topic starts a row that is as
// wide as the page's deepest level, a topic deeper than the one before
// continues its row in the column of its level, any other starts a row.
// Texts holding a comma, TAB, quote or line break are quoted with their
// quotes doubled. Pages are separated by CR LF.
std::wstring mmOutlineCsv(const std::vector<mmOutlinePage>& pages);
// Every text on a line of its own ended by CR LF; an empty line between
// pages.
std::wstring mmOutlineLines(const std::vector<mmOutlinePage>& pages);
// The bytes of an exported outline file: the UTF-8 byte-order mark, then
// the text in UTF-8.
std::string mmOutlineFileBytes(const std::wstring& text);
