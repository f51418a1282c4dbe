#pragma once
// Where the centre of the 3D view looks: the line through the eye and the middle of the panel,
// in the scene's own coordinates (one unit a block, y up, z = -(level z)), from the viewport's
// turn and scale, the camera and the scene figure's transform. Plain arithmetic: no GL.
#include "figure.h"
#include "viewport.h"

namespace vm::view {

struct ViewPoint {
    double x = 0, y = 0, z = 0;
};

// The point of the plane y = plane_y that the middle of the view shows. When the view looks
// along or away from the plane, the point of the plane straight below (or above) the point in
// the middle of the view as deep as the centre the view turns around.
ViewPoint ViewCentreOnPlane(const TGLViewport& viewport, const TGLCamera& camera, const tglfigure& figure,
                            double plane_y);

}  // namespace vm::view
