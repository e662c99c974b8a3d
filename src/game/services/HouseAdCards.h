// The two kinds of house advertisement: each can be shown once, as a card of AdCardsView.
#pragma once

#include <memory>
#include <string>

#include "game/services/FullScreenAd.h"

namespace bl {

// Holds a unit id and two flags that are set once and not cleared: either one makes CanShowAd
// refuse. Show calls shared_from_this, so the ad must already be owned by a shared_ptr.
class HouseInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitialAd> {
public:
    explicit HouseInterstitialAd(std::string unitId) : unitId_(std::move(unitId)) {}

    bool CanShowAd() const override;
    std::string GetResponseInfo() const override;
    // Only sets the flag: a card already up stays up and still sends its closed notification.
    void Destroy() override { destroyed_ = true; }
    void Show() override;

private:
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class HouseRewardedAd : public RewardedAd, public std::enable_shared_from_this<HouseRewardedAd> {
public:
    explicit HouseRewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}

    bool CanShowAd() const override;
    std::string GetResponseInfo() const override;
    void Destroy() override { destroyed_ = true; }
    // The reward passed on is a default AdReward, of amount 1.
    void Show(std::function<void(const AdReward&)> onReward) override;

private:
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace bl
