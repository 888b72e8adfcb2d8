#pragma once
// What the org-chart edits share about hierarchy connectors: their look,
// their ends at a shape's side and the glue of an end.
class DGConnectLine;
class DGConnectTo;
class DGItem;

namespace OrgHierarchyConnector {

// No fill and no arrows; a quick style keeps only its line and effect.
void GiveLook(DGConnectLine& connector);
// The end at the shape's connection point facing the direction (0 top,
// 1 bottom, 2 left, 3 right); a point added for it is made.
void EndAt(DGItem& shape, int direction, DGConnectTo& end);
// Moves the end of the connector to the end's point and glues it there.
void Glue(DGConnectLine& connector, DGConnectTo& end, bool begin);

}  // namespace OrgHierarchyConnector
