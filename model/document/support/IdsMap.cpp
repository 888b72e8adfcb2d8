/*
 * Defines the one global map and the function that empties it.
 */
#include "model/document/support/IdsMap.h"

std::map<ShapeID, ShapeID> IdsMap;

void ClearIdsMap() { IdsMap.clear(); }
