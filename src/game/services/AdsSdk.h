// The advertising SDK as the game uses it: initialisation and loading of interstitial and rewarded ads.
// Load answers arrive later, with the ad or an error.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/AdTypes.h"
#include "game/services/FullScreenAd.h"

namespace bl {

class AdsSdk {
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, AdResult error)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              LoadCallback<RewardedAd> onLoaded) = 0;
};

}  // namespace bl
