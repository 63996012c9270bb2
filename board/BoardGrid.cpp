/*
 * Keeps one record per cell in a flat array and converts between cells and board units. Get and
 * Set share the Contains check and the index, so coordinates outside the grid read as null and
 * write nothing. CellAt reverses GetCenterPositionFromCoordinates by testing the centres near a
 * point.
 */
#include "board/BoardGrid.h"

#include <cmath>

namespace mz {

// Negative sizes become 0, a grid that contains no cell. A rebuild drops all records and destroys
// the old HexBoard, so references taken from Cells() earlier must not be used afterwards.
void BoardGrid::Build(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    records_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), nullptr);
    cells_ = std::make_unique<HexBoard>(width_, height_, HexTile::Gravity::Top);
}

std::shared_ptr<MainTile> BoardGrid::Get(int x, int y) const {
    if (!Contains(x, y)) return nullptr;
    const size_t i = static_cast<size_t>(x + y * width_);
    return i < records_.size() ? records_[i] : nullptr;
}

void BoardGrid::Set(int x, int y, std::shared_ptr<MainTile> record) {
    if (!Contains(x, y)) return;
    const size_t i = static_cast<size_t>(x + y * width_);
    if (i < records_.size()) records_[i] = std::move(record);
}

Vector2 BoardGrid::GetCenterPositionFromCoordinates(int x, int y) {
    const float cx = static_cast<float>(HEX_X_OFFSET + HEX_X_DIFF * x);
    // Cell (0, 0) is centred at (91, -79), cell (1, 0) at (228, -158). The bit test counts -1 as
    // odd too, so the off-board columns CellAt tries keep the stagger.
    const float half = (x & 1) == 0 ? 0.5f : 1.0f;
    return {cx, -half * HEX_Y_DIFF - static_cast<float>(HEX_Y_DIFF * y)};
}

Vector2 BoardGrid::GetCenterPositionFromCoordinatesFraction(float x, float y) {
    const float cx = static_cast<float>(HEX_X_OFFSET) + static_cast<float>(HEX_X_DIFF) * x;
    const float half = std::fmod(x, 2.0f) == 0.0f ? 0.5f : 1.0f;
    return {cx, -half * HEX_Y_DIFF - static_cast<float>(HEX_Y_DIFF) * y};
}

std::optional<Point> BoardGrid::CellAt(float px, float py) const {
    const int c0 = static_cast<int>(std::floor(px / HEX_X_DIFF));
    const int r0 = static_cast<int>(std::floor(std::fabs(py) / HEX_Y_DIFF));
    // A point inside a real cell's hexagon is that cell's, even where the circle of an
    // off-board candidate earlier in the scan also reaches it.
    constexpr float kHalfHeight = HEX_Y_DIFF * 0.5f;
    constexpr float kCorner = HEX_Y_DIFF / 1.7320508f;  // centre to corner of a flat-topped hexagon
    for (int col = c0 - 2; col <= c0 + 2; ++col) {
        for (int row = r0 - 2; row <= r0 + 2; ++row) {
            if (!Contains(col, row)) continue;
            const Vector2 c = GetCenterPositionFromCoordinates(col, row);
            const float dx = std::fabs(px - c.x), dy = std::fabs(py - c.y);
            // The slanted edges: dx may reach about 91.2 at the centre's height, but only half
            // that at the top edge.
            if (dy < kHalfHeight && dx * kHalfHeight + dy * kCorner * 0.5f < kCorner * kHalfHeight)
                return Point(col, row);
        }
    }
    // Second pass, for points in no board hexagon. (91, 5), just above cell (0, 0), gives none:
    // off-board (0, -1) is scanned first and its centre is 74 away, within the radius of 91.
    const float radius2 = static_cast<float>(HEX_X_OFFSET * HEX_X_OFFSET);
    for (int col = c0 - 2; col <= c0 + 2; ++col) {
        for (int row = r0 - 2; row <= r0 + 2; ++row) {
            const Vector2 c = GetCenterPositionFromCoordinates(col, row);
            const float dx = px - c.x, dy = py - c.y;
            if (dx * dx + dy * dy < radius2) {
                if (!Contains(col, row)) return std::nullopt;
                return Point(col, row);
            }
        }
    }
    return std::nullopt;
}

}  // namespace mz
