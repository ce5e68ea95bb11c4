#include "platform/render/ScaledCopies.h"

#include <SDL.h>

namespace pc {

ScaledCopies::~ScaledCopies() { Clear(); }

void ScaledCopies::SetBudget(std::size_t bytes) {
    m_Budget = bytes;
    MakeRoom(0);
}

SDL_Texture* ScaledCopies::Find(SDL_Renderer* renderer, SDL_Texture* source, const Key& key) {
    if (key.width <= 0 || key.height <= 0) return nullptr;
    const std::size_t bytes = std::size_t(key.width) * std::size_t(key.height) * 4;
    if (bytes > m_Budget / 4) return nullptr;
    Entry& e = m_Entries[key];
    const bool steady = e.lastFrame + 1 == m_Frame || e.lastFrame == m_Frame;
    e.lastFrame = m_Frame;
    if (e.copy || !steady) return e.copy;
    MakeRoom(bytes);
    e.copy = Make(renderer, source, key);
    if (e.copy) {
        e.bytes = bytes;
        m_Bytes += bytes;
        ++m_Copies;
    }
    return e.copy;
}

SDL_Texture* ScaledCopies::Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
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
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void ScaledCopies::MakeRoom(std::size_t bytes) {
    while (m_Bytes + bytes > m_Budget && m_Copies > 0) {
        auto oldest = m_Entries.end();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if (it->second.copy && (oldest == m_Entries.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        SDL_DestroyTexture(oldest->second.copy);
        m_Bytes -= oldest->second.bytes;
        --m_Copies;
        m_Entries.erase(oldest);
    }
}

void ScaledCopies::NextFrame() {
    ++m_Frame;
    // Sizes seen once and not since are forgotten; copies stay until the budget needs their room.
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (!it->second.copy && it->second.lastFrame + 1 < m_Frame) it = m_Entries.erase(it);
        else ++it;
    }
}

void ScaledCopies::Clear() {
    for (auto& [key, e] : m_Entries)
        if (e.copy) SDL_DestroyTexture(e.copy);
    m_Entries.clear();
    m_Bytes = 0;
    m_Copies = 0;
}

}  // namespace pc
