#pragma once
// The application menu that the ribbon's leading File tab opens: the file,
// import, export, print and send commands above the recent files, the
// options and exit below them.
#include "app/frame/ribbon/RibbonTables.h"

RibbonItems ApplicationMenuCommands();
RibbonItems ApplicationMenuBottomCommands();
