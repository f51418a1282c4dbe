/*
 * Finds, by arithmetic alone, where the line through the middle of the view meets a horizontal
 * plane of the scene. ViewCentreOnPlane multiplies the camera's, viewport's and figure's
 * transforms into one scene-to-eye matrix, inverts it, and carries the eye and a point ahead of it
 * back into the scene to get a ray. The helpers share no state, but the order of the Multiply
 * calls matters, since each new factor goes on the right and acts on a scene point before the
 * earlier ones.
 */
#include "view_ray.h"

#include <array>
#include <cmath>

namespace vm::view {
namespace {

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

Matrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            // Element (row r, column c) sits at c * 4 + r, so this sums row r of a against column
            // c of b.
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            m[c * 4 + r] = s;
        }
    return m;
}

Matrix Translate(double x, double y, double z) {
    Matrix m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Matrix Scale(double x, double y, double z) {
    Matrix m = Identity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

// A turn of `degrees` about axis 0 (x), 1 (y) or 2 (z), as glRotate turns.
Matrix Rotate(double degrees, int axis) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    Matrix m = Identity();
    // The two axes that turn, taken cyclically: axis 1 (y) gives i = 2 and j = 0, which puts s in
    // m[8] and -s in m[2].
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m[i * 4 + i] = c;
    m[j * 4 + j] = c;
    m[i * 4 + j] = s;   // column i, row j
    m[j * 4 + i] = -s;  // column j, row i
    return m;
}

// The inverse by cofactors; the transforms here are never singular unless a scale is 0.
bool Invert(const Matrix& m, Matrix& inv) {
    // Fills inv with the transposed cofactors, still undivided. m is read throughout, so inv must
    // be a different matrix, and after a false return its contents are not an inverse.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // The first column of m times the first row of the cofactors gives the determinant.
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // A zoom scale of 0, which Drag can leave, ends here; the finite test also stops NaN and
    // infinity from spreading into the result.
    if (det == 0 || !std::isfinite(det)) return false;
    for (double& v : inv) v /= det;
    return true;
}

ViewPoint Apply(const Matrix& m, double x, double y, double z) {
    // Moves, turns and scales keep the bottom row at 0 0 0 1, so w is 1 for them and for their
    // inverses.
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    return {(m[0] * x + m[4] * y + m[8] * z + m[12]) / w, (m[1] * x + m[5] * y + m[9] * z + m[13]) / w,
            (m[2] * x + m[6] * y + m[10] * z + m[14]) / w};
}

}  // namespace

ViewPoint ViewCentreOnPlane(const TGLViewport& vp, const TGLCamera& camera, const tglfigure& f, double plane_y) {
    // Scene to eye, in the order the frame multiplies them: the camera (into the projection), the
    // viewport's scale and turn, then the figure's own move, scale and turn.
    Matrix m = Translate(-camera.x, -camera.y, -camera.z);
    m = Multiply(m, Rotate(camera.angle_x, 0));
    m = Multiply(m, Rotate(camera.angle_y, 1));
    m = Multiply(m, Rotate(camera.angle_z, 2));
    m = Multiply(m, Scale(vp.scale_x, vp.scale_y, vp.scale_z));
    m = Multiply(m, Rotate(vp.rotation_x, 0));
    m = Multiply(m, Rotate(vp.rotation_y, 1));
    m = Multiply(m, Rotate(vp.rotation_z, 2));
    // The centre the view turns around, in eye coordinates.
    const ViewPoint centre = Apply(m, 0, 0, 0);
    // The centre has to be taken before this step: from here on the origin is the figure's own, no
    // longer the point the view turns around.
    m = Multiply(m, Translate(f.position_x, f.position_y, f.position_z));
    m = Multiply(m, Scale(f.scale_x, f.scale_y, f.scale_z));
    m = Multiply(m, Rotate(f.rotation_x, 0));
    m = Multiply(m, Rotate(f.rotation_y, 1));
    m = Multiply(m, Rotate(f.rotation_z, 2));
    Matrix inv;
    // With no inverse there is no ray, so the answer is the scene point that the figure's move
    // alone would bring to the centre.
    if (!Invert(m, inv)) return {-f.position_x, plane_y, -f.position_z};
    // The eye looks down its -z axis.
    const ViewPoint eye = Apply(inv, 0, 0, 0);
    // One eye unit ahead, so t below counts eye units of depth.
    const ViewPoint ahead = Apply(inv, 0, 0, -1);
    const double dx = ahead.x - eye.x, dy = ahead.y - eye.y, dz = ahead.z - eye.z;
    if (std::fabs(dy) > 1e-9) {
        // With the eye at y = 5, dy = -0.5 and the plane at 1, t is 8; a dx of 0.25 then shifts x
        // by 2. A t of 0 or less means the plane passes through the eye or lies behind it.
        const double t = (plane_y - eye.y) / dy;
        if (t > 0) return {eye.x + t * dx, plane_y, eye.z + t * dz};
    }
    // The straight distance to the centre, even when panning has moved it off the axis: a centre
    // at (3, 0, -4) gives 5, hence the point (0, 0, -5).
    const double depth = std::sqrt(centre.x * centre.x + centre.y * centre.y + centre.z * centre.z);
    const ViewPoint middle = Apply(inv, 0, 0, -depth);
    return {middle.x, plane_y, middle.z};
}

}  // namespace vm::view
