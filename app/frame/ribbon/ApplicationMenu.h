#pragma once
// The application menu that the ribbon's leading File tab opens: the file,
// import, export, print and send commands above the recent files, the
// options and exit below them.
#include "app/frame/ribbon/RibbonTables.h"

RibbonItems ApplicationMenuCommands();
RibbonItems ApplicationMenuBottomCommands();
// The caption of the recent files' sub-menu.
inline constexpr unsigned kRecentFilesCaption = 2034;
// The File tab's caption.
inline constexpr unsigned kApplicationMenuCaption = 2002;
