#pragma once
// Places rectangles in an atlas of a fixed width, growing downward: a skyline
// packer that puts each rectangle where its top ends highest, then leftmost.
// Every rectangle keeps `padding` free pixels to every other one and to the
// atlas edges, room for the edge extrusion and for filtering.

#include <vector>

namespace mz::artgen {

struct PackSize {
    int w = 0, h = 0;
};

struct PackRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class RectPacker {
public:
    RectPacker(int atlasWidth, int padding);

    // Places the sizes (larger ones first internally; the result is in input
    // order). False when one of them is wider than the atlas allows.
    bool Pack(const std::vector<PackSize>& sizes, std::vector<PackRect>& out);
    // Height of the atlas the last Pack needs, bottom padding included.
    int atlasHeight() const { return height_; }
    int atlasWidth() const { return width_; }

    // A width that gives a roughly square atlas for these sizes, never narrower
    // than the widest one needs.
    static int SuggestWidth(const std::vector<PackSize>& sizes, int padding);

private:
    struct Segment {
        int x, y, w;  // the skyline's top edge from x to x + w is at y
    };
    // The lowest top y a rectangle of padded width w gets at skyline index i, or -1.
    int FitAt(std::size_t i, int w) const;
    void Place(std::size_t i, int x, int y, int w, int h);

    int width_, padding_, height_ = 0;
    std::vector<Segment> skyline_;
};

}  // namespace mz::artgen
