/*
 * Turns a camera and projects points in space onto the page, with each turn added to one stored
 * orientation that the projection then applies.
 */
#include "model/geometry/Camera.h"

#include "model/geometry/Angles.h"

void Camera::Roll(float degrees) { Turn(Vector3(0, 0, 1), degrees); }

void Camera::Yaw(float degrees) { Turn(Vector3(0, 1, 0), degrees); }

void Camera::Pitch(float degrees) { Turn(Vector3(1, 0, 0), degrees); }

void Camera::Turn(const Vector3& axis, float degrees) {
  Quaternion turn;
  turn.FromAxisAngle(axis, float(degrees * double(Angles::kPiCutToFloat) / 180));
  // The new turn goes on the left; quaternion products depend on their order.
  orientation = turn * orientation;
}

void Camera::GetProjection(const PointF3* points, Gdiplus::PointF* out, int count) const {
  const auto view = PointF3::Copy(points, count);
  // Works on a copy, so the caller's points stay unchanged.
  PointF3::Offset(view.get(), count, -x, -y, -z);
  Quaternion turn = orientation;
  turn.Rotate(view.get(), count);
  for (int i = 0; i < count; ++i) {
    const PointF3& p = view[i];
    // Points at or behind the camera would divide by zero or appear mirrored.
    out[i] = p.z <= 0.1f ? Gdiplus::PointF(kUnseen, kUnseen)
                         : Gdiplus::PointF(float(double(p.x) * focalLength / p.z + x),
                                           float(double(p.y) * focalLength / p.z + y));
  }
}
