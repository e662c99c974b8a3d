// A hint list entry: its pictures and title follow the hint's unlocked flag; a tap runs its callback.
#include "game/hints/HintComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

constexpr float LABEL_GREY = 242.0f / 255.0f;
constexpr float LOCKED_ALPHA = 2.0f / 3.0f;

}  // namespace

void HintComponent::readFields(FieldReader& reader) {
    reader.readComponents("HintImage", HintImage);
    reader.readComponent("HintNameText", HintNameText);
}

void HintComponent::remapReferences(const ReferenceMap& map) {
    for (Handle<Image>& image : HintImage) map.remap(image);
    map.remap(HintNameText);
}

void HintComponent::SetHintData(const HintContent& data, Callback callback) {
    HintData = data;
    hintCallback = std::move(callback);
    // Each picture is shown with its own object, so a picture may be made of several parts.
    if (HintImage.size() > 0 && HintImage[0]) HintImage[0]->node()->setActive(!data.lockedState);
    if (HintImage.size() > 1 && HintImage[1]) HintImage[1]->node()->setActive(data.lockedState);
    if (HintNameText) {
        HintNameText->setText(Words::local(data.HintName, Words::HintShortWords));
        HintNameText->color = {LABEL_GREY, LABEL_GREY, LABEL_GREY, data.lockedState ? 1.0f : LOCKED_ALPHA};
    }
}

void HintComponent::onHintClick() {
    if (hintCallback) hintCallback(HintData);
}

}  // namespace bl
