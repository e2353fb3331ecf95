// Transform numerics and the float math under it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Engine/Json.h"
#include "Engine/Math/Matrix3.h"
#include "Engine/Math/Matrix4.h"
#include "Engine/Math/TransformRecord.h"
#include "Engine/Scene/TransformComp.h"

using namespace ZEK;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The cosine of a float pi / 2 is about -4e-8, not 0, so values that went through a quarter turn
// need a tolerance.
constexpr float kEps = 1e-4f;

// A parent transform whose world record is scale (2, 2), position (10, 0), z 1, rotation pi/2.
struct ParentFixture : testing::Test {
  void SetUp() override {
    parent.world.scale = {2.0f, 2.0f};
    parent.world.position = {10.0f, 0.0f};
    parent.world.translation = {10.0f, 0.0f, 1.0f};
    parent.world.rotation = kPi / 2.0f;
    // Linked by hand, without objects or Initialize. The child's setters and UpdateWorld work from
    // the parent's world record, so its local record can stay at the defaults.
    child.parent = &parent;
  }
  TransformComp parent;
  TransformComp child;
};

void ExpectMatrix(const Matrix4& m, const float (&expected)[16]) {
  // The flat array runs row by row, so element 3 is m(0, 3), the x translation.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], expected[i], kEps) << "element " << i;
}

}  // namespace

TEST(Transform, ParentlessSetPositionFillsBothRecordsAndTheModelMatrix) {
  TransformComp t;
  t.SetPosition({3.0f, 4.0f, 5.0f});
  // A record keeps x and y twice, in position and in translation, and both must follow; without a
  // parent, local and world are equal.
  for (const TransformRecord* r : {&t.local, &t.world}) {
    EXPECT_EQ(r->position, Vector2(3.0f, 4.0f));
    EXPECT_EQ(r->translation, Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(r->scale, Vector2(1.0f, 1.0f));
  }
  const Matrix4 m = t.GetModelMatrix();
  EXPECT_FLOAT_EQ(m(0, 3), 3.0f);
  EXPECT_FLOAT_EQ(m(1, 3), 4.0f);
  EXPECT_FLOAT_EQ(m(2, 3), 5.0f);
  EXPECT_FLOAT_EQ(m(3, 3), 1.0f);
}

TEST_F(ParentFixture, SetPositionDerivesTheLocalRecordThroughTheParent) {
  child.SetPosition({10.0f, 4.0f, 3.0f});
  // Back through the parent: (10, 4) minus (10, 0) is (0, 4), turned by -pi/2 it is (4, 0), and
  // divided by the scale 2 it is (2, 0). z is only shifted: 3 - 1 = 2.
  EXPECT_NEAR(child.local.position.x, 2.0f, kEps);
  EXPECT_NEAR(child.local.position.y, 0.0f, kEps);
  EXPECT_NEAR(child.local.translation.x, child.local.position.x, kEps);
  EXPECT_NEAR(child.local.translation.z, 2.0f, kEps);
  EXPECT_NEAR(child.world.position.x, 10.0f, kEps);
  EXPECT_NEAR(child.world.position.y, 4.0f, kEps);
  EXPECT_NEAR(child.world.translation.y, 4.0f, kEps);
  EXPECT_NEAR(child.world.translation.z, 3.0f, kEps);
}

TEST_F(ParentFixture, SetScaleAndSetRotationChangeOnlyTheirOwnLocalValue) {
  child.SetPosition({10.0f, 4.0f, 3.0f});
  child.SetScale({4.0f, 1.0f});
  // World scale divided by the parent's: 4 / 2 and 1 / 2.
  EXPECT_NEAR(child.local.scale.x, 2.0f, kEps);
  EXPECT_NEAR(child.local.scale.y, 0.5f, kEps);
  EXPECT_NEAR(child.world.scale.x, 4.0f, kEps);
  EXPECT_NEAR(child.world.scale.y, 1.0f, kEps);
  child.SetRotation(kPi);
  EXPECT_NEAR(child.local.rotation, kPi / 2.0f, kEps);
  EXPECT_NEAR(child.world.rotation, kPi, kEps);
  // The position set first survives both setters.
  EXPECT_NEAR(child.world.position.x, 10.0f, kEps);
  EXPECT_NEAR(child.world.position.y, 4.0f, kEps);
}

TEST_F(ParentFixture, UpdateWorldScalesTheLocalPositionBeforeRotatingIt) {
  child.local.position = {1.0f, 3.0f};
  child.local.translation = {1.0f, 3.0f, 0.5f};
  child.local.scale = {3.0f, 0.5f};
  child.local.rotation = 0.25f;
  // Unequal factors make the order visible: turning (1, 3) first gives (-3, 1), and scaling that
  // gives (-6, 4) instead of (-12, 2).
  parent.world.scale = {2.0f, 4.0f};
  child.UpdateWorld();
  // R(pi/2)(2*1, 4*3) = (-12, 2), plus the parent position.
  EXPECT_NEAR(child.world.position.x, -2.0f, kEps);
  EXPECT_NEAR(child.world.position.y, 2.0f, kEps);
  EXPECT_NEAR(child.world.translation.x, -2.0f, kEps);
  EXPECT_NEAR(child.world.translation.z, 1.5f, kEps);
  EXPECT_NEAR(child.world.scale.x, 6.0f, kEps);
  EXPECT_NEAR(child.world.scale.y, 2.0f, kEps);
  EXPECT_NEAR(child.world.rotation, 0.25f + kPi / 2.0f, kEps);
  // ToLocalPoint is the exact inverse of that computation.
  const Vector3 back = parent.world.ToLocalPoint(child.world.translation);
  EXPECT_NEAR(back.x, 1.0f, kEps);
  EXPECT_NEAR(back.y, 3.0f, kEps);
  EXPECT_NEAR(back.z, 0.5f, kEps);
}

TEST(Transform, ModelMatrixIsTranslationRotationScale) {
  TransformComp t;
  t.world.translation = {3.0f, 4.0f, 5.0f};
  t.world.rotation = kPi / 2.0f;
  t.world.scale = {2.0f, 3.0f};
  // The quarter turn sends x to y and y to -x, and each column bears its own axis's scale: 2 for
  // x, 3 for y. Scaling after the turn would give -2 and 3 in place of -3 and 2.
  ExpectMatrix(t.GetModelMatrix(), {0, -3, 0, 3, 2, 0, 0, 4, 0, 0, 1, 5, 0, 0, 0, 1});
}

TEST(Transform, RotationMatrix4AboutZMatchesTheModelMatrixRotation) {
  for (float a : {0.0f, 0.3f, -1.2f, kPi}) {
    TransformComp t;
    t.world.rotation = a;
    const Matrix4 model = t.GetModelMatrix();
    const Matrix4 rot = RotationMatrix4(0.0f, 0.0f, a);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(rot(r, c), model(r, c), kEps) << a << " " << r << c;
    EXPECT_FLOAT_EQ(rot(3, 3), 1.0f);
  }
}

TEST(Transform, RotationMatrix4ComposesXYZ) {
  const float ax = 0.4f, ay = -0.7f, az = 1.1f;
  Matrix4 rx = RotationMatrix4(ax, 0, 0), ry = RotationMatrix4(0, ay, 0), rz = RotationMatrix4(0, 0, az);
  Matrix4 xy, xyz;
  // Multiply puts the product into its first argument. All three angles differ from 0 because
  // turns about different axes do not commute, so another order would show.
  rx.Multiply(xy, ry);
  xy.Multiply(xyz, rz);
  const Matrix4 direct = RotationMatrix4(ax, ay, az);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(direct.m[i], xyz.m[i], kEps) << i;
}

TEST(Transform, InverseMatrix3GuardsZeroScaleAndMatchesToLocalPoint) {
  TransformRecord zero;
  zero.scale = {0.0f, 2.0f};
  zero.position = {1.0f, 2.0f};
  const Matrix3 inv = zero.InverseMatrix3();
  // A scale of 0 has no inverse; the guard makes the whole row 0, translation included, where a
  // division would give infinity or NaN.
  for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(inv(0, c), 0.0f);
  EXPECT_FLOAT_EQ(inv(1, 1), 0.5f);
  // The y row: 1 / 2 = 0.5, and the offset is -2 * 0.5 = -1.
  EXPECT_FLOAT_EQ(inv(1, 2), -1.0f);

  TransformRecord p;
  p.scale = {2.0f, -4.0f};
  p.position = {3.0f, -1.0f};
  p.translation = {3.0f, -1.0f, 7.0f};
  p.rotation = 0.6f;
  for (Vector3 point : {Vector3(0, 0, 0), Vector3(5, 2, 1), Vector3(-3, 8, 0)}) {
    // The 1 as third component brings in the matrix's translation column, so point.z plays no part
    // and z is left out of the comparison with viaPoint.
    const Vector3 viaMatrix = p.InverseMatrix3() * Vector3(point.x, point.y, 1.0f);
    const Vector3 viaPoint = p.ToLocalPoint(point);
    EXPECT_NEAR(viaMatrix.x, viaPoint.x, kEps);
    EXPECT_NEAR(viaMatrix.y, viaPoint.y, kEps);
    EXPECT_NEAR(viaMatrix.z, 1.0f, kEps);
  }
}

TEST(Transform, MultiplyMatrix3MayWriteIntoAnOperand) {
  Matrix3 a, b;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a(i, j) = float(i * 3 + j + 1), b(i, j) = float((i + 2) * (j + 1) % 5);
  Matrix3 separate;
  MultiplyMatrix3(separate, a, b);
  Matrix3 left = a, right = b;
  // The target is also a factor here: an element stored in it too early would be read again and
  // spoil the elements computed after it.
  MultiplyMatrix3(left, left, b);
  MultiplyMatrix3(right, a, right);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_FLOAT_EQ(left(i, j), separate(i, j));
      EXPECT_FLOAT_EQ(right(i, j), separate(i, j));
    }
  // Ties separate to the real row by column product, 1*2 + 2*3 + 3*4 = 20; the loop above only
  // shows that the three results agree.
  EXPECT_FLOAT_EQ(separate(0, 0), 1 * b(0, 0) + 2 * b(1, 0) + 3 * b(2, 0));
}

TEST(Transform, Matrix4IdentityIsNeutral) {
  Matrix4 m = RotationMatrix4(0.1f, 0.2f, 0.3f);
  m(0, 3) = 4.0f;
  Matrix4 out;
  m.Multiply(out, Matrix4::Identity());
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(out.m[i], m.m[i]);
  Matrix4 id;
  id.SetIdentity();
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(id.m[i], Matrix4::Identity().m[i]);
}

TEST(TransformJson, FlipXMirrorsOnReadAndSurvivesRoundTrips) {
  TransformComp t;
  t.FromJson(json{{"Name", "Transform"}, {"LocalScaleX", 2.0}, {"LocalScaleY", 3.0}, {"FlipX", true}});
  EXPECT_FLOAT_EQ(t.local.scale.x, -2.0f);
  EXPECT_TRUE(t.FlipX);
  for (int round = 0; round < 3; ++round) {
    json out;
    t.ToJson(out);
    // The JSON holds the magnitude and the flag apart. Were -2 written beside FlipX, the next read
    // would negate it to 2, and the sign would change every round.
    EXPECT_FLOAT_EQ(ReadFloat(out, "LocalScaleX"), 2.0f) << "round " << round;
    TransformComp again;
    again.FromJson(out);
    EXPECT_FLOAT_EQ(again.local.scale.x, -2.0f) << "round " << round;
    t = again;
  }
}

TEST(TransformJson, WritesEveryKeyAndReadsThemBack) {
  TransformComp t;
  t.local = {{2.0f, 3.0f}, {4.0f, 5.0f}, {4.0f, 5.0f, 6.0f}, 0.5f};
  t.world = {{7.0f, 8.0f}, {9.0f, 10.0f}, {9.0f, 10.0f, 11.0f}, 1.5f};
  json out;
  t.ToJson(out);
  // An exact count, so that a key added to or dropped from ToJson is noticed.
  EXPECT_EQ(out.size(), 14u);
  EXPECT_EQ(ReadString(out, "Name"), "Transform");
  EXPECT_FALSE(out.contains("name"));
  EXPECT_TRUE(out["LocalPosX"].is_number_float());
  TransformComp back;
  back.FromJson(out);
  EXPECT_EQ(back.name, "Transform");
  EXPECT_EQ(back.local.translation, Vector3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(back.local.position, Vector2(4.0f, 5.0f));
  EXPECT_EQ(back.local.scale, Vector2(2.0f, 3.0f));
  EXPECT_FLOAT_EQ(back.local.rotation, 0.5f);
  EXPECT_EQ(back.world.translation, Vector3(9.0f, 10.0f, 11.0f));
  EXPECT_EQ(back.world.position, Vector2(9.0f, 10.0f));
  EXPECT_EQ(back.world.scale, Vector2(7.0f, 8.0f));
  EXPECT_FLOAT_EQ(back.world.rotation, 1.5f);
}

TEST(TransformJson, MissingOrMistypedKeysKeepTheCurrentValues) {
  TransformComp t;
  t.FromJson(json{{"LocalPosX", "three"}, {"LocalScaleY", nullptr}, {"WorldRotation", json::array()}});
  // Neither a string, a null nor an array counts as a number, so the defaults stay: 0 for position
  // and rotation, 1 for scale.
  EXPECT_EQ(t.local.position, Vector2(0.0f, 0.0f));
  EXPECT_EQ(t.local.scale, Vector2(1.0f, 1.0f));
  EXPECT_FLOAT_EQ(t.world.rotation, 0.0f);
  t.FromJson(json::array());  // not an object at all
  EXPECT_EQ(t.world.scale, Vector2(1.0f, 1.0f));
}
