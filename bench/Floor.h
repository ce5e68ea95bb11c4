#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BenchGame.h"

class b2World;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pc::bench {

/// The floor a frame of ours is held against: a bare SDL2 + Box2D loop with none of the engine.
/// It draws the same pictures at the same places and sizes with the same software renderer at
/// the same size, and steps a copy of the same Box2D bodies with the same fixed step.
class Floor {
public:
    /// `clipped`: cut each mirrored, unrotated picture to the screen before handing it to SDL.
    /// SDL cuts plain copies itself, but a mirrored one is first copied whole, at its drawn size,
    /// into a scratch surface; this shows what cutting first would save.
    /// Draws into a screen of width x height.
    Floor(const std::vector<DrawItem>& items, b2World& bodies, bool clipped, int width, int height);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    /// One frame of 1/60 s: the fixed steps that are due, then (when drawing) clear, draw, present.
    void Frame(bool draw);
    int Sprites() const { return int(m_Items.size()); }
    int Bodies() const;

private:
    struct Item {
        SDL_Texture* texture;
        bool hasSource;
        int sx, sy, sw, sh;
        float x, y, w, h;
        double degrees;
        int flip;
        unsigned char r, g, b, a;
    };
    int m_Width;
    int m_Height;
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    SDL_Texture* m_White = nullptr;
    std::map<std::uint64_t, SDL_Texture*> m_Textures;  // by picture serial
    std::vector<Item> m_Items;
    std::unique_ptr<b2World> m_World;
    double m_Accumulated = 0;
};

}  // namespace pc::bench
