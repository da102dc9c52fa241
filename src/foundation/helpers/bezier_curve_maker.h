#pragma once

#include <vector>

#include "engine/base/math.h"

/// Points along Bézier curves, for things that fly. The wrong number of control points is logged and gives zeros.
namespace wm::BezierCurveMaker {

using Points = std::vector<Vec3>;

/// Evenly spaced in t from the first of 3 or 4 control points to the last. A single point is the first.
Points MakeBezierPoints(const Points& controlPoints, int outPointCount);
Vec3 CalculateQuadraticBezierPoint(const Points& controlPoints, float t);
Vec3 CalculateCubicBezierPoint(const Points& controlPoints, float t);

/// A bow to the left or right of the way, whose reach is `curveRatio` of the way's length.
Points MakeShapeCBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftC, int outPointCount);
/// A bow to that side and then a smaller one to the other.
Points MakeShapeSBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftS, int outPointCount);
/// A bow that first swings back behind the start.
Points MakeBackwardAndForwordCBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftC,
                                           int outPointCount);

}  // namespace wm::BezierCurveMaker
