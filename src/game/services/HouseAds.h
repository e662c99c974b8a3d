// The stand-in advertisement SDK: every ad is a house advertisement for Brasslock, shown as a card of
// AdCardsView. Loads answer after a short "network" delay; a play script can make them fail.
#pragma once

#include <memory>
#include <string>

#include "game/services/AdsSdk.h"

namespace bl {

class HouseAds : public AdsSdk {
public:
    static constexpr float LOAD_SECONDS = 0.5f;

    void Initialize(std::function<void()> onInitialized) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) override;

private:
    // Answers a load later: the ad, or the error when loads fail.
    template <class Ad>
    void answerLater(std::shared_ptr<Ad> ad, LoadCallback<Ad> onLoaded);
};

}  // namespace bl
