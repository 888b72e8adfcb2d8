/*
 * Defines the library shape query, which takes over both name strings and starts with an empty
 * answer.
 */
#include "app/view/events/LibraryShapeQuery.h"

#include <utility>

wxDEFINE_EVENT(EVT_LIBRARY_SHAPE, LibraryShapeQuery);

LibraryShapeQuery::LibraryShapeQuery(std::string library, std::string shape)
    : wxEvent(wxID_ANY, EVT_LIBRARY_SHAPE), m_library(std::move(library)), m_shape(std::move(shape)) {}
