// A loaded full-screen ad of the advertising SDK: whether it can be shown, its response information, and
// the notification that its full-screen content was closed (sent after every shown ad).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/services/AdTypes.h"

namespace bl {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShowAd() const = 0;
    // The answer of the ad network that delivered it.
    virtual std::string GetResponseInfo() const = 0;
    // Frees the ad; it can no longer be shown.
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentClosed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward runs only when the user watched the ad to the end.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

}  // namespace bl
