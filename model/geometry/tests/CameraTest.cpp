/*
 * Checks quaternion turns on single points, then the camera's projection, moves and turns. The
 * quaternion tests feed axes, angles and products through Rotate; the camera tests change a camera
 * and compare where points land, with kUnseen in both coordinates for points it can't show.
 * Results that pass through sines and cosines are compared with a tolerance.
 */
#include "model/geometry/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

using Gdiplus::PointF;

namespace {

// Half a turn in radians, as FromAxisAngle expects; the camera's turns below are given in degrees.
constexpr float kHalfTurn = 3.14159265f;

TEST(Quaternion, NormaliseAndAxisAngleDegenerateToTheIdentity) {
  // Four components of 0.01 give a squared norm of 0.0004, under the 0.001 limit.
  Quaternion small(0.01f, Vector3(0.01f, 0.01f, 0.01f));
  small.Normalise();
  EXPECT_EQ(small.w, 1);
  EXPECT_EQ(small.x, 0);
  Quaternion q(2, Vector3(0, 0, 0));
  q.Normalise();
  EXPECT_EQ(q.w, 1);
  q.FromAxisAngle(Vector3(0, 0, 0), 1);
  EXPECT_EQ(q.w, 1);
  EXPECT_EQ(q.ToVector3().Magnitude(), 0);
}

TEST(Quaternion, QuarterTurnAboutZ) {
  Quaternion q;
  q.FromAxisAngle(Vector3(0, 0, 5), kHalfTurn / 2);  // the axis need not be a unit vector
  PointF3 p(1, 0, 0);
  q.Rotate(&p, 1);
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, 1, 1e-6);
  EXPECT_NEAR(p.z, 0, 1e-6);
}

TEST(Quaternion, ProductComposesTurnsAndConjugateUndoes) {
  Quaternion a, b;
  a.FromAxisAngle(Vector3(0, 0, 1), kHalfTurn / 2);
  b.FromAxisAngle(Vector3(1, 0, 0), kHalfTurn / 2);
  PointF3 p(0, 1, 0);
  // The order matters here: with a first, (0, 1, 0) would go to (-1, 0, 0), which b leaves alone,
  // and z would end at 0.
  Quaternion ab = a * b;  // b first: (0, 1, 0) -> (0, 0, 1), which a leaves alone
  ab.Rotate(&p, 1);
  EXPECT_NEAR(p.z, 1, 1e-6);
  Quaternion back = a;
  back.Conjugate();
  const Quaternion identity = Quaternion::Multiply(a, back);
  EXPECT_NEAR(identity.w, 1, 1e-6);
  EXPECT_NEAR(identity.z, 0, 1e-6);
  Quaternion set;
  set.FromVector3(Vector3(1, 2, 3));
  EXPECT_EQ(set.ToVector3().y, 2);
}

TEST(Camera, ProjectsFromItsPosition) {
  Camera camera;
  const PointF3 points[3] = {{11, 20, 100}, {1, 0, 0}, {0, 0, -5}};
  PointF out[3];
  camera.GetProjection(points, out, 3);
  // The values fit a camera at x = 1 with a factor of 500: 500 * (11 - 1) / 100 + 1 = 51 across
  // and 500 * 20 / 100 = 100 down.
  EXPECT_EQ(out[0], PointF(51, 100));
  EXPECT_EQ(out[1], PointF(Camera::kUnseen, Camera::kUnseen));  // at the camera
  EXPECT_EQ(out[2], PointF(Camera::kUnseen, Camera::kUnseen));  // behind it
}

TEST(Camera, MovesFollowThePage) {
  Camera camera;
  camera.MoveRight(5);
  camera.MoveLeft(2);
  camera.MoveUp(3);
  camera.MoveDown(1);
  camera.MoveIn(10);
  camera.MoveOut(4);
  // The moves add up to 5 - 2 = 3, so the expected 4 relies on a new camera starting at x = 1.
  EXPECT_EQ(camera.x, 4);
  EXPECT_EQ(camera.y, -2);  // up the page is toward smaller y
  EXPECT_EQ(camera.z, 6);
  const Camera copy = camera;
  EXPECT_EQ(copy.z, 6);
}

TEST(Camera, TurnsComposeAndUndo) {
  Camera camera;
  // Puts the camera on the z axis, so that the point at (0, 0, 100) is straight ahead.
  camera.x = 0;
  camera.TurnLeft(90);  // a yaw about y: a point ahead moves to the side
  const PointF3 ahead[1] = {{0, 0, 100}};
  PointF out[1];
  camera.GetProjection(ahead, out, 1);
  EXPECT_EQ(out[0], PointF(Camera::kUnseen, Camera::kUnseen));
  camera.TurnRight(90);
  camera.GetProjection(ahead, out, 1);
  EXPECT_NEAR(out[0].X, 0, 1e-3);
  EXPECT_NEAR(out[0].Y, 0, 1e-3);
  camera.Roll(180);
  // Equal turns up and down cancel, leaving only the roll to affect the last projection.
  camera.TurnUp(30);
  camera.TurnDown(30);
  const PointF3 right[1] = {{10, 0, 100}};
  camera.GetProjection(right, out, 1);
  EXPECT_NEAR(out[0].X, -50, 1e-2);  // rolled half a turn: right appears left
}

}  // namespace
