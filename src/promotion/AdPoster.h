#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "promotion/AdItemMessage.h"
#include "promotion/PromoPicture.h"

namespace pc {

class PosterMove;

/// A wide poster of the promotion wall's carousel; a sideways drag on it slides the carousel.
class AdPoster : public PromoPicture {
    PC_COMPONENT(AdPoster, PromoPicture)
public:
    AdItemMessage m_Message;
    Ref<PosterMove> m_PosterMove;  ///< the carousel it belongs to

    void Start() override;
    /// Downloads the poster's picture (shown 556 x 268).
    Routine LoadPicture(const AdItemMessage& item);
    void OnPictureClick() override;
    /// A drag notice, screen pixels: more than 20 to the right slides the posters right, more
    /// than 20 to the left slides them left.
    void OnPosterDrag(Vector2 delta);
    int AppID() const { return m_Message.AppID; }
};

}  // namespace pc
