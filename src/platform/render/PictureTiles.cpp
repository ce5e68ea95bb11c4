/*
 * Reduces a picture's alpha to one kind per square tile in two steps: a walk over the pixel rows
 * gathers two flags per tile, then a walk over the tiles turns the flags into kinds and counts.
 */
#include "platform/render/PictureTiles.h"

#include <algorithm>

namespace pc {

PictureTiles PictureTiles::Classify(const std::uint8_t* pixels, int pitch, int width, int height, int alphaByte) {
    PictureTiles t;
    // Null pixels or an empty size give the value without tiles, for which Empty() is true.
    if (!pixels || width <= 0 || height <= 0) return t;
    t.m_Width = width;
    t.m_Height = height;
    // Rounds up: 130 pixels make 3 columns, the last one 2 pixels wide.
    t.m_Columns = (width + Size - 1) / Size;
    t.m_Rows = (height + Size - 1) / Size;
    // Per tile: whether any pixel is not fully clear, and whether any is not fully solid.
    std::vector<std::uint8_t> seenSome(std::size_t(t.m_Columns) * std::size_t(t.m_Rows), 0);
    std::vector<std::uint8_t> seenLess(seenSome.size(), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(pitch) + std::size_t(alphaByte);
        const std::size_t base = std::size_t(y / Size) * std::size_t(t.m_Columns);
        for (int c = 0; c < t.m_Columns; ++c) {
            const int x1 = std::min(width, (c + 1) * Size);
            // The OR stays 0 only while every alpha is 0, the AND stays 255 only while every alpha
            // is 255.
            std::uint8_t any = 0, all = 255;
            for (int x = c * Size; x < x1; ++x) {
                const std::uint8_t a = row[std::size_t(x) * 4];
                any |= a;
                all &= a;
            }
            seenSome[base + std::size_t(c)] |= std::uint8_t(any != 0);
            seenLess[base + std::size_t(c)] |= std::uint8_t(all != 255);
        }
    }
    t.m_Kinds.resize(seenSome.size());
    for (std::size_t i = 0; i < seenSome.size(); ++i) {
        const Kind k = !seenSome[i] ? Kind::Clear : !seenLess[i] ? Kind::Opaque : Kind::Mixed;
        t.m_Kinds[i] = k;
        t.m_Opaque += k == Kind::Opaque;
        t.m_Mixed += k == Kind::Mixed;
    }
    return t;
}

}  // namespace pc
