// House ads: shown once each as a card; the reward only after the rewarded card's countdown.
#include "game/services/HouseAdCards.h"

#include "engine/core/Log.h"
#include "game/services/AdCardsView.h"
#include "game/services/StandInAnswers.h"

namespace bl {
namespace {

// A house ad can be shown once, while loads work and the cards are there to show it.
bool canShow(bool shown, bool destroyed) {
    return !shown && !destroyed && StandInAnswers::ad() != StandInAnswers::Ad::Fail && AdCardsView::Instance();
}

std::string responseInfo(const char* kind, const std::string& unitId) {
    return std::string("house ") + kind + " for unit \"" + unitId + "\"";
}

}  // namespace

bool HouseInterstitialAd::CanShowAd() const { return canShow(shown_, destroyed_); }

std::string HouseInterstitialAd::GetResponseInfo() const { return responseInfo("interstitial", unitId_); }

void HouseInterstitialAd::Show() {
    if (!CanShowAd()) return;
    shown_ = true;
    Log::info("House interstitial ad shown");
    // The ad keeps itself alive until its closed notification has run, whoever lets go of it there.
    auto self = shared_from_this();
    AdCardsView::Instance()->showInterstitial([self] { self->OnAdFullScreenContentClosed.invoke(); });
}

bool HouseRewardedAd::CanShowAd() const { return canShow(shown_, destroyed_); }

std::string HouseRewardedAd::GetResponseInfo() const { return responseInfo("rewarded ad", unitId_); }

void HouseRewardedAd::Show(std::function<void(const AdReward&)> onReward) {
    if (!CanShowAd()) return;
    shown_ = true;
    Log::info("House rewarded ad shown");
    auto self = shared_from_this();
    AdCardsView::Instance()->showRewarded(
        [onReward = std::move(onReward)] {
            Log::info("House rewarded ad paid its reward");
            if (onReward) onReward(AdReward{});
        },
        [self] { self->OnAdFullScreenContentClosed.invoke(); });
}

}  // namespace bl
