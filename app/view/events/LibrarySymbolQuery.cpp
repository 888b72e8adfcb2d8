/*
 * Defines the library symbol query, which stores the index unchecked, negative values included.
 */
#include "app/view/events/LibrarySymbolQuery.h"

wxDEFINE_EVENT(EVT_LIBRARY_SYMBOL, LibrarySymbolQuery);

LibrarySymbolQuery::LibrarySymbolQuery(int index) : wxEvent(wxID_ANY, EVT_LIBRARY_SYMBOL), m_index(index) {}
