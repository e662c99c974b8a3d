// Content size fitter settings as assets write them.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void ContentSizeFitter::readFields(FieldReader& reader) {
    auto readFit = [&reader](std::string_view field, Fit& fit) {
        reader.readEnum(field, fit, {{"Unconstrained", Fit::Unconstrained}, {"PreferredSize", Fit::PreferredSize}});
    };
    readFit("horizontalFit", horizontalFit);
    readFit("verticalFit", verticalFit);
}

}  // namespace bl
