#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

#include "platform/render/PictureTiles.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pc {

/// Pictures kept at the size they are drawn (and mirrored as they are drawn), for the software
/// renderer: it copies such a picture row by row instead of scaling the whole of it every frame,
/// and it scales a picture that reaches past the screen's edge into a scratch surface first.
///
/// A copy is made once a picture is drawn at the same size in two drawn frames running, so a
/// picture growing or shrinking under a tween is drawn as it is, not copied anew every frame. The
/// copies live within a budget of bytes (the least recently drawn go first); a copy larger than a
/// quarter of the budget is never made. They belong to one renderer: the owner drops them all with
/// the renderer, when its textures are lost, and at a scene change.
class ScaledCopies {
public:
    struct Key {
        std::uint64_t picture;  ///< Texture::Serial
        int width;
        int height;
        int flip;  ///< SDL_RendererFlip
        auto operator<=>(const Key&) const = default;
    };

    /// A kept copy and its clear, opaque and mixed tiles (read back once, when it is made).
    struct Copy {
        SDL_Texture* texture = nullptr;
        PictureTiles tiles;
    };

    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    void SetBudget(std::size_t bytes);
    std::size_t Budget() const { return m_Budget; }

    /// The copy of `source` (the renderer's texture of the picture) at key's size and mirroring,
    /// made now when the picture was drawn so in the frame before; null when there is none yet (the
    /// caller draws the source itself).
    const Copy* Find(SDL_Renderer* renderer, SDL_Texture* source, const Key& key);
    /// A new frame is being drawn: what was not asked for in the last one stops counting as steady.
    void NextFrame();
    /// Frees every copy (the renderer changes, lost its textures, or the scene changed).
    void Clear();

    std::size_t Count() const { return m_Copies; }
    std::size_t Bytes() const { return m_Bytes; }

private:
    struct Entry {
        Copy copy;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    Copy Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key);
    /// Frees the least recently drawn copies until `bytes` more fit in the budget.
    void MakeRoom(std::size_t bytes);

    std::map<Key, Entry> m_Entries;
    std::uint64_t m_Frame = 1;
    std::size_t m_Budget = 0;
    std::size_t m_Bytes = 0;
    std::size_t m_Copies = 0;
};

}  // namespace pc
