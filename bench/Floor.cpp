#include "Floor.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/render/Texture.h"

namespace pc::bench {
namespace {

unsigned char Channel(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Floor::Floor(const std::vector<DrawItem>& items, b2World& bodies, bool clipped, int width, int height)
    : m_Width(width), m_Height(height) {
    m_Target = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_ARGB8888);
    m_Sdl = SDL_CreateSoftwareRenderer(m_Target);
    SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, 0xffffffff);
    m_White = SDL_CreateTextureFromSurface(m_Sdl, white);
    SDL_SetTextureBlendMode(m_White, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(white);

    for (const DrawItem& d : items) {
        SDL_Texture* t = m_White;
        int tw = 1, th = 1;
        if (d.texture && d.texture->Surface()) {
            SDL_Surface* s = d.texture->Surface();
            auto it = m_Textures.find(s);
            if (it == m_Textures.end()) {
                SDL_Texture* made = SDL_CreateTextureFromSurface(m_Sdl, s);
                SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                it = m_Textures.emplace(s, made).first;
            }
            t = it->second;
            tw = s->w;
            th = s->h;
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
        if (clipped && d.clockwise == 0 && (d.flipX || d.flipY) && item.w > 0 && item.h > 0) {
            float x0 = std::max(item.x, 0.0f), y0 = std::max(item.y, 0.0f);
            float x1 = std::min(item.x + item.w, float(m_Width)), y1 = std::min(item.y + item.h, float(m_Height));
            if (x1 <= x0 || y1 <= y0) continue;
            // The visible part in picture pixels, mirrored where the picture is.
            float u0 = (x0 - item.x) / item.w, u1 = (x1 - item.x) / item.w;
            float v0 = (y0 - item.y) / item.h, v1 = (y1 - item.y) / item.h;
            if (d.flipX) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
            if (d.flipY) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
            item.hasSource = true;
            item.sx = int(std::floor(u0 * tw));
            item.sy = int(std::floor(v0 * th));
            item.sw = std::max(1, int(std::ceil(u1 * tw)) - item.sx);
            item.sh = std::max(1, int(std::ceil(v1 * th)) - item.sy);
            // The destination of exactly those whole pixels, so the scale stays what it was (a
            // picture drawn at its own size keeps SDL's plain copy).
            float a0 = float(item.sx) / float(tw), a1 = float(item.sx + item.sw) / float(tw);
            float b0 = float(item.sy) / float(th), b1 = float(item.sy + item.sh) / float(th);
            if (d.flipX) std::tie(a0, a1) = std::pair(1 - a1, 1 - a0);
            if (d.flipY) std::tie(b0, b1) = std::pair(1 - b1, 1 - b0);
            const float x = item.x, y = item.y, w = item.w, h = item.h;
            item.x = x + a0 * w;
            item.y = y + b0 * h;
            item.w = (a1 - a0) * w;
            item.h = (b1 - b0) * h;
        }
        m_Items.push_back(item);
    }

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
    for (auto& [s, t] : m_Textures) SDL_DestroyTexture(t);
    if (m_White) SDL_DestroyTexture(m_White);
    if (m_Sdl) SDL_DestroyRenderer(m_Sdl);
    if (m_Target) SDL_FreeSurface(m_Target);
}

int Floor::Bodies() const { return m_World->GetBodyCount(); }

void Floor::Frame(bool draw) {
    m_Accumulated += 1.0 / BenchGame::Fps;
    for (int i = 0; i < 8 && m_Accumulated >= 0.02 - 1e-9; ++i) {
        m_World->Step(0.02f, 8, 3);
        m_Accumulated -= 0.02;
    }
    if (!draw) return;
    SDL_SetRenderDrawColor(m_Sdl, 0, 0, 0, 255);
    SDL_RenderClear(m_Sdl);
    for (const Item& it : m_Items) {
        SDL_SetTextureColorMod(it.texture, it.r, it.g, it.b);
        SDL_SetTextureAlphaMod(it.texture, it.a);
        SDL_Rect src{it.sx, it.sy, it.sw, it.sh};
        SDL_FRect dst{it.x, it.y, it.w, it.h};
        if (it.degrees == 0 && it.flip == 0) SDL_RenderCopyF(m_Sdl, it.texture, it.hasSource ? &src : nullptr, &dst);
        else
            SDL_RenderCopyExF(m_Sdl, it.texture, it.hasSource ? &src : nullptr, &dst, it.degrees, nullptr,
                              SDL_RendererFlip(it.flip));
    }
    SDL_RenderPresent(m_Sdl);
}

}  // namespace pc::bench
