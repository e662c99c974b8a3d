// The house advertisement cards and the consent form: countdowns, close buttons, scripted answers.
#include "game/services/AdCardsView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLabel.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTexts.h"
#include "game/services/StandInAnswers.h"

namespace bl {
namespace {

// Runs three full-screen cards: interstitial, rewarded ad and consent form. A show method stores
// the caller's callbacks, then translates and activates its card; the two ad cards also start a
// countdown tween tied to the card's node. Its end makes the interstitial closable or pays the
// reward. Buttons and scripted answers go through the same handlers, which hide the card first and
// then run the stored callback once. A card that is not set answers its caller at once, so that no
// caller is left waiting.
std::string withSeconds(std::string_view textKey, float seconds) {
    // Rounding up keeps the number above 0 while time is left: 1.2 seconds shows 2, and 0.3 shows
    // 1.
    return withValue(ServiceTexts::local(textKey), std::to_string(static_cast<int>(std::ceil(seconds))));
}

void setShown(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void AdCardsView::readFields(FieldReader& reader) {
    reader.read("InterstitialCard", InterstitialCard);
    reader.read("InterstitialCloseButton", InterstitialCloseButton);
    reader.read("RewardedCard", RewardedCard);
    reader.read("RewardedCloseButton", RewardedCloseButton);
    reader.read("ConsentForm", ConsentForm);
    reader.readComponent("InterstitialCountdownText", InterstitialCountdownText);
    reader.readComponent("RewardedCountdownText", RewardedCountdownText);
    reader.readComponent("RewardedCloseText", RewardedCloseText);
    reader.read("interstitialSeconds", interstitialSeconds);
    reader.read("interstitialClosableAfter", interstitialClosableAfter);
    reader.read("rewardedSeconds", rewardedSeconds);
}

void AdCardsView::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>* node :
         {&InterstitialCard, &InterstitialCloseButton, &RewardedCard, &RewardedCloseButton, &ConsentForm})
        map.remap(*node);
    map.remap(InterstitialCountdownText);
    map.remap(RewardedCountdownText);
    map.remap(RewardedCloseText);
}

// A view that fails to register leaves its cards untouched; the registered one hides all three,
// whatever their state in the scene.
void AdCardsView::Awake() {
    if (!registerSingleton()) return;
    setShown(InterstitialCard, false);
    setShown(RewardedCard, false);
    setShown(ConsentForm, false);
}

// The nodes' active flags are the only record of what is shown. Should several be active, the
// consent form wins over the rewarded card, and that over the interstitial.
AdCardsView::Card AdCardsView::shownCard() const {
    if (ConsentForm && ConsentForm->activeSelf()) return Card::ConsentForm;
    if (RewardedCard && RewardedCard->activeSelf()) return Card::Rewarded;
    if (InterstitialCard && InterstitialCard->activeSelf()) return Card::Interstitial;
    return Card::None;
}

void AdCardsView::setLabel(Text* label, const std::string& text) {
    if (label) label->setText(text);
}

// Dereferences the card without a test, so callers check the handle first. Labels are translated
// before the card becomes active, so it appears in the current language.
void AdCardsView::showTranslated(const Handle<Node>& card) {
    ServiceLabel::translateAll(*card);
    card->setActive(true);
}

void AdCardsView::runCountdown(Node* card, Text* label, float seconds, std::string_view textKey,
                               std::function<void()> onEnd) {
    // Written at once so that the label does not keep its previous text until the first tick.
    setLabel(label, withSeconds(textKey, seconds));
    Handle<Text> labelHandle(label);
    // The tween outlives this call, so it needs its own copy of the key; a string_view could point
    // to text that is gone by then. The label is held by a handle, tested at each tick, for the
    // same reason.
    const std::string text(textKey);
    // The value falls from seconds to 0 over that same time, and linear easing makes it equal the
    // seconds left. Passing the card ties the tween to it, so that killing the card's tweens stops
    // the countdown too.
    Engine::current()
        .tweens()
        .value<float>(
            seconds, 0.0f, seconds,
            [labelHandle, text](float left) {
                if (labelHandle) labelHandle->setText(withSeconds(text, left));
            },
            card)
        .ease(Easing::Linear)
        .onComplete(std::move(onEnd));
}

void AdCardsView::showInterstitial(std::function<void()> onClosed) {
    if (!InterstitialCard) {
        if (onClosed) onClosed();
        return;
    }
    interstitialClosed_ = std::move(onClosed);
    interstitialClosable_ = false;
    // Stops a countdown or scripted close left from an earlier showing, which would otherwise act
    // on this one.
    Engine::current().tweens().kill(InterstitialCard.get());
    showTranslated(InterstitialCard);
    setShown(InterstitialCloseButton, false);
    // The countdown covers the wait until the card may be closed, not interstitialSeconds: 2
    // seconds by default. The close button stays hidden until then.
    runCountdown(InterstitialCard.get(), InterstitialCountdownText.get(), interstitialClosableAfter, "closeIn", [this] {
        interstitialClosable_ = true;
        setLabel(InterstitialCountdownText.get(), "");
        setShown(InterstitialCloseButton, true);
        if (StandInAnswers::ad() == StandInAnswers::Ad::Close) OnInterstitialClose();
    });
    // This script lets the card stay up for its full time: max(5, 2) = 5 seconds by default. The
    // maximum matters because OnInterstitialClose ignores a call made before the card is closable.
    if (StandInAnswers::ad() == StandInAnswers::Ad::Reward)
        Engine::current().tweens().delayedCall(
            std::max(interstitialSeconds, interstitialClosableAfter), [this] { OnInterstitialClose(); },
            InterstitialCard.get());
}

void AdCardsView::OnInterstitialClose() {
    // The active test also drops a second tap, since the first one has already hidden the card.
    if (!interstitialClosable_ || !InterstitialCard || !InterstitialCard->activeSelf()) return;
    closeCard(InterstitialCard.get());
    // The member is emptied before the call, so the callback can show another interstitial and
    // store a new callback without losing it.
    if (auto closed = std::exchange(interstitialClosed_, {})) closed();
}

void AdCardsView::showRewarded(std::function<void()> onReward, std::function<void()> onClosed) {
    if (!RewardedCard) {
        if (onClosed) onClosed();
        return;
    }
    rewardEarned_ = std::move(onReward);
    rewardedClosed_ = std::move(onClosed);
    Engine::current().tweens().kill(RewardedCard.get());
    showTranslated(RewardedCard);
    // Unlike the interstitial, this card can be closed from the start: its button reads "skip"
    // during the countdown and "close" after it.
    setShown(RewardedCloseButton, true);
    setLabel(RewardedCloseText.get(), ServiceTexts::local("skip"));
    runCountdown(RewardedCard.get(), RewardedCountdownText.get(), rewardedSeconds, "rewardIn",
                 [this] { endRewardCountdown(); });
    if (StandInAnswers::ad() == StandInAnswers::Ad::Close)
        Engine::current().tweens().delayedCall(
            0.0f, [this] { OnRewardedClose(); }, RewardedCard.get());
}

// The reward is paid here, while the card is still up, so onReward runs before onClosed. Emptying
// rewardEarned_ first keeps it from being paid twice.
void AdCardsView::endRewardCountdown() {
    setLabel(RewardedCountdownText.get(), ServiceTexts::local("rewardEarned"));
    setLabel(RewardedCloseText.get(), ServiceTexts::local("close"));
    if (auto earned = std::exchange(rewardEarned_, {})) earned();
    if (StandInAnswers::ad() == StandInAnswers::Ad::Reward) OnRewardedClose();
}

// Serves both skipping and closing. After a finished countdown rewardEarned_ is already empty, so
// clearing it matters only for a skip.
void AdCardsView::OnRewardedClose() {
    if (!RewardedCard || !RewardedCard->activeSelf()) return;
    rewardEarned_ = {};  // closed early: the countdown's end never comes
    closeCard(RewardedCard.get());
    if (auto closed = std::exchange(rewardedClosed_, {})) closed();
}

// Killing the card's tweens ends its countdown and any scripted close still pending, so neither
// fires on a hidden card.
void AdCardsView::closeCard(Node* card) {
    Engine::current().tweens().kill(card);
    card->setActive(false);
}

void AdCardsView::showConsentForm(std::function<void(bool agreed)> onAnswer) {
    if (!ConsentForm) {
        // With no form to show, the caller is told that the player did not agree.
        if (onAnswer) onAnswer(false);
        return;
    }
    consentAnswered_ = std::move(onAnswer);
    showTranslated(ConsentForm);
    // Scripted answers come after the callback is stored and the form is active, because
    // answerConsent ignores a form that is not up.
    switch (StandInAnswers::consent()) {
        case StandInAnswers::Consent::Agree:
            answerConsent(true);
            break;
        case StandInAnswers::Consent::Decline:
            answerConsent(false);
            break;
        case StandInAnswers::Consent::Ask:
            break;
    }
}

void AdCardsView::OnConsentAgree() { answerConsent(true); }

void AdCardsView::OnConsentDecline() { answerConsent(false); }

void AdCardsView::answerConsent(bool agreed) {
    if (!ConsentForm || !ConsentForm->activeSelf()) return;
    ConsentForm->setActive(false);
    if (auto answered = std::exchange(consentAnswered_, {})) answered(agreed);
}

const char* AdCardsView::shownCardName() {
    AdCardsView* view = Instance();
    // A missing view is treated as Card::None, so this can be called in scenes without one.
    switch (view ? view->shownCard() : Card::None) {
        case Card::Interstitial:
            return "interstitial";
        case Card::Rewarded:
            return "rewarded";
        case Card::ConsentForm:
            return "consent";
        case Card::None:
            break;
    }
    return "none";
}

}  // namespace bl
