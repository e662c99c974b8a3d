// A service card's label, filled in from ServiceTexts in the current language.
#include "game/services/ServiceLabel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceTexts.h"

namespace bl {

void ServiceLabel::readFields(FieldReader& reader) {
    reader.read("key", key);
    if (!ServiceTexts::has(key)) Log::warning("ServiceLabel: no service text under the key \"" + key + "\"");
}

void ServiceLabel::translate() const {
    if (!ServiceTexts::has(key)) return;  // keeps the asset's text; the loader has said so once
    if (Text* label = node() ? node()->getComponent<Text>() : nullptr) label->setText(ServiceTexts::local(key));
}

void ServiceLabel::translateAll(const Node& root) {
    for (ServiceLabel* label : root.getComponentsInChildren<ServiceLabel>(true)) label->translate();
}

}  // namespace bl
