/*
 * Answers bounds, containment, overlap and ray questions for a world-space volume that is an
 * oriented box or a capsule, a ball being a capsule of zero length. The kind picks the method:
 * capsules compare the distance between core segments with their radii, points, segments and rays
 * are moved into a box's own frame, and two boxes go through a separating-axis test. Raycast turns
 * away a ray that starts inside before the entry helpers run, and they depend on that. No query
 * changes the shape, so they can be called in any order.
 */
#include "platform/physics/ColliderShape.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

// Below this squared length a segment is a point and a ray component is parallel to a face.
constexpr float kTiny = 1e-12f;
// Golden-section steps for the segment-to-box distance: 0.618^32 of a capsule's length is well under a
// micrometre.
constexpr int kSearchSteps = 32;

// The squared distance between segments p1-q1 and p2-q2 (either may be a point).
float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // s and t are the positions, 0 to 1, of the nearest points on the first and second segment.
    // Zero-length segments are split off because the divisions by a and e need non-zero values.
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        return r.sqrMagnitude();
    }
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have denom near zero and no single nearest pair, so s starts at 0
            // and t follows from it.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // A t beyond the second segment is clamped to that end, and s is solved again for it;
            // the old s could give too large a distance.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// The point of segment a-b nearest to `point`.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 ab = b - a;
    const float length = ab.sqrMagnitude();
    if (length <= kTiny) {
        return a;
    }
    return a + ab * Mathf::Clamp01(Vector3::Dot(point - a, ab) / length);
}

// The entry distance of a ray (unit direction) into a ball it starts outside of, or a negative value.
float RayEntersBall(const Ray& ray, Vector3 center, float radius) {
    // Takes the smaller root of t*t + 2*b*t + c = 0. From 5 units away, straight at a ball of
    // radius 1, b = -5, c = 24 and the discriminant is 1, so the entry is 5 - 1 = 4. A positive b
    // means the ray heads away.
    const Vector3 m = ray.origin - center;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = m.sqrMagnitude() - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f || b > 0.0f) {
        return -1.0f;
    }
    return -b - std::sqrt(discriminant);
}

// The entry distance of a ray into the side of the cylinder around a-b, within its length, or negative.
float RayEntersCylinderSide(const Ray& ray, Vector3 a, Vector3 b, float radius) {
    const Vector3 ba = b - a;
    const Vector3 oa = ray.origin - a;
    const float baba = Vector3::Dot(ba, ba);
    const float bard = Vector3::Dot(ba, ray.direction);
    const float baoa = Vector3::Dot(ba, oa);
    const float qa = baba - bard * bard;
    // A zero-length axis, or a ray parallel to it, has no side to enter; the end balls answer
    // those cases, and qa is not divided by.
    if (baba <= kTiny || qa <= kTiny) {
        return -1.0f;
    }
    const float qb = baba * Vector3::Dot(ray.direction, oa) - baoa * bard;
    const float qc = baba * oa.sqrMagnitude() - baoa * baoa - radius * radius * baba;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) {
        return -1.0f;
    }
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    // The position along the axis, scaled so that 0 is a and baba is b. Entries beyond either end
    // are left to the balls.
    const float along = baoa + t * bard;
    return along > 0.0f && along < baba ? t : -1.0f;
}

// The smaller of two entry distances, ignoring misses (negative values).
float NearestEntry(float a, float b) {
    if (a < 0.0f) {
        return b;
    }
    return b < 0.0f ? a : Mathf::Min(a, b);
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfExtents = halfExtents;
    shape.rotation = rotation;
    return shape;
}

ColliderShape ColliderShape::Capsule(Vector3 start, Vector3 end, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.start = start;
    shape.end = end;
    shape.radius = radius;
    return shape;
}

Bounds ColliderShape::bounds() const {
    Bounds box;
    if (kind == Kind::Box) {
        // Each turned half-axis adds its absolute reach. A box of half-size 1 turned 45 degrees
        // about z reaches 0.707 + 0.707 = 1.414 along x and y, and 1 along z.
        const Vector3 extents = Abs(rotation * Vector3(halfExtents.x, 0.0f, 0.0f)) +
                                Abs(rotation * Vector3(0.0f, halfExtents.y, 0.0f)) +
                                Abs(rotation * Vector3(0.0f, 0.0f, halfExtents.z));
        box.center = center;
        box.extents = extents;
        return box;
    }
    const Vector3 reach(radius, radius, radius);
    box.SetMinMax(Vector3::Min(start, end) - reach, Vector3::Max(start, end) + reach);
    return box;
}

bool ColliderShape::Contains(Vector3 point) const {
    if (kind == Kind::Box) {
        return SqrDistanceInBoxFrame(ToBoxFrame(point)) <= 0.0f;
    }
    return SqrDistanceSegmentSegment(start, end, point, point) <= radius * radius;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) {
        return BoxOverlapsBox(other);
    }
    if (kind == Kind::Box) {
        return SegmentReachesBox(other.start, other.end, other.radius);
    }
    if (other.kind == Kind::Box) {
        // Swaps the roles once: the box then takes the branch above, so the call goes no deeper.
        return other.Overlaps(*this);
    }
    const float reach = radius + other.radius;
    return SqrDistanceSegmentSegment(start, end, other.start, other.end) <= reach * reach;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (Contains(ray.origin)) {
        return false;
    }
    // The hit is filled before the range check, so its contents count only when the answer is
    // true.
    const bool found = kind == Kind::Box ? RaycastBox(ray, hit) : RaycastCapsule(ray, hit);
    return found && hit.distance <= maxDistance;
}

Vector3 ColliderShape::ToBoxFrame(Vector3 point) const {
    // The centre comes off before the inverse turn. A unit rotation keeps lengths, so distances
    // found in this frame hold in the world too.
    return Quaternion::Inverse(rotation) * (point - center);
}

float ColliderShape::SqrDistanceInBoxFrame(Vector3 local) const {
    float total = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the part beyond a face counts. With half-size 1 on each axis, (3, 0.5, -2) exceeds
        // by 2, nothing and 1, giving 4 + 0 + 1 = 5.
        const float excess = std::fabs(local[axis]) - halfExtents[axis];
        total += excess > 0.0f ? excess * excess : 0.0f;
    }
    return total;
}

bool ColliderShape::SegmentReachesBox(Vector3 from, Vector3 to, float reach) const {
    const Vector3 a = ToBoxFrame(from);
    const Vector3 b = ToBoxFrame(to);
    const float reachSquared = reach * reach;
    const auto at = [&](float t) { return SqrDistanceInBoxFrame(Vector3::LerpUnclamped(a, b, t)); };
    // Most pairs are settled by the ends and the middle: no point of the segment is nearer than the
    // middle's distance less half the segment's length.
    const float middle = at(0.5f);
    const float half = (b - a).magnitude() * 0.5f;
    // The bound is on plain distance, hence the root. With the middle 10 away, length 4 and reach
    // 3, nothing is nearer than 10 - 2 = 8, so the segment misses.
    if (std::sqrt(middle) - half > reach) {
        return false;
    }
    if (Mathf::Min(middle, Mathf::Min(at(0.0f), at(1.0f))) <= reachSquared) {
        return true;
    }
    // The distance along the segment is convex, so a golden-section search finds its least value.
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float left = hi - (hi - lo) * kRatio;
        const float right = lo + (hi - lo) * kRatio;
        // The stretch beyond the larger sample is dropped, which leaves 0.618 of the range after
        // each step and keeps a least point inside it.
        if (at(left) <= at(right)) {
            hi = right;
        } else {
            lo = left;
        }
    }
    return at((lo + hi) * 0.5f) <= reachSquared;
}

bool ColliderShape::BoxOverlapsBox(const ColliderShape& other) const {
    // The separating-axis test of two oriented boxes: 3 + 3 face axes and 9 edge-pair axes.
    std::array<Vector3, 3> axesA{rotation * Vector3::right(), rotation * Vector3::up(),
                                 rotation * Vector3::forward()};
    std::array<Vector3, 3> axesB{other.rotation * Vector3::right(), other.rotation * Vector3::up(),
                                 other.rotation * Vector3::forward()};
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            // The slack keeps near-parallel edges from making a degenerate cross axis look separating.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    }
    const Vector3 offset = other.center - center;
    const float t[3] = {Vector3::Dot(offset, axesA[0]), Vector3::Dot(offset, axesA[1]),
                        Vector3::Dot(offset, axesA[2])};
    const Vector3& a = halfExtents;
    const Vector3& b = other.halfExtents;
    for (int i = 0; i < 3; ++i) {
        // The axis separates when the centres are farther apart than the two reaches together:
        // aligned boxes of half-size 1 with centres 3 apart on x give 3 against about 2. Equality
        // does not separate, so touching boxes overlap.
        if (std::fabs(t[i]) > a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float projected = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(projected) > a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j]) {
            return false;
        }
    }
    // These axes are not normalised; the offset and both reaches carry the same factor, so the
    // comparison holds. They part boxes that lie edge to edge, where no face axis does.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool ColliderShape::RaycastBox(const Ray& ray, RaycastHit& hit) const {
    const Vector3 origin = ToBoxFrame(ray.origin);
    const Vector3 direction = Quaternion::Inverse(rotation) * ray.direction;
    float nearest = 0.0f;
    float farthest = Mathf::Infinity;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces either runs outside them and misses, or is not limited
        // by them; dividing by this component would be meaningless.
        if (std::fabs(direction[axis]) <= kTiny) {
            if (std::fabs(origin[axis]) > halfExtents[axis]) {
                return false;
            }
            continue;
        }
        // Where the ray crosses the two faces of this axis. From (-5, 0.5, 0) along +x at a box of
        // half-size 1, x gives 4 and 6 while y and z are parallel and inside, so the hit is at 4
        // with normal -x.
        float enter = (-halfExtents[axis] - origin[axis]) / direction[axis];
        float leave = (halfExtents[axis] - origin[axis]) / direction[axis];
        if (enter > leave) {
            std::swap(enter, leave);
        }
        // The latest entry is where the ray gets in, and its axis names the face. The first usable
        // axis is taken even when its entry is negative, with nearest held at 0.
        if (enter > nearest || entryAxis < 0) {
            nearest = Mathf::Max(enter, 0.0f);
            entryAxis = axis;
        }
        farthest = Mathf::Min(farthest, leave);
        if (nearest > farthest) {
            return false;
        }
    }
    if (entryAxis < 0) {
        return false;
    }
    Vector3 localNormal;
    localNormal[entryAxis] = direction[entryAxis] > 0.0f ? -1.0f : 1.0f;
    hit.distance = nearest;
    hit.point = ray.GetPoint(nearest);
    hit.normal = rotation * localNormal;
    return true;
}

bool ColliderShape::RaycastCapsule(const Ray& ray, RaycastHit& hit) const {
    // A capsule is the union of its two end balls and the cylinder side between them; the ray enters
    // it where it first enters any of the three.
    const float entry =
        NearestEntry(NearestEntry(RayEntersBall(ray, start, radius), RayEntersBall(ray, end, radius)),
                     RayEntersCylinderSide(ray, start, end, radius));
    if (entry < 0.0f) {
        return false;
    }
    hit.distance = entry;
    hit.point = ray.GetPoint(entry);
    // Pointing from the nearest core point to the hit gives the right normal for ball and side
    // entries alike.
    hit.normal = (hit.point - ClosestOnSegment(start, end, hit.point)).normalized();
    return true;
}

}  // namespace platform
