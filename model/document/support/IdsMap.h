#pragma once
// The program-wide map from an object's old ID to its new one. Building
// objects from copied or stored data fills it; connection records and formula
// references of those objects are rewritten through it.
#include <map>

#include "model/core/ShapeID.h"

extern std::map<ShapeID, ShapeID> IdsMap;

// Empties the map, so the pairs of one build do not apply to the next.
void ClearIdsMap();
