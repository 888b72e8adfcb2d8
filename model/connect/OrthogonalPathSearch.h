#pragma once
// The cheapest path between two vertices of an orthogonal visibility graph.
// An A* search whose cost is the length walked plus a price for every bend
// (a right-angle bend about 68.5, a turn back about 149.6), so that of two
// routes of about the same length the one with fewer bends wins. A search
// state is a vertex together with the vertex it was reached from, because
// the price of the next step depends on the direction of arrival.
//
// A route turns only where it has something to go around: at a vertex
// reached horizontally it may turn up (down) only when an obstacle corner
// lies above (below) it on its vertical line of sight, or when it is in line
// with the target; likewise for horizontal turns. Turns on the start's own
// row or column are free.
#include <vector>

#include "model/connect/OrthogonalVisibilityGraph.h"

// The vertices of the cheapest path from start to target, start first;
// empty when the target cannot be reached. Connector ends other than the
// target are never passed through.
std::vector<OrtVertex*> AStarPath(OrtVertex* start, OrtVertex* target);
