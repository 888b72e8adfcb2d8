#pragma once
// A simple perspective camera: a position, a focal length and an
// orientation. Projection moves points into the camera's frame, where z
// grows away from the viewer, and divides by depth.
#include "model/geometry/PointF3.h"
#include "model/geometry/Quaternion.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class Camera {
 public:
  float x = 1;
  float y = 0;
  float z = 0;
  float focalLength = 500;
  Quaternion orientation;

  // The projection of points behind or too close to the camera.
  static constexpr float kUnseen = 3.4e38f;

  void MoveRight(float d) { x += d; }
  void MoveLeft(float d) { x -= d; }
  void MoveUp(float d) { y -= d; }  // y grows down the page
  void MoveDown(float d) { y += d; }
  void MoveIn(float d) { z += d; }
  void MoveOut(float d) { z -= d; }

  // Turns about the z, y and x axes by degrees.
  void Roll(float degrees);
  void Yaw(float degrees);
  void Pitch(float degrees);
  void TurnUp(float degrees) { Pitch(-degrees); }
  void TurnDown(float degrees) { Pitch(degrees); }
  void TurnLeft(float degrees) { Yaw(degrees); }
  void TurnRight(float degrees) { Yaw(-degrees); }

  // Projects n points; those at depth 0.1 or less come out as (kUnseen, kUnseen).
  void GetProjection(const PointF3* points, Gdiplus::PointF* out, int count) const;

 private:
  void Turn(const Vector3& axis, float degrees);
};
