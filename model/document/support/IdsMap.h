#pragma once
// The program-wide map from an object's old ID to its new one. Building
// objects from copied or stored data fills it; connection records and formula
// references of those objects are rewritten through it.
#include <cstdint>
#include <map>

extern std::map<uint32_t, uint32_t> IdsMap;

// Empties the map, so the pairs of one build do not apply to the next.
void ClearIdsMap();
