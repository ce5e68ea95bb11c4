#pragma once
#include <string>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "promotion/PictureRetry.h"

namespace pc {

class GameObject;

/// One promoted app's picture behind its placeholder: the wall's icons and posters and the top
/// panel's icons are all one of these. It downloads the picture (four tries at most, the counter
/// never reset), and when it arrives shows it at its size, removes the placeholder and the loading
/// marker and only then answers taps; a picture that never comes keeps its placeholder for good.
class PromoPicture : public Component {
    PC_COMPONENT(PromoPicture, Component)
public:
    Ref<GameObject> m_Empty;    ///< "_Empty": the placeholder card
    Ref<GameObject> m_Loading;  ///< "_Loading": the loading marker, gone once the picture is here
    PictureRetry m_Retry;

    /// The picture has arrived (the placeholder is gone).
    bool Loaded() const { return m_Loaded; }
    int Retries() const { return m_Retry.retries; }
    /// A tap on the arrived picture: opens the promoted app's store page.
    virtual void OnPictureClick() {}

protected:
    /// Downloads url with the retry rule; on arrival the picture is shown at width x height (and
    /// the tap area made that size when resizeCollider is set).
    Routine Fetch(std::string url, int width, int height, bool resizeCollider);
    /// Plays the button sound and opens the store page (the gate first in the Apple edition).
    static void OpenStore(const std::string& address);

private:
    void Arrived(int width, int height, bool resizeCollider);
    bool m_Loaded = false;
};

}  // namespace pc
