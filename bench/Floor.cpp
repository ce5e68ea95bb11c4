/*
 * Replays a captured list of pictures and a copy of the physics bodies with plain SDL and Box2D
 * calls. The constructor does the costly preparation: it uploads textures, cuts pictures and
 * copies bodies, so that Frame holds just the stepping and drawing to be timed. The pictures stay
 * where they were captured; the bodies move, but nothing drawn follows them. The object owns its
 * surface, renderer, textures and world.
 */
#include "Floor.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "platform/render/ScreenCut.h"
#include "platform/render/Texture.h"

namespace pc::bench {
namespace {

// Clamps first, because a value out of range would not fit the byte; the added half rounds to the
// nearest: 0.5 gives 128 and 1 gives 255.
unsigned char Channel(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Floor::Floor(const std::vector<DrawItem>& items, b2World& bodies, bool clipped, int width, int height)
    : m_Width(width), m_Height(height) {
    // The renderer draws straight into this surface, which therefore has to outlive it.
    m_Target = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_ARGB8888);
    m_Sdl = SDL_CreateSoftwareRenderer(m_Target);
    SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
    // One white pixel, stretched and tinted, stands for a plain rectangle, so that items without a
    // picture take the same path as the others.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, 0xffffffff);
    m_White = SDL_CreateTextureFromSurface(m_Sdl, white);
    SDL_SetTextureBlendMode(m_White, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(white);

    for (const DrawItem& d : items) {
        SDL_Texture* t = m_White;
        int tw = 1, th = 1;
        if (d.texture) {
            // Keyed by serial, so a picture shown many times is uploaded once. One whose pixels
            // can't be had is left out, and Sprites() then returns less than the length of the
            // list.
            auto it = m_Textures.find(d.texture->Serial());
            if (it == m_Textures.end()) {
                // The game's own pixels (it keeps none in memory once drawn: read from the file again).
                SDL_Surface* s = d.texture->CopyPixels();
                SDL_Texture* made = s ? SDL_CreateTextureFromSurface(m_Sdl, s) : nullptr;
                if (s) SDL_FreeSurface(s);
                if (!made) continue;
                SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                it = m_Textures.emplace(d.texture->Serial(), made).first;
            }
            t = it->second;
            tw = d.texture->Width();
            th = d.texture->Height();
        }
        Item item{t,
                  false,
                  0,
                  0,
                  tw,
                  th,
                  d.screen.x,
                  d.screen.y,
                  d.screen.width,
                  d.screen.height,
                  d.clockwise,
                  (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0),
                  Channel(d.tint.r),
                  Channel(d.tint.g),
                  Channel(d.tint.b),
                  Channel(d.tint.a)};
        if (clipped && d.clockwise == 0 && (d.flipX || d.flipY)) {
            // Wholly off the screen, so there is nothing to cut and the item is dropped. At x =
            // -50 and a width of 40 the right edge is at -10.
            if (item.x >= float(m_Width) || item.y >= float(m_Height) || item.x + item.w <= 0 || item.y + item.h <= 0)
                continue;
            SDL_Rect part{};
            SDL_FRect screen{item.x, item.y, item.w, item.h};
            // On success the item gets a source part and a smaller destination; otherwise it stays
            // whole and is drawn from the full texture.
            if (CutToScreen(tw, th, item.flip, m_Width, m_Height, part, screen)) {
                item.hasSource = true;
                item.sx = part.x;
                item.sy = part.y;
                item.sw = part.w;
                item.sh = part.h;
                item.x = screen.x;
                item.y = screen.y;
                item.w = screen.w;
                item.h = screen.h;
            }
        }
        m_Items.push_back(item);
    }

    // The copy gets the bodies and their fixtures but no contact listener, so stepping it runs
    // none of the game's callbacks and leaves the game's own world alone.
    m_World = std::make_unique<b2World>(bodies.GetGravity());
    for (b2Body* b = bodies.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = m_World->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            // Box2D clones the shape in CreateFixture, so the game's fixture keeps its own.
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
    }
}

Floor::~Floor() {
    // Textures belong to the renderer and the renderer draws into the surface, so they go in this
    // order.
    for (auto& [s, t] : m_Textures) SDL_DestroyTexture(t);
    if (m_White) SDL_DestroyTexture(m_White);
    if (m_Sdl) SDL_DestroyRenderer(m_Sdl);
    if (m_Target) SDL_FreeSurface(m_Target);
}

int Floor::Bodies() const { return m_World->GetBodyCount(); }

void Floor::Frame(bool draw) {
    m_Accumulated += 1.0 / BenchGame::Fps;
    // A frame adds 16.7 ms and a step takes 20 ms, so six frames make five steps: none in the
    // first, one in each of the next five. The tiny tolerance lets the sixth frame step although
    // the sum may fall just short of 0.02 by rounding. At most 8 steps run in a frame.
    for (int i = 0; i < 8 && m_Accumulated >= 0.02 - 1e-9; ++i) {
        m_World->Step(0.02f, 8, 3);
        m_Accumulated -= 0.02;
    }
    if (!draw) return;
    SDL_SetRenderDrawColor(m_Sdl, 0, 0, 0, 255);
    SDL_RenderClear(m_Sdl);
    for (const Item& it : m_Items) {
        // Tint and alpha are state of the texture, which several items can share, so they are set
        // again for each draw.
        SDL_SetTextureColorMod(it.texture, it.r, it.g, it.b);
        SDL_SetTextureAlphaMod(it.texture, it.a);
        SDL_Rect src{it.sx, it.sy, it.sw, it.sh};
        SDL_FRect dst{it.x, it.y, it.w, it.h};
        // The plain copy when there is neither turn nor mirroring. In the other call the null
        // centre makes SDL turn the picture about the middle of its destination.
        if (it.degrees == 0 && it.flip == 0) SDL_RenderCopyF(m_Sdl, it.texture, it.hasSource ? &src : nullptr, &dst);
        else
            SDL_RenderCopyExF(m_Sdl, it.texture, it.hasSource ? &src : nullptr, &dst, it.degrees, nullptr,
                              SDL_RendererFlip(it.flip));
    }
    // SDL may hold draw calls back until the present, so it has to be part of the timed frame.
    SDL_RenderPresent(m_Sdl);
}

}  // namespace pc::bench
