#pragma once
#include <cstdint>
#include <vector>

namespace pc {

/// A picture's alpha, summed up per square tile once, when its pixels are read: a tile is clear
/// (every pixel fully transparent), opaque (every pixel fully solid) or mixed. The software
/// renderer draws a large picture tile by tile from this: clear tiles not at all, opaque ones
/// copied without blending, and only the mixed ones blended.
class PictureTiles {
public:
    /// Tile edge in pixels; the last column and row of tiles may be narrower.
    static constexpr int Size = 64;
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };

    /// No tiles: the pixels were never read.
    PictureTiles() = default;
    /// Sums up 32-bit pixels whose alpha is the byte at `alphaByte` (0 to 3) of each pixel.
    static PictureTiles Classify(const std::uint8_t* pixels, int pitch, int width, int height, int alphaByte);

    bool Empty() const { return m_Kinds.empty(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Columns() const { return m_Columns; }
    int Rows() const { return m_Rows; }
    Kind At(int column, int row) const {
        return m_Kinds[std::size_t(row) * std::size_t(m_Columns) + std::size_t(column)];
    }
    /// Every tile is opaque (false with no tiles).
    bool AllOpaque() const { return !Empty() && m_Opaque == m_Kinds.size(); }
    /// Every tile is mixed (false with no tiles): drawing by tiles would gain nothing.
    bool AllMixed() const { return !Empty() && m_Mixed == m_Kinds.size(); }

private:
    std::vector<Kind> m_Kinds;
    int m_Width = 0;
    int m_Height = 0;
    int m_Columns = 0;
    int m_Rows = 0;
    std::size_t m_Opaque = 0;
    std::size_t m_Mixed = 0;
};

}  // namespace pc
