#pragma once
#include "core/MgrScene.h"
#include "outdoor/BG.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace pc {

class Prince;

/// The scene controller of the endless outdoor scenes (MS_ARC, MS_HUN). Three background layers
/// of two tiles each are kept around the prince: every frame WrapLayers moves a tile that has
/// fallen more than a tile width behind him (on the side he faces) two widths ahead, then
/// MoveLayers lets the middle and far layers drift with his speed, which gives depth.
///
/// A scene derives from it and names its tile width and background loop; anything else it does
/// at start goes in an override of Start that calls this one first.
class ScrollingController : public MgrScene {
    PC_COMPONENT(ScrollingController, MgrScene)
public:
    /// Shares of the prince's velocity the middle and far layers move by.
    static constexpr float MidDrift = 0.2f;
    static constexpr float FarDrift = 0.5f;

    /// The scene's tile width in world units.
    virtual float TileWidth() const = 0;
    /// The looping background sound started with the scene.
    virtual const char* BackgroundLoop() const = 0;

    void Start() override;
    void Update() override;

    /// One wrapping step for every layer (near, middle, far), at most one tile per layer.
    void WrapLayers();
    /// The middle and far layers' drift for a prince moving at `speed` for `dt` seconds.
    void MoveLayers(Vector3 speed, float dt);

    // Set on the scene object.
    BG m_BG;
    Ref<GameObject> m_Prince;
    // Filled at start.
    Ref<GameObject> m_PrinceTra;
    Ref<Prince> m_PrinceCtrl;
    float m_TileWidth = 0;
};

}  // namespace pc
