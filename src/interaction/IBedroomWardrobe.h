#pragma once

namespace pc {

class GameObject;

/// What a hot-spot asks of the bedroom's wardrobe (BED_Cloth implements it).
class IBedroomWardrobe {
public:
    virtual ~IBedroomWardrobe() = default;
    /// Restarts the open door when it is shown.
    virtual void ResetOpenDoor() = 0;
    /// Where a dressed prince stands in front of the wardrobe (its m_OutPos), or null.
    virtual GameObject* OutPosition() const = 0;
};

}  // namespace pc
