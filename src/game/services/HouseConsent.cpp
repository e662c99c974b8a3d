// The stand-in consent form: asked until the player has answered once; the answer is saved.
#include "game/services/HouseConsent.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/AdCardsView.h"
#include "game/services/ServiceRecord.h"
#include "game/services/ServiceText.h"

namespace bl {

// Decides whether the player must still be asked for consent, and keeps the answer. The saved
// record is read on first need and then held in memory; a new answer replaces the held one and is
// written out. Showing the form is left to AdCardsView, which calls back with the choice.
HouseConsent::HouseConsent(std::string saveFolder)
    : record_(std::make_unique<ServiceRecord>(std::move(saveFolder), RECORD_KEY)) {}

// Defined here because the header only declares ServiceRecord, and unique_ptr needs the full type
// to delete it.
HouseConsent::~HouseConsent() = default;

std::optional<bool> HouseConsent::answer() {
    // The outer optional tells whether the record was read, the inner one whether it held an
    // answer. So "not answered" is remembered too and the record is not loaded again.
    if (!loaded_) {
        std::optional<bool> saved;
        const std::string text = record_->load();
        if (!text.empty()) {
            // With exceptions off, broken text gives a discarded value, which is not an object and
            // so counts as not answered.
            const auto json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_object() && json.value("answered", false)) saved = json.value("agreed", false);
        }
        loaded_ = saved;
    }
    return *loaded_;
}

bool HouseConsent::isRequired() { return !answer().has_value(); }

void HouseConsent::remember(bool agreed) {
    loaded_ = std::optional<bool>(agreed);
    nlohmann::json json;
    json["answered"] = true;
    json["agreed"] = agreed;
    json["date"] = dateText(Engine::current().platform().localTime());
    record_->save(json.dump());
}

void HouseConsent::Update(const ConsentRequestParameters&, Callback onUpdated) {
    if (onUpdated) onUpdated(std::nullopt);
}

void HouseConsent::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
    if (!isRequired()) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    AdCardsView* view = AdCardsView::Instance();
    if (!view) {
        // Nothing is remembered here, so the form stays required.
        if (onDismissed) onDismissed(AdError{"The consent form could not be shown: there is no screen for it."});
        return;
    }
    // A weak pointer keeps the open form from prolonging this object's life. If it is gone by
    // then, the answer is not saved, but onDismissed still runs.
    std::weak_ptr<HouseConsent> self = weak_from_this();
    view->showConsentForm([self, onDismissed](bool agreed) {
        Log::info(agreed ? "Consent form answered: agree" : "Consent form answered: decline");
        if (auto consent = self.lock()) consent->remember(agreed);
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace bl
