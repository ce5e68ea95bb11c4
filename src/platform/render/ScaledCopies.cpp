#include "platform/render/ScaledCopies.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace pc {
namespace {
std::size_t CopyBytes(const ScaledCopies::Key& key) { return std::size_t(key.width) * std::size_t(key.height) * 4; }
// ARGB8888 is a packed format: alpha is the top byte of each 32-bit pixel.
constexpr int kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
}  // namespace

ScaledCopies::~ScaledCopies() { Clear(); }

void ScaledCopies::SetBudget(std::size_t bytes) {
    m_Budget = bytes;
    MakeRoom(0);
}

const ScaledCopies::Copy* ScaledCopies::Find(SDL_Renderer* renderer, SDL_Texture* source, const Key& key) {
    if (key.width <= 0 || key.height <= 0) return nullptr;
    const std::size_t bytes = CopyBytes(key);
    if (bytes > m_Budget / 4) return nullptr;
    Entry& e = m_Entries[key];
    const bool steady = e.lastFrame + 1 == m_Frame || e.lastFrame == m_Frame;
    e.lastFrame = m_Frame;
    if (e.copy.texture) return &e.copy;
    if (!steady) return nullptr;
    MakeRoom(bytes);
    e.copy = Make(renderer, source, key);
    if (!e.copy.texture) return nullptr;
    e.bytes = bytes;
    m_Bytes += bytes;
    ++m_Copies;
    return &e.copy;
}

ScaledCopies::Copy ScaledCopies::Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return {};
    // The renderer draws the copy itself, so it samples the picture exactly as it would on the
    // screen; the picture's own pixels go in unblended and untinted.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        const SDL_Rect all{0, 0, key.width, key.height};
        if (key.flip == SDL_FLIP_NONE) ok = SDL_RenderCopy(renderer, source, nullptr, &all) == 0;
        else ok = SDL_RenderCopyEx(renderer, source, nullptr, &all, 0, nullptr, SDL_RendererFlip(key.flip)) == 0;
        SDL_SetTextureBlendMode(source, blend);
    }
    // Read back once to sum up its tiles; a copy that cannot be read is drawn whole.
    PictureTiles tiles;
    if (ok) {
        std::vector<std::uint8_t> px(CopyBytes(key));
        const int pitch = key.width * 4;
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), pitch) == 0)
            tiles = PictureTiles::Classify(px.data(), pitch, key.width, key.height, kAlphaByte);
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return {};
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return {copy, std::move(tiles)};
}

void ScaledCopies::MakeRoom(std::size_t bytes) {
    while (m_Bytes + bytes > m_Budget && m_Copies > 0) {
        auto oldest = m_Entries.end();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if (it->second.copy.texture &&
                (oldest == m_Entries.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        SDL_DestroyTexture(oldest->second.copy.texture);
        m_Bytes -= oldest->second.bytes;
        --m_Copies;
        m_Entries.erase(oldest);
    }
}

void ScaledCopies::NextFrame() {
    ++m_Frame;
    // Sizes seen once and not since are forgotten; copies stay until the budget needs their room.
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (!it->second.copy.texture && it->second.lastFrame + 1 < m_Frame) it = m_Entries.erase(it);
        else ++it;
    }
}

void ScaledCopies::Clear() {
    for (auto& [key, e] : m_Entries)
        if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
    m_Entries.clear();
    m_Bytes = 0;
    m_Copies = 0;
}

}  // namespace pc
