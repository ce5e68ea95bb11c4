#pragma once
#include <functional>

namespace pc {

/// What a hot-spot asks of the bedroom's prince (BED_Prince implements it): before sleeping,
/// washing, using the window or leaving he changes back to the outfit he came in, and the
/// wardrobe sends a dressed prince to stand in front of it.
class IBedroomPrince {
public:
    /// The outfit he enters and leaves in.
    static constexpr int EntryOutfit = 0;

    virtual ~IBedroomPrince() = default;
    /// The outfit he wears now (0 to 4).
    virtual int CurrentOutfit() const = 0;
    /// Changes to `outfit` with the change effect, then runs `then` (when given).
    virtual void ChangeOutfit(int outfit, std::function<void()> then) = 0;
};

}  // namespace pc
