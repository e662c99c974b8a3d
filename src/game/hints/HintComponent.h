// One entry of the hint list: a locked and an unlocked picture, the hint's title, and what a tap does.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/hints/HintContent.h"

namespace bl {

class FieldReader;
class Image;
class Text;

class HintComponent : public Cloneable<HintComponent> {
public:
    using Callback = std::function<void(const HintContent&)>;

    std::string_view typeName() const override { return "HintComponent"; }
    // "HintImage" (two pictures: locked, unlocked), "HintNameText".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void SetHintData(const HintContent& data, Callback callback);
    void onHintClick();

    std::vector<Handle<Image>> HintImage;
    Handle<Text> HintNameText;
    Callback hintCallback;
    HintContent HintData;
};

}  // namespace bl
