#pragma once
// The families of SHAPECMD commands that live in files of their own; the
// dispatcher (ShapeCommands.cpp) hands each call on with the command text
// as argument 0.
#include "model/formula/engine/functions/FormulaFunctions.h"

// "ISW", "ISH", "ISX", "ISS", "ISP", "ITP" (by their first three
// characters) and "mmTopic1" to "mmTopic3": sizes and places of mind-map
// topics and the small items on them.
FormulaResult MindMapTopicCommand(FunctionCall& call);
// "hpWA" to "hpWD": a corner of a floor-plan wall where it meets the wall
// joined at its begin or end.
FormulaResult WallCorner(FunctionCall& call);
