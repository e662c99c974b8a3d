// The full-screen cards of the stand-in advertisement service: a house advertisement for Brasslock as
// an interstitial (closable after a few seconds) and as a rewarded ad (pays only when its countdown
// ends), and the consent form. It sits on top of the interface and stops every tap while a card is up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class Node;
class Text;

class AdCardsView : public Cloneable<AdCardsView, SingletonBehaviour<AdCardsView>> {
public:
    enum class Card { None, Interstitial, Rewarded, ConsentForm };

    std::string_view typeName() const override { return "AdCardsView"; }
    // Objects: "InterstitialCard", "InterstitialCloseButton", "RewardedCard", "RewardedCloseButton",
    // "ConsentForm"; labels: "InterstitialCountdownText", "RewardedCountdownText", "RewardedCloseText";
    // timing: "interstitialSeconds", "interstitialClosableAfter", "rewardedSeconds". Every text comes from
    // ServiceTexts in the current language when a card is shown: the countdowns and the rewarded card's
    // button here, the other labels through their ServiceLabel.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void showInterstitial(std::function<void()> onClosed);
    void showRewarded(std::function<void()> onReward, std::function<void()> onClosed);
    void showConsentForm(std::function<void(bool agreed)> onAnswer);
    Card shownCard() const;
    // "interstitial", "rewarded", "consent" or "none" for the card the scene's view shows (none without a view).
    static const char* shownCardName();

    // Bound to the cards' buttons.
    void OnInterstitialClose();
    void OnRewardedClose();
    void OnConsentAgree();
    void OnConsentDecline();

    Handle<Node> InterstitialCard, InterstitialCloseButton, RewardedCard, RewardedCloseButton, ConsentForm;
    Handle<Text> InterstitialCountdownText, RewardedCountdownText, RewardedCloseText;
    float interstitialSeconds = 5.0f;
    float interstitialClosableAfter = 2.0f;
    float rewardedSeconds = 5.0f;

protected:
    void Awake() override;

private:
    // Counts down on label with the text under textKey, read again at every tick so a language change shows.
    void runCountdown(Node* card, Text* label, float seconds, std::string_view textKey, std::function<void()> onEnd);
    void endRewardCountdown();
    void closeCard(Node* card);
    void answerConsent(bool agreed);
    static void setLabel(Text* label, const std::string& text);
    static void showTranslated(const Handle<Node>& card);

    std::function<void()> interstitialClosed_;
    std::function<void()> rewardEarned_;
    std::function<void()> rewardedClosed_;
    std::function<void(bool)> consentAnswered_;
    bool interstitialClosable_ = false;
};

}  // namespace bl
