/*
 * Builds flight paths as rows of points on quadratic or cubic Bézier curves. The shape functions
 * place one or two control points beside the straight way by means of Beside, then leave the
 * sampling to MakeBezierPoints. That picks the formula by the number of control points.
 */
#include "foundation/helpers/bezier_curve_maker.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace wm::BezierCurveMaker {
namespace {

/// A point given in lengths of the way: so far along it, and so far to its left or right.
Vec3 Beside(Vec3 start, Vec3 end, float along, float aside, bool left) {
    const float length = Length(end - start);
    const Vec3 direction = Normalized(end - start);
    // A quarter turn in the xy plane; the z of the direction plays no part in it. From (0,0,0) to
    // (10,0,0), with 0.2 along and 0.5 aside to the left, the result is (2,5,0).
    const Vec3 toLeft = Normalized(Vec3(-direction.y, direction.x, 0));
    return start + direction * (along * length) + (left ? toLeft : -toLeft) * (aside * length);
}

}  // namespace

Points MakeBezierPoints(const Points& controlPoints, int outPointCount) {
    // A negative count gives an empty list. The points start as zeros and stay so when the control
    // points are refused.
    Points points(std::max(outPointCount, 0));
    if (controlPoints.size() < 3) {
        Log::Error("此函数贝塞尔曲线的输入控制点不能小于3个");
    } else if (controlPoints.size() > 4) {
        Log::Error("此函数贝塞尔曲线的输入控制点不能大于4个");
    } else {
        const auto pointAt = controlPoints.size() == 4 ? CalculateCubicBezierPoint : CalculateQuadraticBezierPoint;
        // Five points make four steps, so t runs 0, 0.25, 0.5, 0.75, 1. The lower limit of 1
        // avoids dividing zero by zero for a single point.
        const auto steps = static_cast<float>(std::max(Count(points) - 1, 1));
        for (int i = 0; i < Count(points); ++i) points[i] = pointAt(controlPoints, static_cast<float>(i) / steps);
    }
    return points;
}

Vec3 CalculateQuadraticBezierPoint(const Points& controlPoints, float t) {
    if (controlPoints.size() != 3) {
        Log::Error("二次贝塞尔曲线的控制点个数必须为3个");
        return {};
    }
    const float s = 1 - t;
    // The weights add up to 1 for every t; halfway they are 0.25, 0.5 and 0.25.
    return s * s * controlPoints[0] + 2 * s * t * controlPoints[1] + t * t * controlPoints[2];
}

Vec3 CalculateCubicBezierPoint(const Points& controlPoints, float t) {
    if (controlPoints.size() != 4) {
        Log::Error("三次贝塞尔曲线的控制点个数必须为4个");
        return {};
    }
    const float s = 1 - t;
    // Halfway the weights are 0.125, 0.375, 0.375 and 0.125, so the inner points pull hardest
    // there.
    return s * s * s * controlPoints[0] + 3 * s * s * t * controlPoints[1] + 3 * s * t * t * controlPoints[2] +
           t * t * t * controlPoints[3];
}

Points MakeShapeCBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftC, int outPointCount) {
    // The control point attracts the curve but is not on it. Its weight peaks at one half, so a
    // ratio of 0.5 over a way of 10 puts the point 5 aside and the curve at most 2.5.
    return MakeBezierPoints({startPoint, Beside(startPoint, endPoint, 0.2f, curveRatio, leftC), endPoint},
                            outPointCount);
}

Points MakeShapeSBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftS, int outPointCount) {
    const Vec3 first = Beside(startPoint, endPoint, 0.2f, curveRatio, leftS);
    // Lies on the opposite side, further along and only 0.6 times as far out, which makes the
    // second bow the smaller one.
    const Vec3 second = Beside(startPoint, endPoint, 0.6f, 0.6f * curveRatio, !leftS);
    return MakeBezierPoints({startPoint, first, second, endPoint}, outPointCount);
}

Points MakeBackwardAndForwordCBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveRatio, bool leftC,
                                           int outPointCount) {
    // The negative share puts this point behind the start by 0.3 of the way's length.
    const Vec3 behind = Beside(startPoint, endPoint, -0.3f, curveRatio, leftC);
    const Vec3 ahead = Beside(startPoint, endPoint, 0.6f, 0.5f * curveRatio, leftC);
    return MakeBezierPoints({startPoint, behind, ahead, endPoint}, outPointCount);
}

}  // namespace wm::BezierCurveMaker
