#pragma once
// The kind of a path segment and how its vertex joins the neighbouring
// segment. Files and undo records store both as plain integers, so the
// values never change.

enum DGPathSegType : int {
  ePathSegClosePath = 1,
  ePathSegMoveTo = 2,
  ePathSegLineTo = 3,
  ePathSegCurveTo = 4,
  ePathSegArcTo = 5,
  ePathSegArcTo2 = 6,
  ePathSegEllipticalArcTo = 7,
  ePathSegInfiniteLine = 8,
  ePathSegEllipse = 9,
  ePathSegPolyLineTo = 10,
  ePathSegNURBSTo = 11,
};

// Only the drawing-mode vertex tools act on the joint type, when a curve's
// control point next to the joint is dragged.
enum DGPathSegJointType : int {
  // The two control points at the joint move independently.
  eJointCorner = 0,
  // The other control point moves to the mirror image through the joint.
  eJointSmooth = 1,
  // The other control point turns to stay on one line through the joint,
  // keeping its distance.
  eJointCollinear = 2,
};
