#pragma once
// The connector: the one-dimensional shape that joins two points of a page,
// usually two glued shapes. Its size, pin and angle follow its begin and end
// cells by formulas.
#include "model/geometry/DGShape.h"

class DGConnectLine : public DGShape {
 public:
  DGConnectLine();
  explicit DGConnectLine(DGObject_Type type);

  // The connector itself whenever its type is one-dimensional.
  const DGConnectLine* ObjToConnectLine() const override { return IsConnector() ? this : nullptr; }
  DGConnectLine* ObjToConnectLine() override { return IsConnector() ? this : nullptr; }
  DGObject* Clone(int flags) override;
};
