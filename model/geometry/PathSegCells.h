#pragma once
// The formula-graph plumbing that every segment kind runs over its own cells
// in its own order: owner, dependency links, evaluation and collection. A
// kind names its cells once, in the order its row is numbered, and hands the
// list to these.
#include <span>
#include <vector>

class DGItem;
class DGPathSegList;
class FPoint;
class FValue;

namespace PathSegCells {

using List = std::span<FValue* const>;

void SetMaster(List cells, DGItem* item);
void BuildDependents(List cells);
void ClearRelations(List cells, bool otherItemsOnly);
void GetAllDependents2(List cells, std::vector<FValue*>& out);
void Append(List cells, std::vector<FValue*>& out);
// Scales each coordinate of the point that has no formula.
void ZoomPoint(FPoint& point, float factor);
void Evaluate(List cells);
// Evaluates the cells in order, only while the section belongs to a shape.
void EvaluateInShape(const DGPathSegList* section, List cells);

}  // namespace PathSegCells
