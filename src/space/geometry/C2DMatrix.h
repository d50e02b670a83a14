#pragma once
// A 3x3 transform matrix for 2D points, row-major, row-vector convention: a point (x, y)
// maps to (x*_11 + y*_21 + _31, x*_12 + y*_22 + _32). Each building operation composes a
// new factor onto the current matrix (current x factor), so factors apply in call order.
//
// `One()` resets the one shared matrix to identity and returns it, for callers that want
// a scratch matrix; it belongs to the frame thread. Code that may run elsewhere builds its
// own `C2DMatrix` (a fresh one is the identity).
#include <span>

#include "platform/Vector2.h"

namespace tanks {

class C2DMatrix {
public:
    // Nine floats, all zero when created.
    struct Matrix {
        float _11 = 0.0f, _12 = 0.0f, _13 = 0.0f;
        float _21 = 0.0f, _22 = 0.0f, _23 = 0.0f;
        float _31 = 0.0f, _32 = 0.0f, _33 = 0.0f;
    };

    // The identity.
    C2DMatrix();

    // The shared scratch matrix, reset to identity. Frame thread only.
    static C2DMatrix& One();

    // Replaces the matrix by the product current x mIn.
    void MatrixMultiply(const Matrix& mIn);
    void Identity();
    void Translate(float x, float y);
    void Scale(float xScale, float yScale);
    // [Units: radians] counter-clockwise.
    void Rotate(float rot);
    // A rotation given by its rows: (fwd.x, fwd.y, 0), (side.x, side.y, 0), (0, 0, 1).
    void Rotate(Vector2 fwd, Vector2 side);

    // Transforms every point in place.
    void TransformVector2Ds(std::span<Vector2> vPoints) const;
    // One transformed point.
    Vector2 TransformVector2Ds(Vector2 vPoint) const;

    const Matrix& Values() const { return m_Matrix; }

private:
    Matrix m_Matrix;
};

}  // namespace tanks
