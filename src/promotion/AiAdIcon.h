#pragma once
#include "promotion/AdUnitMessage.h"
#include "promotion/PromoPicture.h"

namespace pc {

/// A round app icon of the top panel; it wobbles when the panel asks, once its picture is here.
class AiAdIcon : public PromoPicture {
    PC_COMPONENT(AiAdIcon, PromoPicture)
public:
    AdUnitMessage m_Unit;
    int m_Shakes = 0;  ///< wobbles played (scripts read it)

    /// Downloads the unit's icon from the panel's base (shown 82 x 82).
    Routine LoadPicture(const AdUnitMessage& unit);
    void OnPictureClick() override;
    /// Plays the wobble once; an icon still waiting for its picture does nothing.
    void Shake();
    int AppID() const { return m_Unit.AppID; }
};

}  // namespace pc
