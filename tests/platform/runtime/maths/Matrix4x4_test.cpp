/*
 * Checks 4x4 matrices by reaching the same answer along a second route: a composed transform
 * against separate scaling, turning and moving, an inverse against the identity, a projection
 * against known corner points. One table of positions, angles and scales feeds the composing,
 * inverting and decomposing tests, so a new row must suit all three. Points act as column vectors,
 * which means that the right-hand factor of a product applies first and the translation sits in
 * the last column. Seeded random matrices add general forms that such a table cannot build.
 */
#include "platform/runtime/maths/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;
using platform::mathtest::SameRotation;
using platform::mathtest::Show;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        // Written as a negated test so that NaN fails: a comparison with NaN is false, and a plain
        // greater-than would let it through.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << Show(actual) << " differs from " << Show(expected) << " at column-major index " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

// The rotation is held as Euler angles in degrees, which the tests turn into a quaternion.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// No scale factor may be zero, because the matrices get inverted. A mirror on one axis can also be
// described as a mirror on another with a different rotation, so the negative factor sits on x,
// where the decomposition is expected to report it.
const TrsCase kTrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-5.0f, 0.5f, 12.0f}, {30.0f, -45.0f, 60.0f}, {2.0f, 0.5f, 3.0f}},
    {{100.0f, -20.0f, 7.0f}, {89.0f, 10.0f, -170.0f}, {0.1f, 0.1f, 0.1f}},
    {{0.0f, 3.0f, 0.0f}, {-20.0f, 200.0f, 5.0f}, {-1.0f, 1.0f, 1.0f}},  // mirrored
    {{2.0f, 2.0f, 2.0f}, {45.0f, 45.0f, 45.0f}, {4.0f, 1.0f, 0.25f}},
};

TEST(Matrix4x4Test, TrsMapsPointsAsScaleThenRotateThenTranslate) {
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.5f, -2.0f, 3.0f}};
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE("TRS " + Show(c.position) + " " + Show(c.euler) + " " + Show(c.scale));
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        for (const Vector3& p : points) {
            // Built without a matrix. Scaling has to come before turning because the factors
            // belong to the object's own axes; with unequal factors the other order gives a
            // different point.
            const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            // The last row of a TRS matrix is (0, 0, 0, 1), so dividing by w changes nothing and
            // both point functions must agree.
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-4f));
        }
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale),
            1e-5f));
    }
}

TEST(Matrix4x4Test, TrsInverseRoundTrips) {
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE("TRS " + Show(c.position) + " " + Show(c.euler) + " " + Show(c.scale));
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity(), 1e-4f));
        const Vector3 p{0.25f, -1.0f, 4.0f};
        EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
        // Two inversions compound the rounding, and a scale of 0.1 passes through 10 on the way,
        // so the tolerance is wider here.
        EXPECT_TRUE(NearMatrix(inv.inverse(), m, 1e-3f));
    }
}

TEST(Matrix4x4Test, TrsDecomposesBackIntoPositionRotationAndScale) {
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE("TRS " + Show(c.position) + " " + Show(c.euler) + " " + Show(c.scale));
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
        EXPECT_TRUE(SameRotation(m.rotation(), rotation, 1e-2));
        EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-5f));
        // Rebuilding from the parts gives the same matrix, mirrored or not.
        EXPECT_TRUE(NearMatrix(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()), m, 1e-4f));
    }
}

TEST(Matrix4x4Test, GeneralInverseAndDeterminant) {
    // The fixed seed repeats the same matrices on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    int tested = 0;
    while (tested < 100) {
        Matrix4x4 a;
        Matrix4x4 b;
        for (int i = 0; i < 16; ++i) {
            a[i] = value(rng);
            b[i] = value(rng);
        }
        // Inverting a nearly singular matrix magnifies rounding error, so such draws are replaced
        // and do not count towards the 100. b is not inverted and needs no such test.
        if (std::fabs(a.determinant()) < 0.5f)
            continue;
        ++tested;
        EXPECT_TRUE(NearMatrix(a * a.inverse(), Matrix4x4::identity(), 1e-4f)) << "for " << Show(a);
        EXPECT_TRUE(NearMatrix(a.inverse() * a, Matrix4x4::identity(), 1e-4f)) << "for " << Show(a);
        EXPECT_NEAR(a.transpose().determinant(), a.determinant(), 1e-3f * std::fabs(a.determinant()));
        const float product = (a * b).determinant();
        // The added 1e-3 matters when b is close to singular: the product is then near zero and a
        // relative tolerance alone would leave almost no margin.
        EXPECT_NEAR(product, a.determinant() * b.determinant(), 1e-3f * std::fabs(product) + 1e-3f);
        EXPECT_TRUE(NearMatrix((a * b).transpose(), b.transpose() * a.transpose(), 1e-4f));
    }
}

TEST(Matrix4x4Test, DeterminantOfTrsIsTheScaleVolume) {
    const Matrix4x4 m =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 3.0f, -4.0f});
    // Rotation has determinant 1 and translation has no effect, which leaves 2 * 3 * -4 = -24. The
    // minus sign marks a mirrored transform.
    EXPECT_NEAR(m.determinant(), -24.0f, 1e-4f);
    EXPECT_NEAR(Matrix4x4::identity().determinant(), 1.0f, 0.0f);
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.determinant(), 0.0f);
    // A zero y scale flattens space onto a plane, which cannot be undone, and dividing by the zero
    // determinant would yield infinities or NaN. The zero matrix comes back instead, so a caller
    // can recognise the failure.
    EXPECT_TRUE(NearMatrix(flat.inverse(), Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4Test, StorageIsColumnMajorWithRowColumnNames) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<float>(i);
    // Index = row + column * 4, so m01 (row 0, column 1) is element 4 and m10 is element 1.
    EXPECT_EQ(m.m10, 1.0f);
    EXPECT_EQ(m.m01, 4.0f);
    // Row 2 of column 3 is element 2 + 3 * 4 = 14.
    EXPECT_EQ(m.m23, 14.0f);
    EXPECT_EQ(m(2, 3), 14.0f);
    EXPECT_TRUE(Near(m.GetColumn(1), {4.0f, 5.0f, 6.0f, 7.0f}));
    EXPECT_TRUE(Near(m.GetRow(1), {1.0f, 5.0f, 9.0f, 13.0f}));
    m.SetColumn(3, {-1.0f, -2.0f, -3.0f, -4.0f});
    EXPECT_TRUE(Near(m.GetPosition(), {-1.0f, -2.0f, -3.0f}));
    // This row crosses the column just written at m03, which changes from -1 to 9, while m13 keeps
    // its -2.
    m.SetRow(0, {9.0f, 9.0f, 9.0f, 9.0f});
    EXPECT_EQ(m.m02, 9.0f);
    EXPECT_EQ(m.m03, 9.0f);
    EXPECT_EQ(m.m13, -2.0f);
    EXPECT_THROW(m[16], std::out_of_range);
    // Row and column need their own range checks: 4 + 0 * 4 is element 4, which exists, so testing
    // the combined index would miss the bad row.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
    // The translation lives in the last column, where Translate puts it.
    EXPECT_TRUE(Near(Matrix4x4::Translate({7.0f, 8.0f, 9.0f}).GetColumn(3), {7.0f, 8.0f, 9.0f, 1.0f}));
}

TEST(Matrix4x4Test, MultiplyVectorIgnoresTranslationAndMatrixTimesVector4Agrees) {
    const Matrix4x4 m =
        Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one());
    // The 90 degree yaw turns forward into right. The vector stops there at (1, 0, 0), while the
    // point also moves by 10 and reaches x 11.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), {11.0f, 0.0f, 0.0f}));
    // The fourth component chooses the behaviour: w 1 adds the translation column and w 0 leaves
    // it out.
    EXPECT_TRUE(Near(m * Vector4(0.0f, 0.0f, 1.0f, 1.0f), {11.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(m * Vector4(0.0f, 0.0f, 1.0f, 0.0f), {1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const float zNear = 0.3f;
    const float zFar = 1000.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the visible height at distance 1. The field of view is vertical, so the half width is
    // this times the aspect ratio.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // The view looks along negative z, so the near plane at -zNear maps to depth -1 and the far
    // plane to 1. Infinity in the last row means that depth is not checked: it does not vary
    // linearly with distance, and that row tests the left edge.
    const Case cases[] = {
        {{0.0f, 0.0f, -zNear}, {0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, -zFar}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, halfHeight * zNear, -zNear}, {0.0f, 1.0f, -1.0f}},
        {{-halfHeight * aspect * 10.0f, 0.0f, -10.0f}, {-1.0f, 0.0f, Mathf::Infinity}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.view));
        const Vector3 ndc = p.MultiplyPoint(c.view);
        EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f);
        EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f);
        if (std::isfinite(c.ndc.z)) {
            EXPECT_NEAR(ndc.z, c.ndc.z, 1e-3f);
        }
    }
    // These two entries make w equal to -z, the distance in front of the viewer, and dividing by
    // it shrinks distant things.
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.5f, 100.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4.0f, -3.0f, -0.5f}), {-1.0f, -1.0f, -1.0f}, 1e-5f));
    EXPECT_TRUE(Near(o.MultiplyPoint({4.0f, 3.0f, -100.0f}), {1.0f, 1.0f, 1.0f}, 1e-5f));
    // Depth is linear here, unlike in perspective, so the midpoint (0.5 + 100) / 2 = 50.25 lands
    // on 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0.0f, 0.0f, -50.25f}), {0.0f, 0.0f, 0.0f}, 1e-5f));
    const Matrix4x4 offset = Matrix4x4::Ortho(0.0f, 10.0f, 0.0f, 5.0f, -1.0f, 1.0f);
    EXPECT_TRUE(Near(offset.MultiplyPoint({5.0f, 2.5f, 0.0f}), {0.0f, 0.0f, 0.0f}, 1e-5f));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{1.0f, 5.0f, -3.0f};
    const Vector3 to{4.0f, 1.0f, 9.0f};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
    EXPECT_TRUE(Near(m.GetPosition(), from));
    // The matrix places an object in the world, with its own forward axis aimed at the target. A
    // camera's view matrix would go the opposite way, from world to local.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
    EXPECT_NEAR(m.MultiplyVector(Vector3::right()).y, 0.0f, 1e-5f);
}

TEST(Matrix4x4Test, EqualityIsApproximateAndIdentityIsExact) {
    Matrix4x4 m = Matrix4x4::identity();
    EXPECT_TRUE(m.isIdentity());
    // A drift of 5e-6 is within the tolerance of ==, yet isIdentity must still reject it, so the
    // two are not interchangeable.
    m.m13 = 5e-6f;
    EXPECT_TRUE(m == Matrix4x4::identity());
    EXPECT_FALSE(m.isIdentity());
    m.m13 = 1e-3f;
    EXPECT_TRUE(m != Matrix4x4::identity());
}

}  // namespace
}  // namespace platform
