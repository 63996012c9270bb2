#include "tools/artgen/RectPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mz::artgen {

RectPacker::RectPacker(int atlasWidth, int padding) : width_(atlasWidth), padding_(padding) {}

int RectPacker::SuggestWidth(const std::vector<PackSize>& sizes, int padding) {
    double area = 0;
    int widest = 0;
    for (const PackSize& s : sizes) {
        area += double(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    // A little slack for what the skyline wastes; multiples of 16 keep sizes tidy.
    const int square = int(std::ceil(std::sqrt(area * 1.15)));
    const int w = std::max({widest, square, 64});
    return (w + 15) / 16 * 16;
}

int RectPacker::FitAt(std::size_t i, int w) const {
    const int x = skyline_[i].x;
    if (x + w > width_) return -1;
    int y = 0;
    int remaining = w;
    for (std::size_t j = i; remaining > 0; ++j) {
        if (j >= skyline_.size()) return -1;
        y = std::max(y, skyline_[j].y);
        remaining -= skyline_[j].w;
    }
    return y;
}

void RectPacker::Place(std::size_t i, int x, int y, int w, int h) {
    // The new segment covers [x, x + w) at y + h; segments it hides are cut away.
    Segment top{x, y + h, w};
    std::vector<Segment> next;
    next.reserve(skyline_.size() + 2);
    for (std::size_t j = 0; j < i; ++j) next.push_back(skyline_[j]);
    next.push_back(top);
    const int end = x + w;
    for (std::size_t j = i; j < skyline_.size(); ++j) {
        Segment s = skyline_[j];
        const int sEnd = s.x + s.w;
        if (sEnd <= end) continue;
        if (s.x < end) {
            s.w = sEnd - end;
            s.x = end;
        }
        next.push_back(s);
    }
    // Neighbours at the same height merge, which keeps the skyline short.
    skyline_.clear();
    for (const Segment& s : next) {
        if (!skyline_.empty() && skyline_.back().y == s.y) {
            skyline_.back().w += s.w;
        } else {
            skyline_.push_back(s);
        }
    }
}

bool RectPacker::Pack(const std::vector<PackSize>& sizes, std::vector<PackRect>& out) {
    out.assign(sizes.size(), PackRect{});
    height_ = 0;
    // The usable area starts `padding` in from the left and top; each rectangle
    // reserves `padding` more to its right and below, so gaps are never smaller.
    skyline_.assign(1, Segment{padding_, padding_, std::max(0, width_ - padding_)});
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    for (std::size_t k : order) {
        const int w = sizes[k].w + padding_;
        const int h = sizes[k].h + padding_;
        int bestY = -1, bestX = 0;
        std::size_t bestI = 0;
        for (std::size_t i = 0; i < skyline_.size(); ++i) {
            const int y = FitAt(i, w);
            if (y < 0) continue;
            // Segments run left to right, so on a tie the leftmost place stays.
            if (bestY < 0 || y < bestY) {
                bestY = y;
                bestX = skyline_[i].x;
                bestI = i;
            }
        }
        if (bestY < 0) return false;
        Place(bestI, bestX, bestY, w, h);
        out[k] = PackRect{bestX, bestY, sizes[k].w, sizes[k].h};
        height_ = std::max(height_, bestY + h);
    }
    if (height_ == 0) height_ = 2 * padding_;
    return true;
}

}  // namespace mz::artgen
