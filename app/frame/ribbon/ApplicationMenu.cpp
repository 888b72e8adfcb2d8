/*
 * Holds the application menu as constant tables of ribbon elements and hands out two lists, the
 * main commands and the ones at the bottom. The smaller tables come first because the drop-downs
 * in the main list refer to them. All of them are built at compile time and last as long as the
 * program, so a caller may keep referring to them.
 */
#include "app/frame/ribbon/ApplicationMenu.h"

namespace {

using enum RibbonElementKind;

constexpr RibbonElement kNewItems[] = {Own(kLabel, 0, 2004), Button(57600, 2006, 0, 0)};
constexpr RibbonElement kSaveAsItems[] = {
    Own(kLabel, 0, 2010),
    Button(30232, 2012, kNoImage, 17),
    Button(30231, 2011, kNoImage, 16),
    Button(57604, 2019, 3, 3),
};
constexpr RibbonElement kImportItems[] = {Button(562, 30192, kNoImage, 25)};
constexpr RibbonElement kExportItems[] = {
    Button(30236, 2015, 21, 21), Button(30235, 2014, 19, 19), Button(30237, 2016, 20, 20),
    Button(30238, 2018, 26, 26), Button(30240, 2029, 9, 9),   Button(30241, 2030, 11, 11),
    Button(30242, 2031, 10, 10), Button(30243, 8369, 30, 30), Button(30239, 2017, kNoImage, 22),
    Button(30245, 3051, 28, 28), Button(30246, 3050, 29, 29),
};
constexpr RibbonElement kPrintItems[] = {
    Own(kLabel, 0, 2022),      Button(57607, 2020, 4, 4),   Button(57608, 2023, kNoImage, 7),
    Button(57609, 2021, 6, 6), Button(57606, 2024, 15, 15),
};
constexpr RibbonElement kSendItems[] = {Button(1160, 2025, kNoImage, 13), Button(8227, 2032, kNoImage, 14)};

// Four of the drop-downs, those numbered 57600, 57604, 57607 and 1160, repeat their number on a
// button in their own list, so a change to one usually concerns both places. 559 and 560 stand
// only on the drop-down.
constexpr RibbonElement kCommands[] = {
    WithKeys(DropDown(57600, 2003, 0, 0, kNewItems), "n", "e"),
    Button(57601, 2007, 1, 1),
    Button(57603, 2008, 2, 2),
    WithKeys(DropDown(57604, 2009, 3, 3, kSaveAsItems), "a", "f"),
    Separator(),
    DropDown(559, 30190, 12, 12, kImportItems),
    DropDown(560, 30191, 24, 24, kExportItems),
    Separator(),
    WithKeys(DropDown(57607, 2020, 4, 4, kPrintItems), "p", "w"),
    DropDown(1160, 2026, kNoImage, 13, kSendItems),
    Button(57602, 2033, 5, 5),
};

constexpr RibbonElement kBottomCommands[] = {Button(32846, 2276, 28, 28), Button(57665, 2036, 8, 8)};

}  // namespace

RibbonItems ApplicationMenuCommands() { return kCommands; }
RibbonItems ApplicationMenuBottomCommands() { return kBottomCommands; }
