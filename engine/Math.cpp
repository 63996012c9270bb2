/*
 * Builds and takes apart rotations, blends values and colours, and keeps axis-aligned boxes, with
 * GLM doing the quaternion and matrix work. QuaternionEuler and EulerAngles are a pair: the matrix
 * entries read in the second depend on the multiplication order in the first, so they must change
 * together. The clamped blends pass their factor through Clamp01. Boxes are stored as centre and
 * half size, and corner-based changes go through SetMinMax.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace mz {

Quaternion QuaternionIdentity() {
    return Quaternion(1, 0, 0, 0);
}

// The axis may have any length except zero, which cannot be normalised.
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quaternion QuaternionEuler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * kDeg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * kDeg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Quaternion QuaternionEuler(const Vector3& d) {
    return QuaternionEuler(d.x, d.y, d.z);
}

namespace {
// The last test is needed because of rounding: a tiny negative angle such as -1e-9 plus 360
// becomes exactly 360 in a float, which must come out as 0.
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

// The angles describe the same rotation but need not be the ones it was built from. asin gives x
// only from -90 to 90 degrees, so (100, 0, 0) comes back as (80, 180, 180).
Vector3 EulerAngles(const Quaternion& qIn) {
    // Inverse of q = qY * qX * qZ: read the rotation matrix R = Ry * Rx * Rz.
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    const float r12 = m[2][1];              // row 1, column 2 = -sin(x)
    float x, y, z;
    // Rounding can push the entry slightly beyond 1, where asin would give NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    x = std::asin(sx);
    if (std::abs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);  // r02, r22
        z = std::atan2(m[0][1], m[1][1]);  // r10, r11
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        z = 0;
        // With x at 90 degrees only the difference y - z shows in the matrix, so (90, 30, 10)
        // comes back as (90, 20, 0). At -90 it is the sum y + z.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, t);
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

// The product is T * R * S, so a point is scaled first, then rotated, then moved.
Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t);
    m = m * glm::mat4_cast(r);
    return glm::scale(m, s);
}

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    // Keeps the fractional part, so hue wraps: 1.25 and -0.75 both act as 0.25.
    h = h - std::floor(h);
    const float sector = h * 6.0f;
    // The remainder matters when a tiny negative hue rounds up to 1 above: sector 6 then becomes
    // 0, which is red again. A hue of 0.5 gives sector 3 with f = 0, so full saturation and value
    // yield (0, 1, 1).
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

Color32 Color32::From(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

// A default box is the single point at the origin, so growing one keeps the origin inside. To
// enclose only given points, start from a box centred on the first.
void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

// The comparisons include equality, so boxes that merely share a face, an edge or a corner
// intersect.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 a0 = min(), a1 = max();
    return p.x >= a0.x && p.x <= a1.x && p.y >= a0.y && p.y <= a1.y && p.z >= a0.z && p.z <= a1.z;
}

// Gets the result without visiting the corners: each new half size is the sum of the old ones
// weighted by the absolute matrix entries. A cube of half size 1 turned 45 degrees about Z gets
// about (1.414, 1.414, 1). The matrix must be affine, as there is no division by w.
Bounds Bounds::Transformed(const Matrix4x4& m) const {
    const Vector3 c = MultiplyPoint(m, center);
    Vector3 e(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

}  // namespace mz
