#pragma once
// Where a message about figures goes: the box stands where it hides the
// fewest of the fields the message names, so that the coach reads it with
// the figures in view. Pure: rectangles in, a rectangle out.

#include <vector>

#include "kit/point.h"
#include "kit/rect.h"

// The bounds within `desk` (desktop coordinates, as all rectangles here)
// for a box of one of `shapes` (its width and height; the usual one first)
// that covers the fewest of `named` (the named fields with their labels);
// among those, the one that covers least of `dialog` (above or below it
// where there is room), then the shape that comes first, then the place
// nearest the centre of the desktop.
TRect placeBesideFields(const std::vector<TPoint>& shapes, const TRect& desk, const TRect& dialog,
                        const std::vector<TRect>& named);
