/*
 * Shows one poster and passes sideways drags on to its carousel. LoadPicture keeps a copy of the
 * catalogue entry, which a later tap uses to find the store page.
 */
#include "promotion/AdPoster.h"

#include "core/App.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIEventListener.h"
#include "promotion/AdSelection.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PosterMove.h"
#include "promotion/PromoUrls.h"

namespace pc {

PC_REGISTER(AdPoster) { r.Field("m_PosterMove", &AdPoster::m_PosterMove).Property("m_AppID", &AdPoster::AppID); }

void AdPoster::Start() {
    // The callback tests this reference before use, so a drag notice after the poster is gone does
    // nothing.
    Ref<AdPoster> self(this);
    UIEventListener::Get(&Owner())->onDrag.Add(
        [self](GameObject*, Vector2 delta) {
            if (self) self->OnPosterDrag(delta);
        },
        this);
}

Routine AdPoster::LoadPicture(const AdItemMessage& item) {
    m_Message = item;
    return Fetch(PromoUrls::Picture(AdWallFeed::Get().AdUrlRoot(), item.BigAdTexName, ".jpg"), 556, 268, false);
}

void AdPoster::OnPictureClick() { OpenStore(AdSelection::StoreAddress(m_Message, App::Instance().GetExportType())); }

// Only the sideways part counts: 25 calls Move(-1), -25 calls Move(1), and exactly 20 or -20 does
// nothing.
void AdPoster::OnPosterDrag(Vector2 delta) {
    PosterMove* carousel = m_PosterMove.Get();
    if (!carousel) return;
    // A drag during a slide only restarts the carousel's idle time (Move starts nothing then).
    if (delta.x > 20) carousel->Move(-1);
    else if (delta.x < -20) carousel->Move(1);
}

}  // namespace pc
