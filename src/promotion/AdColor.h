#pragma once

namespace pc {

/// A feed colour, each channel 0-255 (the feeds' "BGColor" object with keys "r", "g", "b", "a").
struct AdColor {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;
};

}  // namespace pc
