#pragma once
// A topic menu's entry of the mind-map themes the top-level window offers:
// a palette of the themes in list order, item i captioned with its number
// (from 1) and showing theme i's picture, so that the themes can be told
// apart where a menu shows no pictures.
#include <optional>

#include "app/view/ContextMenu.h"

class MindMapThemeQuery;

// Nothing when no theme is offered.
std::optional<ContextMenu::Entry> MindMapThemeMenuEntry(const MindMapThemeQuery& offered);
