// The stand-in ad network: loads answer after a short delay, or fail when a script says so.
#include "game/services/HouseAds.h"

#include "engine/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/services/HouseAdCards.h"
#include "game/services/StandInAnswers.h"

namespace bl {

// Plays the part of an ad network without any requests. Initialisation answers at once, while a
// load creates its ad immediately and delivers it through a delayed call. The request's keywords
// are not used.
void HouseAds::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) onInitialized();
}

template <class Ad>
void HouseAds::answerLater(std::shared_ptr<Ad> ad, LoadCallback<Ad> onLoaded) {
    Engine::current().tweens().delayedCall(LOAD_SECONDS, [ad = std::move(ad), onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        // The script is consulted when the delay ends, so a change made during the wait still
        // decides this load.
        if (StandInAnswers::ad() == StandInAnswers::Ad::Fail)
            onLoaded(nullptr, AdError{"No fill: the house ad network has nothing to show."});
        else
            onLoaded(ad, std::nullopt);
    });
}

void HouseAds::LoadInterstitial(const std::string& unitId, const AdRequest&, LoadCallback<InterstitialAd> onLoaded) {
    // The interface type is named explicitly because the new pointer is to HouseInterstitialAd,
    // which would not match the callback's type by deduction.
    answerLater<InterstitialAd>(std::make_shared<HouseInterstitialAd>(unitId), std::move(onLoaded));
}

void HouseAds::LoadRewarded(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> onLoaded) {
    answerLater<RewardedAd>(std::make_shared<HouseRewardedAd>(unitId), std::move(onLoaded));
}

}  // namespace bl
