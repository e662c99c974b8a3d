// Registers the interface component types with the asset loader, and the methods assets may bind to.
#include <string>
#include <variant>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapSwallowingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

// Tells the asset loader which interface components exist and which of their methods a binding may
// call by name. registerUiComponents adds the types and then calls registerUiMethods, which stores
// one small function per type and method name. Each function casts the component to its type and
// unpacks the event's value with valueOr or floatOf, which fall back to a default when the value
// is of another type.
template <class T>
T valueOr(const EventValue& value, T fallback) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return fallback;
}

float floatOf(const EventValue& value) {
    // Whole numbers are accepted for float parameters, so an int 1 becomes 1.0; a value that is
    // neither int nor float gives 0.
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    return valueOr(value, 0.0f);
}

void registerUiMethods() {
    auto& methods = MethodRegistry::instance();
    // The casts here are unchecked, so a function must be given a component of the type it is
    // registered under.
    methods.add("Button", "click", [](Component& c, const EventValue&) { static_cast<Button&>(c).click(); });
    // Only a bool is taken as it is: an int 1 falls back to false and switches the toggle off.
    methods.add("Toggle", "setIsOn",
                [](Component& c, const EventValue& v) { static_cast<Toggle&>(c).setIsOn(valueOr(v, false)); });
    methods.add("Text", "setText",
                [](Component& c, const EventValue& v) { static_cast<Text&>(c).setText(valueOr(v, std::string())); });
    methods.add("Image", "setAlpha",
                [](Component& c, const EventValue& v) { static_cast<Image&>(c).setAlpha(floatOf(v)); });
    methods.add("CanvasGroup", "setAlpha",
                [](Component& c, const EventValue& v) { static_cast<CanvasGroup&>(c).setAlpha(floatOf(v)); });
    methods.add("ScrollView", "scrollToTop",
                [](Component& c, const EventValue&) { static_cast<ScrollView&>(c).scrollToTop(); });
}

}  // namespace

void registerUiComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Canvas>();
    registry.add<RectTransform>();
    registry.add<Image>();
    registry.add<Text>();
    registry.add<Button>();
    registry.add<Toggle>();
    registry.add<ScrollView>();
    registry.add<CanvasGroup>();
    registry.add<VerticalLayoutGroup>();
    registry.add<ContentSizeFitter>();
    registry.add<TapSwallowingLayer>();
    registerUiMethods();
}

}  // namespace bl
