/*
 * Draws a list of points as a flat ribbon turned towards the camera. Submit asks the virtual
 * WorldPoints for the points, measures the length up to each, and emits two vertices per point and
 * two triangles per stretch; LineRenderer supplies points that it keeps itself.
 */
#include "Engine/render/LineRenderer.h"

#include "Engine/render/RenderAssets.h"
#include "Engine/render/passes/DrawQueue.h"

namespace Kestrane {

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("material", material)("width", width)("minScreenWidth", minScreenWidth)("widthAlong", widthAlong)("colorAlong", colorAlong);
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<Vec3> points = WorldPoints();
    Bounds bounds{points.empty() ? Object().Position() : points.front()};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    bounds.size += width;
    return bounds;
}

void RibbonRenderer::Submit(DrawQueue& queue) {
    const std::vector<Vec3> points = WorldPoints();
    std::vector<float> travelled(points.size());
    for (size_t i = 1; i < points.size(); ++i) travelled[i] = travelled[i - 1] + glm::distance(points[i - 1], points[i]);
    // Besides skipping lines with nothing to draw, this keeps the division by the full length
    // below from being by zero.
    if (points.size() < 2 || travelled.back() <= 0) return;
    if (!material) material = MaterialNamed("Streak");

    const Viewpoint& view = queue.From();
    queue.AddGeometry(*material, [&](DrawQueue::Stream& stream) {
        for (size_t i = 0; i < points.size(); ++i) {
            const float along = travelled[i] / travelled.back();
            // Aims from the previous point to the next, so a bend is shared by both stretches; at
            // the ends the point itself stands in for the missing neighbour.
            const Vec3 heading = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
            const Vec3 sight = points[i] - view.position;
            // 2 * distance / projection[1][1] is the picture's height at that distance: 10 metres
            // away with a factor of 2 it is 10 metres, so a share of 0.01 gives 0.1.
            const float thinnest = minScreenWidth * 2 * glm::length(sight) / view.projection[1][1];
            const Vec3 side = Normalized(glm::cross(heading, sight)) * (0.5f * std::max(width, thinnest) * widthAlong.Evaluate(along));
            const PackedColor color = PackColor(colorAlong.Evaluate(along));
            const auto here = uint32_t(stream.vertices.size());
            stream.vertices.push_back({.position = points[i] - side, .color = color, .uv = {along, 0}});
            stream.vertices.push_back({.position = points[i] + side, .color = color, .uv = {along, 1}});
            if (i > 0) stream.indices.insert(stream.indices.end(), {here - 2, here, here - 1, here - 1, here, here + 1});
        }
    });
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("points", points)("worldSpace", worldSpace)("loop", loop);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> world;
    for (const Vec3& point : points) world.push_back(worldSpace ? point : Object().TransformPoint(point));
    // Repeating the first point closes the ring.
    if (loop && !world.empty()) world.push_back(world.front());
    return world;
}

}  // namespace Kestrane
