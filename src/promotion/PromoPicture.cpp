/*
 * Takes a picture from download to tappable: Fetch repeats the request until an image comes or the
 * tries run out, and Arrived then swaps the placeholder for the picture. The click handler is
 * added only at that point, so earlier taps do not reach OnPictureClick. Derived classes supply
 * the address, the size and what a tap does.
 */
#include "promotion/PromoPicture.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrAudio.h"
#include "platform/net/Downloader.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UICollider.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UITexture.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoLink.h"

namespace pc {
PC_REGISTER(PromoPicture) {
    r.Field("_Empty", &PromoPicture::m_Empty)
        .Field("_Loading", &PromoPicture::m_Loading)
        .Custom(
            "m_Retry",
            [](PromoPicture& p, const nlohmann::json& j, ReadContext& ctx) {
                // Stored as a bare number. A picture read in with 3 retries gets one more try, as
                // the next failure makes it 4.
                FieldCodec<int>::Read(j, p.m_Retry.retries, ctx);
            },
            [](const PromoPicture& p) { return nlohmann::json(p.Retries()); })
        .Property("m_Loaded", &PromoPicture::Loaded);
}

// The address is taken by value because the routine reuses it on later tries, when the caller's
// string may be gone.
Routine PromoPicture::Fetch(std::string url, int width, int height, bool resizeCollider) {
    for (;;) {
        auto request = PromoDownload::Picture(Downloader::Get(), url);
        co_await WaitDone(request);
        // A request that succeeds without yielding an image counts as a failed try.
        if (request->Ok() && request->GetImage()) {
            if (auto* texture = Owner().GetComponent<UITexture>()) texture->SetImage(request->GetImage());
            Arrived(width, height, resizeCollider);
            co_return;
        }
        Log::Warning("promotion picture " + PromoDownload::Describe(*request));
        // From a count of 0, failures one to three allow another try at once, without a pause; the
        // fourth ends the routine.
        if (!m_Retry.Failed()) {
            // The placeholder stays for good; a marker that went on turning would promise more.
            GameObject::Destroy(m_Loading.Get());
            co_return;
        }
    }
}

void PromoPicture::Arrived(int width, int height, bool resizeCollider) {
    if (auto* texture = Owner().GetComponent<UITexture>()) texture->SetDimensions(width, height);
    if (resizeCollider)
        if (auto* box = Owner().GetComponent<UICollider>()) box->SetSize({float(width), float(height)});
    GameObject::Destroy(m_Empty.Get());
    GameObject::Destroy(m_Loading.Get());
    m_Loaded = true;
    Ref<PromoPicture> self(this);
    UIEventListener::Get(&Owner())->onClick.Add(
        [self](GameObject*) {
            if (self) self->OnPictureClick();
        },
        this);
}

void PromoPicture::OpenStore(const std::string& address) {
    // Played before the address is checked, so a tap clicks even when the link is refused.
    App::Instance().Audio().PlayOneShot(names::sound::ButtonPress, 1, 1);
    PromoLink::Open(address);
}

}  // namespace pc
