/*
 * Turns pictures of the level and of the poses into bit masks and finds where a pose is wholly
 * covered. `PackLevelMask` and `PackPoseMask` fill the two sides in either order, and
 * `FindFullyCoveredOffsets` slides one over the other. The table of world positions takes its
 * length from the packed level, so it has to be calculated after packing. `InvalidateLevel`
 * empties that table but keeps the poses for the next search.
 */
#include "Scripts/match/bots/vision/BotHidingLevelData.h"

#include <bit>
#include <numeric>

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

constexpr int WordBits = 64;
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

}  // namespace

void BotHidingLevelData::PackLevelMask(std::span<const uint32_t> pixels, int width) {
    // Starting from 1 gives layer 0 even when the picture is empty. The highest bit in use sets
    // the number of layers: bits 0 and 3 make 0b1001, hence four layers, of which 1 and 2 stay
    // wholly empty.
    const uint32_t allBits = std::accumulate(pixels.begin(), pixels.end(), 1u, std::bit_or{});
    _width = width;
    _wordsPerRow = (width + WordBits - 1) / WordBits;
    _layerEmptyBits.assign(std::bit_width(allBits), std::vector(size_t(_wordsPerRow) * MASK_HEIGHT, ~uint64_t{0}));
    _columnLitPixelCounts.assign(width, 0);
    for (int row = 0; row < MASK_HEIGHT; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint32_t pixel = pixels[row * width + column];
            _columnLitPixelCounts[column] += pixel != 0;
            for (uint32_t rest = pixel; rest != 0; rest &= rest - 1)
                _layerEmptyBits[std::countr_zero(rest)][row * _wordsPerRow + column / WordBits] &= ~(uint64_t{1} << column % WordBits);
        }
    }
}

void BotHidingLevelData::InvalidateLevel() {
    _width = 0;
    _columnWorldX.clear();
}

void BotHidingLevelData::ExpectPoses(int count) {
    _queuedPoseCount = count;
    _packedPoseCount = 0;
}

void BotHidingLevelData::PackPoseMask(int poseIndex, std::span<const uint8_t> pixels, int size, int height) {
    // A row of the pose must fit into one 64-bit word. A refused pose is not counted as packed, so
    // `PoseMasksReady` stays false for its set.
    if (size > WordBits || height != MASK_HEIGHT) {
        return Log::Error(Format("Enemy Side Level Vision: cannot pack a {0} x {1} pose against a {2} x {3} level mask", size, height,
                                 WordBits, MASK_HEIGHT));
    }
    if (poseIndex >= int(_poseMasks.size())) _poseMasks.resize(poseIndex + 1);
    PoseMask& pose = _poseMasks[poseIndex] = {.Size = size};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < size; ++column) pose.RowMasks[row] |= uint64_t{pixels[row * size + column] != 0} << column;
        if (pose.RowMasks[row] != 0) pose.OccupiedRows.push_back(row);
    }
    ++_packedPoseCount;
}

uint64_t BotHidingLevelData::EmptyWindow(int layer, int row, int offset) const {
    const uint64_t* words = &_layerEmptyBits[layer][row * _wordsPerRow];
    const int word = offset / WordBits, shift = offset % WordBits;
    // At offset 70 the window starts at bit 6 of word 1 and takes its top 6 bits from word 2. A
    // shift of 0 must skip the second word, since shifting a 64-bit value by 64 is undefined.
    const bool straddles = shift != 0 && word + 1 < _wordsPerRow;
    return words[word] >> shift | (straddles ? words[word + 1] << (WordBits - shift) : 0);
}

std::vector<int> BotHidingLevelData::FindFullyCoveredOffsets(int poseIndex, int layerIndex) const {
    // The casts turn negative indices into huge ones, so one comparison rejects both ends.
    if (_width == 0 || size_t(layerIndex) >= _layerEmptyBits.size()) return {};
    if (size_t(poseIndex) >= _poseMasks.size() || _poseMasks[poseIndex].Size == 0) return {};
    const PoseMask& pose = _poseMasks[poseIndex];
    if (_width < pose.Size) {
        Log::Error(Format("Enemy Side Level Vision: cannot match a {0} wide pose against a {1} wide level mask", pose.Size, _width));
        return {};
    }
    if (pose.OccupiedRows.empty()) {
        Log::Warning(Format("Enemy Side Level Vision: pose {0} rendered no pixels", poseIndex));
        return {};
    }

    std::vector<int> offsets;
    for (int offset = 0; offset <= _width - pose.Size; ++offset) {
        // A pixel shows where the pose is lit and the layer is empty. One such row rules the
        // offset out.
        const auto showsInRow = [&](int row) { return (EmptyWindow(layerIndex, row, offset) & pose.RowMasks[row]) != 0; };
        if (std::ranges::none_of(pose.OccupiedRows, showsInRow)) offsets.push_back(offset);
    }
    return offsets;
}

void BotHidingLevelData::CalculateColumnToWorldXMapping(Vec3 position, Quat rotation, float fieldOfView, float planeZ) {
    const float halfExtent = std::tan(fieldOfView * DegToRad / 2) * float(_width) / MASK_HEIGHT;
    _columnWorldX.resize(_width);
    for (int column = 0; column < _width; ++column) {
        // The added half aims the ray through the middle of the column. With 128 columns and 90
        // degrees, `halfExtent` is 2 and column 0 lies at -0.992, so an unturned camera meets a
        // plane 10 ahead about 19.8 to its left.
        const float across = 2 * (float(column) + 0.5f) / float(_width) - 1;
        const Vec3 ray = rotation * Vec3(halfExtent * across, 0, 1);
        _columnWorldX[column] = std::abs(ray.z) < 1e-5f ? NotANumber : position.x + ray.x * (planeZ - position.z) / ray.z;
    }
}

float BotHidingLevelData::ColumnToWorldX(int column) const {
    return size_t(column) < _columnWorldX.size() ? _columnWorldX[column] : NotANumber;
}

int BotHidingLevelData::WorldXToColumn(float worldX) const {
    const std::vector<float>& table = _columnWorldX;
    if (table.size() < 2) return int(table.size()) - 1;
    const bool rising = table.back() > table.front();
    // The search relies on a table that runs steadily one way. With columns at 0.0, 0.1 and 0.2, x
    // 0.14 lands on column 2, steps back to the nearer 1 and passes, being within 0.05. For x 0.3
    // the last column is 0.1 away, which gives -1.
    const auto beyond = std::ranges::partition_point(table, [=](float x) { return rising ? x < worldX : x > worldX; });
    int column = std::min(int(beyond - table.begin()), int(table.size()) - 1);
    if (column > 0 && std::abs(table[column - 1] - worldX) < std::abs(table[column] - worldX)) --column;
    const float spacing = std::abs(table[column] - table[column > 0 ? column - 1 : 1]);
    return std::abs(table[column] - worldX) <= spacing / 2 ? column : -1;
}

std::vector<float> BotHidingLevelData::GetPositionsInsideBounds(Vec2 bounds) const {
    std::vector<float> inside;
    // NaN fails both comparisons, so columns without a world position drop out.
    std::ranges::copy_if(_columnWorldX, std::back_inserter(inside), [=](float x) { return bounds.x <= x && x <= bounds.y; });
    return inside;
}

int BotHidingLevelData::ColumnLitPixelCount(int column) const {
    return column >= 0 && column < _width ? _columnLitPixelCounts[column] : -1;
}

}  // namespace Kestrane
