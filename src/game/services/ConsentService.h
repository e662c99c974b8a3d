// The consent component of the advertising SDK: the consent information update and the consent form,
// shown only where the user's situation requires it.
#pragma once

#include <functional>

#include "game/services/AdTypes.h"

namespace bl {

class ConsentService {
public:
    using Callback = std::function<void(AdResult error)>;

    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequestParameters& parameters, Callback onUpdated) = 0;
    // Loads the form and shows it if required; onDismissed runs when it is gone (at once when not needed).
    virtual void LoadAndShowConsentFormIfRequired(Callback onDismissed) = 0;
};

}  // namespace bl
