/*
 * Turns an anti-aliased coverage picture into signed distances from each texel to the shape's
 * edge. Squared distances are found twice, to the shape and to its surroundings, each time with a
 * pass over the columns and one over the rows, and the difference of the roots gives the sign.
 */
#include "Engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Kestrane {
namespace {

// Has to stay finite: two infinite heights would subtract to NaN in Crossing.
constexpr float Far = 1e12f;

/// The exact squared distance transform along one line, as the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class LineTransform {
public:
    explicit LineTransform(int longest) : _heights(longest), _roots(longest), _starts(longest + 1) {}

    void operator()(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) _heights[i] = line[i * stride];
        BuildEnvelope(count);
        for (int i = 0, k = 0; i < count; ++i) {
            while (_starts[k + 1] < static_cast<float>(i)) ++k;
            line[i * stride] = _heights[_roots[k]] + static_cast<float>((i - _roots[k]) * (i - _roots[k]));
        }
    }

private:
    float Crossing(int a, int b) const {
        // With equal heights at 3 and 0 this is 9 / 6 = 1.5, halfway between them.
        return (_heights[a] - _heights[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
    }

    void BuildEnvelope(int count) {
        _roots[0] = 0;
        _starts[0] = -INFINITY;
        _starts[1] = INFINITY;
        for (int i = 1, k = 0; i < count; ++i) {
            // A root whose stretch would begin at or after this crossing is hidden and dropped.
            // The -INFINITY start of root 0 ends the search.
            float start = Crossing(i, _roots[k]);
            while (start <= _starts[k]) start = Crossing(i, _roots[--k]);
            _roots[++k] = i;
            _starts[k] = start;
            _starts[k + 1] = INFINITY;
        }
    }

    std::vector<float> _heights;
    std::vector<int> _roots;
    std::vector<float> _starts;
};

/// Squared distances to the shape, or to its surroundings. A partly covered texel starts with its share of a texel.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, int width, int height, bool toShape) {
    std::vector<float> grid(coverage.size());
    std::ranges::transform(coverage, grid.begin(), [toShape](uint8_t value) {
        const int covered = toShape ? value : 255 - value;
        // At coverage 51 the gap is 0.5 - 0.2 = 0.3 towards the shape and 0 towards the
        // surroundings, so the field holds -0.3.
        const float gap = std::max(0.5f - static_cast<float>(covered) / 255, 0.0f);
        return covered == 0 ? Far : gap * gap;
    });
    LineTransform transform(std::max(width, height));
    for (int x = 0; x < width; ++x) transform(&grid[x], height, width);
    // Works on the columns' results, since squared distances along the two axes add up.
    for (int y = 0; y < height; ++y) transform(&grid[y * width], width, 1);
    return grid;
}

}  // namespace

std::vector<float> SignedDistanceField(std::span<const uint8_t> coverage, int width, int height) {
    std::vector<float> field = SquaredDistances(coverage, width, height, false);
    const std::vector<float> outside = SquaredDistances(coverage, width, height, true);
    for (size_t i = 0; i < field.size(); ++i) field[i] = std::sqrt(field[i]) - std::sqrt(outside[i]);
    return field;
}

}  // namespace Kestrane
