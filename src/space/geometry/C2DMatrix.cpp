/*
 * Composes translations, scales and rotations into one matrix and applies it to points. Each
 * builder fills a single factor and hands it to MatrixMultiply, so call order matters: rotating by
 * 90 degrees and then translating by (5, 0) takes (1, 0) to (5, 1), while the reverse order gives
 * (0, 6).
 */
#include "space/geometry/C2DMatrix.h"

#include <cmath>

namespace tanks {
namespace {

C2DMatrix::Matrix IdentityValues() {
    C2DMatrix::Matrix m;
    m._11 = 1.0f;
    m._22 = 1.0f;
    m._33 = 1.0f;
    return m;
}

}  // namespace

C2DMatrix::C2DMatrix() : m_Matrix(IdentityValues()) {}

C2DMatrix& C2DMatrix::One() {
    // There is one instance, so a later call resets the matrix an earlier caller may still hold by
    // reference.
    static C2DMatrix instance;
    instance.Identity();
    return instance;
}

void C2DMatrix::MatrixMultiply(const Matrix& mIn) {
    const Matrix& a = m_Matrix;
    // The product is built apart because a refers to m_Matrix, whose old entries are needed until
    // the last sum.
    Matrix r;
    r._11 = a._11 * mIn._11 + a._12 * mIn._21 + a._13 * mIn._31;
    r._12 = a._11 * mIn._12 + a._12 * mIn._22 + a._13 * mIn._32;
    r._13 = a._11 * mIn._13 + a._12 * mIn._23 + a._13 * mIn._33;
    r._21 = a._21 * mIn._11 + a._22 * mIn._21 + a._23 * mIn._31;
    r._22 = a._21 * mIn._12 + a._22 * mIn._22 + a._23 * mIn._32;
    r._23 = a._21 * mIn._13 + a._22 * mIn._23 + a._23 * mIn._33;
    r._31 = a._31 * mIn._11 + a._32 * mIn._21 + a._33 * mIn._31;
    r._32 = a._31 * mIn._12 + a._32 * mIn._22 + a._33 * mIn._32;
    r._33 = a._31 * mIn._13 + a._32 * mIn._23 + a._33 * mIn._33;
    m_Matrix = r;
}

void C2DMatrix::Identity() {
    m_Matrix = IdentityValues();
}

void C2DMatrix::Translate(float x, float y) {
    Matrix m = IdentityValues();
    m._31 = x;
    m._32 = y;
    MatrixMultiply(m);
}

void C2DMatrix::Scale(float xScale, float yScale) {
    Matrix m = IdentityValues();
    m._11 = xScale;
    m._22 = yScale;
    MatrixMultiply(m);
}

void C2DMatrix::Rotate(float rot) {
    const float s = std::sin(rot);
    const float c = std::cos(rot);
    Matrix m;
    m._11 = c;
    m._12 = s;
    m._21 = -s;
    m._22 = c;
    m._33 = 1.0f;
    MatrixMultiply(m);
}

// The x axis maps onto fwd and the y axis onto side. Both are used as given, so they must be
// perpendicular unit vectors if lengths are to be kept.
void C2DMatrix::Rotate(Vector2 fwd, Vector2 side) {
    Matrix m;
    m._11 = fwd.x;
    m._12 = fwd.y;
    m._21 = side.x;
    m._22 = side.y;
    m._33 = 1.0f;
    MatrixMultiply(m);
}

void C2DMatrix::TransformVector2Ds(std::span<Vector2> vPoints) const {
    for (Vector2& p : vPoints)
        p = TransformVector2Ds(p);
}

// Reads no third column and does no division, which fits the factors built here: their third
// column is (0, 0, 1).
Vector2 C2DMatrix::TransformVector2Ds(Vector2 vPoint) const {
    const Matrix& m = m_Matrix;
    return {vPoint.x * m._11 + vPoint.y * m._21 + m._31,
            vPoint.x * m._12 + vPoint.y * m._22 + m._32};
}

}  // namespace tanks
