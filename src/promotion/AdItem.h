#pragma once
#include "platform/scene/Ref.h"
#include "promotion/AdItemMessage.h"
#include "promotion/PromoPicture.h"

namespace pc {

class UILabel;

/// An app icon of the promotion wall's grid, with its name under it.
class AdItem : public PromoPicture {
    PC_COMPONENT(AdItem, PromoPicture)
public:
    Ref<UILabel> m_IconName;  ///< "_IconName": the caption
    AdItemMessage m_Message;

    /// Captions the icon and downloads its picture (shown 100 x 100).
    Routine LoadPicture(const AdItemMessage& item);
    void OnPictureClick() override;
    int AppID() const { return m_Message.AppID; }
};

}  // namespace pc
