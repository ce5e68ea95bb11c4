/*
 * Cuts an outline into convex, counter-clockwise pieces that fit Box2D's vertex limit. Repeated
 * points are dropped and clockwise input is reversed first, because the corner tests read a
 * positive cross product as a left turn. A convex outline stays whole or is fanned, and a concave
 * one loses one ear triangle at a time.
 */
#include "platform/physics/PolygonSplit.h"

#include <algorithm>
#include <cmath>

namespace pc {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so an ear that touches
// another vertex is refused.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Straight corners (a cross product of 0) still count as convex.
bool IsConvex(const std::vector<Vector2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

}  // namespace

float PolygonSplit::SignedArea(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

std::vector<std::vector<Vector2>> PolygonSplit::Split(const std::vector<Vector2>& outline, bool* ok) {
    if (ok) *ok = true;
    std::vector<Vector2> pts;
    for (const Vector2& p : outline)
        if (pts.empty() || Vector2::Distance(pts.back(), p) > 1e-6f) pts.push_back(p);
    while (pts.size() > 1 && Vector2::Distance(pts.front(), pts.back()) <= 1e-6f) pts.pop_back();
    std::vector<std::vector<Vector2>> out;
    if (pts.size() < 3) return out;
    float area = SignedArea(pts);
    if (std::fabs(area) < 1e-9f) return out;
    if (area < 0) std::reverse(pts.begin(), pts.end());

    if (IsConvex(pts)) {
        if (static_cast<int>(pts.size()) <= MaxVertices) {
            out.push_back(pts);
            return out;
        }
        // Fans from the first vertex, each piece sharing its last edge with the next one.
        for (std::size_t i = 1; i + 1 < pts.size(); i += MaxVertices - 2) {
            // With 10 points the step is 6: the first piece takes points 0 and 1 to 7, the second
            // 0, 7, 8 and 9. Both contain the edge from 0 to 7, so no gap is left.
            std::vector<Vector2> piece{pts[0]};
            for (std::size_t j = i; j < pts.size() && j <= i + MaxVertices - 2; ++j) piece.push_back(pts[j]);
            if (piece.size() >= 3) out.push_back(std::move(piece));
        }
        return out;
    }

    // Ear clipping for a concave outline.
    std::vector<Vector2> ring = pts;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                if (InTriangle(ring[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // With no ear found the ring can't shrink, so leaving here is what ends the loop.
        if (!clipped) {
            if (ok) *ok = false;
            return out;
        }
    }
    // A last triangle without area is dropped.
    if (Cross(ring[0], ring[1], ring[2]) > 0) out.push_back(ring);
    return out;
}

}  // namespace pc
