/*
 * Defines the theme query; the flag only records whether pictures are wanted.
 */
#include "app/view/events/MindMapThemeQuery.h"

wxDEFINE_EVENT(EVT_MIND_MAP_THEMES, MindMapThemeQuery);

MindMapThemeQuery::MindMapThemeQuery(bool withPictures)
    : wxEvent(wxID_ANY, EVT_MIND_MAP_THEMES), m_withPictures(withPictures) {}
