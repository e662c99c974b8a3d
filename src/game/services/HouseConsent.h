// The stand-in consent component: the form is required until the player has answered it once; the
// answer is kept in the save folder under its own key.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/services/ConsentService.h"

namespace bl {

class ServiceRecord;

class HouseConsent : public ConsentService, public std::enable_shared_from_this<HouseConsent> {
public:
    static constexpr const char* RECORD_KEY = "consentanswer";

    explicit HouseConsent(std::string saveFolder);
    ~HouseConsent() override;

    void Update(const ConsentRequestParameters& parameters, Callback onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Callback onDismissed) override;

    bool isRequired();
    // The saved answer: true agreed, false declined, none not answered yet.
    std::optional<bool> answer();

private:
    void remember(bool agreed);

    std::unique_ptr<ServiceRecord> record_;
    std::optional<std::optional<bool>> loaded_;  // the answer once read
};

}  // namespace bl
