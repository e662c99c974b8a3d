/*
 * Turns the JSON text of an animator controller into the shared data that animators play, or into
 * one message that says where the text is wrong. Parameters are read first, then the named clips,
 * then the layers, because conditions look up parameters and states look up clips by name. Names
 * are resolved to indexes or shared clip pointers on the way, so the finished controller needs no
 * JSON. Helpers report a problem through one stored message and hand back false or null, which
 * each caller passes straight up. Curves draw their slot numbers from one counter that runs across
 * all clips.
 */
#include "engine/anim/AnimatorControllerParser.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

namespace bl {

namespace {

using nlohmann::json;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Builds the path shown in messages. With where "layers[0]", list "states" and index 2 it gives
// "layers[0] / states[2]"; an empty where leaves out the separator, giving just "states[2]".
std::string item(const std::string& where, const char* list, size_t index) {
    return where + (where.empty() ? "" : " / ") + list + "[" + std::to_string(index) + "]";
}

// Walks the JSON once, building the controller; stops at the first problem and keeps its message.
class Parser {
public:
    // Meant for one document per Parser: the clip library, slot counter and error message are not
    // reset here. A null result means error() holds the reason, and the half-built controller is
    // released with the local pointer.
    std::shared_ptr<AnimatorController> parse(const json& root) {
        auto controller = std::make_shared<AnimatorController>();
        controller_ = controller.get();
        if (!expectKeys(root, "controller", {"parameters", "clips", "layers"})) return nullptr;
        // The order matters: parseCondition needs the parameters and parseState needs the clip
        // library, and both run inside parseLayers.
        if (!parseParameters(root) || !parseClipLibrary(root) || !parseLayers(root)) return nullptr;
        // Set last, because clips written inline in states take slots too, so the total is known
        // only after the layers. Clips with 3 and 2 curves use slots 0 to 4 and give 5.
        controller->curveSlots = nextSlot_;
        return controller;
    }
    const std::string& error() const { return error_; }

private:
    // Returns false so that a bool parser can report and leave in one statement. Only the first
    // message is kept, so the innermost, most exact place survives while callers unwind. An empty
    // where stands for the document's top level and adds no prefix.
    bool fail(const std::string& where, const std::string& message) {
        if (error_.empty()) error_ = where.empty() ? message : where + ": " + message;
        return false;
    }

    // Refuses fields outside the allowed list, so a misspelled optional field is reported instead
    // of silently leaving its default. It also makes sure the value is an object, which the key
    // lookups that follow rely on. It does not notice missing fields; field and the callers do
    // that.
    bool expectKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) {
        if (!object.is_object()) return fail(where, "expected an object");
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
                return fail(where, "unknown field " + inQuotes(it.key()));
        return true;
    }

    // Reads a field when present; a field of the wrong type is a problem, an absent one only when required.
    template <class T>
    bool field(const json& object, const char* key, T& out, const std::string& where, bool required = false) {
        auto it = object.find(key);
        // An absent optional field leaves out untouched, so whatever the caller put there
        // beforehand is the default.
        if (it == object.end()) return required ? fail(where, std::string("missing field ") + inQuotes(key)) : true;
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return fail(where, std::string("field ") + inQuotes(key) + " must be a string");
            out = it->template get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) return fail(where, std::string("field ") + inQuotes(key) + " must be true or false");
            out = it->template get<bool>();
        } else if constexpr (std::is_same_v<T, int>) {
            // A number written as 3.0 is stored by the JSON library as floating point and is
            // refused here, while the float branch below takes both 3 and 3.0.
            if (!it->is_number_integer())
                return fail(where, std::string("field ") + inQuotes(key) + " must be an integer");
            out = it->template get<int>();
        } else {
            static_assert(std::is_same_v<T, float>);
            if (!it->is_number()) return fail(where, std::string("field ") + inQuotes(key) + " must be a number");
            out = it->template get<float>();
            // Every float read through here is zero or more. Callers use that to start out at -1
            // and recognise an absent field afterwards, as with a clip's length and a transition's
            // exitTime.
            if (out < 0.0f) return fail(where, std::string("field ") + inQuotes(key) + " must not be negative");
        }
        return true;
    }

    // An absent list reads as an empty one, so callers can loop without a special case. Null means
    // the field is not a list and the message is already stored. The pointer refers into the JSON
    // document or to empty_, so it must not outlive either.
    const json* list(const json& object, const char* key, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) return &empty_;
        if (!it->is_array()) {
            fail(where, std::string("field ") + inQuotes(key) + " must be a list");
            return nullptr;
        }
        return &*it;
    }

    // --- parameters

    bool parseParameters(const json& root) {
        const json* entries = list(root, "parameters", "");
        if (!entries) return false;
        for (size_t i = 0; i < entries->size(); ++i) {
            const json& entry = (*entries)[i];
            const std::string where = item("", "parameters", i);
            AnimatorParameter parameter;
            std::string type;
            if (!expectKeys(entry, where, {"name", "type", "default"}) ||
                !field(entry, "name", parameter.name, where, true) || !field(entry, "type", type, where, true))
                return false;
            const std::string named = where + " " + inQuotes(parameter.name);
            // Checked before the parameter is added, otherwise it would find itself. Conditions
            // and animators address parameters by name, so a second one of the same name could not
            // be reached.
            if (controller_->findParameter(parameter.name) >= 0) return fail(named, "a second parameter of that name");
            if (type == "int") {
                parameter.type = ParameterType::Int;
                if (!field(entry, "default", parameter.defaultValue, named)) return false;
            } else if (type == "bool" || type == "trigger") {
                parameter.type = type == "bool" ? ParameterType::Bool : ParameterType::Trigger;
                // Bools and triggers are written as true or false but stored as 1 or 0, the form
                // that values and conditions share. Without a default they start at 0.
                bool value = false;
                if (!field(entry, "default", value, named)) return false;
                parameter.defaultValue = value ? 1 : 0;
            } else {
                return fail(named, "type must be \"bool\", \"int\" or \"trigger\", not " + inQuotes(type));
            }
            controller_->parameters.push_back(std::move(parameter));
        }
        return true;
    }

    // --- clips

    bool parseClipLibrary(const json& root) {
        auto it = root.find("clips");
        if (it == root.end()) return true;
        if (!it->is_object()) return fail("", "field \"clips\" must be an object of named clips");
        for (auto clip = it->begin(); clip != it->end(); ++clip) {
            // The key becomes part of the place in messages, for example: clips "walk" /
            // curves[0].
            auto parsed = parseClip(*clip, "clips " + inQuotes(clip.key()));
            if (!parsed) return false;
            // States that name this clip share the one object, and with it the slots of its
            // curves. A clip written inline in a state is parsed separately and gets slots of its
            // own.
            library_[clip.key()] = parsed;
        }
        return true;
    }

    // Used for library clips and for clips written inline in a state. Null means a problem has
    // been reported. A clip without curves or events is accepted and has length 0 unless one is
    // given.
    std::shared_ptr<const AnimationClip> parseClip(const json& entry, const std::string& where) {
        auto clip = std::make_shared<AnimationClip>();
        // -1 marks an absent length; field refuses negative numbers, so the file cannot produce
        // it.
        float length = -1.0f;
        if (!expectKeys(entry, where, {"length", "curves", "events"}) || !field(entry, "length", length, where))
            return nullptr;
        const json* curves = list(entry, "curves", where);
        const json* events = list(entry, "events", where);
        if (!curves || !events) return nullptr;
        float end = 0.0f;
        for (size_t i = 0; i < curves->size(); ++i) {
            AnimationCurve curve;
            if (!parseCurve((*curves)[i], item(where, "curves", i), curve)) return nullptr;
            end = std::max(end, curve.endTime());
            clip->curves.push_back(std::move(curve));
        }
        for (size_t i = 0; i < events->size(); ++i) {
            AnimationEvent event;
            if (!parseEvent((*events)[i], item(where, "events", i), event)) return nullptr;
            end = std::max(end, event.time);
            clip->events.push_back(std::move(event));
        }
        // The length may extend a clip but not cut it. With a last curve end at 1.0 and an event
        // at 1.5, an absent length becomes 1.5, a length of 2.0 is kept, and 1.2 is refused.
        if (length >= 0.0f && length < end) {
            fail(where, "length " + std::to_string(length) + " is shorter than its last key or event");
            return nullptr;
        }
        clip->length = length >= 0.0f ? length : end;
        // Events may be listed in any order in the file but are stored by time. The stable sort
        // keeps events of the same time in the order they were written.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return clip;
    }

    // Decides what a curve drives and, from that, how its keys must look: size is the number of
    // values per key, and boolValues allows true and false in them. It reads curve.path, so the
    // path must be filled in before the call.
    bool parseTarget(const std::string& property, AnimationCurve& curve, int& size, bool& boolValues,
                     const std::string& where) {
        static const std::map<std::string, CurveTarget> transformParts = {
            {"position", CurveTarget::Position}, {"rotation", CurveTarget::Rotation}, {"scale", CurveTarget::Scale}};
        // "position.y": one axis of a transform.
        std::string whole = property;
        // Only a dot followed by exactly one character can name an axis. For "position.y" the dot
        // is at 8 and the size is 10, so whole becomes "position" and axis 1. "position.w" is out
        // of range, keeps its full text and goes on to the property lookup below.
        if (const size_t dot = property.find('.'); dot != std::string::npos && dot + 2 == property.size()) {
            const char axis = property.back();
            if (transformParts.count(property.substr(0, dot)) && axis >= 'x' && axis <= 'z') {
                whole = property.substr(0, dot);
                curve.axis = axis - 'x';
            }
        }
        if (auto part = transformParts.find(whole); part != transformParts.end()) {
            // Only transform curves need a child path; the active flag and component properties
            // are accepted with an empty one.
            if (curve.path.empty())
                return fail(where, "the animator's own transform is not animated; give the curve a child path");
            curve.target = part->second;
            // A negative axis means the whole position, rotation or scale, with three values per
            // key; a single axis takes one.
            size = curve.axis < 0 ? 3 : 1;
            return true;
        }
        if (property == "active") {
            curve.target = CurveTarget::Active;
            // An on/off flag has no values in between, so the curve steps whatever the file says.
            curve.step = true;
            size = 1;
            boolValues = true;
            return true;
        }
        const size_t dot = property.find('.');
        // Splits at the first dot: the text before it and all the text after it are the two names
        // looked up. A property without a dot cannot be a registered one, so it is reported as
        // unknown along with the names that would work.
        curve.property = dot == std::string::npos
                             ? nullptr
                             : AnimatableProperties::find(property.substr(0, dot), property.substr(dot + 1));
        if (!curve.property) {
            std::string known;
            for (auto& name : AnimatableProperties::names()) known += ", " + name;
            return fail(where,
                        "unknown property " + inQuotes(property) + " (position, rotation, scale, active" + known + ")");
        }
        curve.target = CurveTarget::Property;
        curve.step = curve.property->step;
        size = curve.property->size;
        // A stepped property with a single value may be keyed with true and false as well as with
        // numbers.
        boolValues = curve.property->step && size == 1;
        return true;
    }

    // Fills in the curve step by step: path and easing first, then the target, then the keys,
    // whose shape depends on the target.
    bool parseCurve(const json& entry, const std::string& where, AnimationCurve& curve) {
        std::string property;
        std::string easing;
        bool step = false;
        if (!expectKeys(entry, where, {"path", "property", "keys", "step", "ease"}) ||
            !field(entry, "path", curve.path, where) || !field(entry, "property", property, where, true) ||
            !field(entry, "step", step, where) || !field(entry, "ease", easing, where))
            return false;
        // Without a name the curve keeps the easing it was constructed with; an empty string
        // counts as no name.
        if (!easing.empty()) {
            const std::optional<Easing> named = easingFromName(easing);
            if (!named) return fail(where, "unknown easing " + inQuotes(easing) + " (Linear, InQuad, OutBack, …)");
            curve.easing = *named;
        }
        const std::string named = where + " " + inQuotes(curve.path + (curve.path.empty() ? "" : ":") + property);
        int size = 0;
        bool boolValues = false;
        if (!parseTarget(property, curve, size, boolValues, named)) return false;
        // The file can turn stepping on but not off: "step": false on an "active" curve still
        // steps, because parseTarget has already set it.
        curve.step = curve.step || step;
        const json* keys = list(entry, "keys", named);
        if (!keys) return false;
        if (keys->empty()) return fail(named, "a curve needs at least one key");
        for (size_t i = 0; i < keys->size(); ++i)
            if (!parseKey((*keys)[i], size, boolValues, item(named, "keys", i), curve)) return false;
        // Taken once the curve has been read completely, so slots run from 0 without gaps across
        // all clips of the controller.
        curve.slot = nextSlot_++;
        return true;
    }

    // A key is one flat array, the time followed by size values. For a whole position, [0.5, 1, 2,
    // 3] is time 0.5 and the value (1, 2, 3), so the array must have 3 + 1 entries. The size must
    // not exceed 4, the components of the vector that holds the value.
    bool parseKey(const json& key, int size, bool boolValues, const std::string& where, AnimationCurve& curve) {
        const std::string shape = "a key is [time, " + std::to_string(size) + (size == 1 ? " value]" : " values]");
        if (!key.is_array() || key.size() != static_cast<size_t>(size) + 1 || !key[0].is_number())
            return fail(where, shape);
        const float time = key[0].get<float>();
        if (time < 0.0f) return fail(where, "a key's time must not be negative");
        // Keys are refused rather than sorted when they go back in time. Two keys at the same time
        // are allowed.
        if (!curve.times.empty() && time < curve.times.back()) return fail(where, "keys must be in time order");
        // Components beyond size stay 0.
        glm::vec4 value(0.0f);
        for (int c = 0; c < size; ++c) {
            const json& number = key[static_cast<size_t>(c) + 1];
            if (boolValues && number.is_boolean())
                value[c] = number.get<bool>() ? 1.0f : 0.0f;
            else if (number.is_number())
                value[c] = number.get<float>();
            else
                return fail(where, shape + (boolValues ? " (true, false or a number)" : " (numbers)"));
        }
        // Both lists grow together and only after the whole key has been checked, so times[i]
        // belongs to values[i].
        curve.times.push_back(time);
        curve.values.push_back(value);
        return true;
    }

    bool parseEvent(const json& entry, const std::string& where, AnimationEvent& event) {
        if (!expectKeys(entry, where, {"time", "method", "argument"}) ||
            !field(entry, "time", event.time, where, true) || !field(entry, "method", event.method, where, true))
            return false;
        if (event.method.empty()) return fail(where, "an event needs a method name");
        auto argument = entry.find("argument");
        // An explicit null means the same as leaving the argument out: the event carries none.
        if (argument == entry.end() || argument->is_null())
            event.argument = std::monostate{};
        else if (argument->is_string())
            event.argument = argument->get<std::string>();
        else if (argument->is_boolean())
            event.argument = argument->get<bool>();
        else if (argument->is_number_integer())
            event.argument = argument->get<int>();
        else if (argument->is_number())
            event.argument = argument->get<float>();
        else
            return fail(where, "an event's argument is a string, a number or true/false");
        return true;
    }

    // --- layers and states

    bool parseLayers(const json& root) {
        const json* layers = list(root, "layers", "");
        if (!layers) return false;
        if (layers->empty()) return fail("", "a controller needs at least one layer");
        for (size_t i = 0; i < layers->size(); ++i) {
            AnimatorLayer layer;
            // Stands unless the entry has a name of its own. It takes part in the check for
            // duplicates: an unnamed first layer is "Layer0", so a later layer may not be called
            // that.
            layer.name = "Layer" + std::to_string(i);
            if (!parseLayerShape((*layers)[i], item("", "layers", i), layer)) return false;
            // Added only after its shape has passed, since parseLayerShape compares the name with
            // the layers already in the controller. Each entry adds exactly one layer, so the
            // second pass can use the same index for both.
            controller_->layers.push_back(std::move(layer));
        }
        // Transitions name their targets; read them once every state of the layer is known.
        for (size_t i = 0; i < layers->size(); ++i)
            if (!parseLayerTransitions((*layers)[i], controller_->layers[i], layerWhere(i))) return false;
        return true;
    }

    std::string layerWhere(size_t i) const {
        return item("", "layers", i) + " " + inQuotes(controller_->layers[i].name);
    }

    // Reads all of a layer except its transitions. Their fields are let through by expectKeys here
    // and in parseState but stay unread until parseLayerTransitions.
    bool parseLayerShape(const json& entry, const std::string& where, AnimatorLayer& layer) {
        std::string defaultState;
        if (!expectKeys(entry, where, {"name", "defaultState", "states", "anyStateTransitions"}) ||
            !field(entry, "name", layer.name, where) || !field(entry, "defaultState", defaultState, where))
            return false;
        const std::string named = where + " " + inQuotes(layer.name);
        for (auto& other : controller_->layers)
            if (other.name == layer.name) return fail(named, "a second layer of that name");
        const json* states = list(entry, "states", named);
        if (!states) return false;
        if (states->empty()) return fail(named, "a layer needs at least one state");
        for (size_t i = 0; i < states->size(); ++i) {
            AnimatorState state;
            if (!parseState((*states)[i], item(named, "states", i), layer, state)) return false;
            // States are added one at a time, so parseState can check each new name against those
            // before it. Their order matches the JSON list, which parseLayerTransitions relies on.
            layer.states.push_back(std::move(state));
        }
        // Looked up after all states are known. If the field is absent or empty, the index stays 0
        // and the layer starts in its first state.
        if (!defaultState.empty()) {
            layer.defaultState = layer.findState(defaultState);
            if (layer.defaultState < 0)
                return fail(named, "default state " + inQuotes(defaultState) + " is not a state");
        }
        return true;
    }

    // The layer is passed in as built so far, only for the check on names. A negative speed is
    // refused by field; playing backwards is written as "reverse" instead.
    bool parseState(const json& entry, const std::string& where, const AnimatorLayer& layer, AnimatorState& state) {
        if (!expectKeys(entry, where, {"name", "clip", "speed", "loop", "reverse", "transitions"}) ||
            !field(entry, "name", state.name, where, true) || !field(entry, "speed", state.speed, where) ||
            !field(entry, "loop", state.loop, where) || !field(entry, "reverse", state.reverse, where))
            return false;
        const std::string named = where + " " + inQuotes(state.name);
        if (layer.findState(state.name) >= 0) return fail(named, "a second state of that name in the layer");
        auto clip = entry.find("clip");
        // A state without a clip is valid: it has length 0 and only waits for a transition.
        if (clip == entry.end()) return true;
        if (clip->is_string()) {
            auto found = library_.find(clip->get<std::string>());
            if (found == library_.end()) return fail(named, "no clip named " + inQuotes(clip->get<std::string>()));
            state.clip = found->second;
            return true;
        }
        // Anything that is not a string is taken as an inline clip, so null or a number fails in
        // parseClip with "expected an object".
        state.clip = parseClip(*clip, named + " / clip");
        return state.clip != nullptr;
    }

    // Runs once the layer's states are final, because transitions store their target as an index
    // into that list. The order of the transitions in the file is kept.
    bool parseLayerTransitions(const json& entry, AnimatorLayer& layer, const std::string& where) {
        const json* anyState = list(entry, "anyStateTransitions", where);
        if (!anyState) return false;
        for (size_t i = 0; i < anyState->size(); ++i) {
            AnimatorTransition transition;
            if (!parseTransition((*anyState)[i], item(where, "anyStateTransitions", i), layer, true, transition))
                return false;
            layer.anyStateTransitions.push_back(std::move(transition));
        }
        // Indexing a const JSON object needs the key to exist. It does, because parseLayerShape
        // has already refused a layer without states.
        const json& states = entry["states"];
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const std::string stateWhere = item(where, "states", s) + " " + inQuotes(layer.states[s].name);
            const json* transitions = list(states[s], "transitions", stateWhere);
            if (!transitions) return false;
            for (size_t i = 0; i < transitions->size(); ++i) {
                AnimatorTransition transition;
                if (!parseTransition((*transitions)[i], item(stateWhere, "transitions", i), layer, false, transition))
                    return false;
                layer.states[s].transitions.push_back(std::move(transition));
            }
        }
        return true;
    }

    // Shared by any-state and ordinary transitions; fromAnyState only decides whether toSelf is
    // allowed. An ordinary transition may still name its own state as the target.
    bool parseTransition(const json& entry, const std::string& where, const AnimatorLayer& layer, bool fromAnyState,
                         AnimatorTransition& transition) {
        std::string to;
        float exitTime = -1.0f;
        if (!expectKeys(entry, where, {"to", "conditions", "exitTime", "duration", "offset", "toSelf"}) ||
            !field(entry, "to", to, where, true) || !field(entry, "exitTime", exitTime, where) ||
            !field(entry, "duration", transition.duration, where) ||
            !field(entry, "offset", transition.offset, where) || !field(entry, "toSelf", transition.toSelf, where))
            return false;
        if (transition.toSelf && !fromAnyState) return fail(where, "toSelf is for any-state transitions");
        transition.targetState = layer.findState(to);
        if (transition.targetState < 0) return fail(where, "transition to missing state " + inQuotes(to));
        // An absent exitTime leaves the optional empty, while 0 is a real value that counts as
        // given. The two must stay apart for the check on empty transitions below.
        if (exitTime >= 0.0f) transition.exitTime = exitTime;
        const json* conditions = list(entry, "conditions", where);
        if (!conditions) return false;
        for (size_t i = 0; i < conditions->size(); ++i) {
            TransitionCondition condition;
            if (!parseCondition((*conditions)[i], item(where, "conditions", i), condition)) return false;
            transition.conditions.push_back(condition);
        }
        // With neither of them the transition would have nothing to wait for. An exitTime alone is
        // enough, and so is a single condition.
        if (transition.conditions.empty() && !transition.exitTime)
            return fail(where, "a transition needs conditions or an exitTime");
        return true;
    }

    // The parameter's type decides which comparisons are allowed. For an int parameter,
    // {"parameter": "combo", "greater": 2} has one comparison and becomes mode Greater with value
    // 2.
    bool parseCondition(const json& entry, const std::string& where, TransitionCondition& condition) {
        std::string name;
        if (!expectKeys(entry, where, {"parameter", "equals", "notEquals", "greater", "less"}) ||
            !field(entry, "parameter", name, where, true))
            return false;
        condition.parameter = controller_->findParameter(name);
        if (condition.parameter < 0) return fail(where, "unknown parameter " + inQuotes(name));
        const std::string named = where + " " + inQuotes(name);
        const ParameterType type = controller_->parameters[static_cast<size_t>(condition.parameter)].type;
        // "parameter" is known to be present and expectKeys has let only comparisons through
        // besides it, so the rest of the entry is the number of comparisons.
        const size_t comparisons = entry.size() - 1;
        if (type == ParameterType::Trigger) {
            condition.mode = ConditionMode::TriggerSet;
            // Being set is the whole condition, so value stays 0.
            return comparisons == 0 ? true : fail(named, "a trigger condition takes no comparison");
        }
        if (type == ParameterType::Bool) {
            bool value = false;
            // Only "equals" is offered, since a bool that must differ from true can be written as
            // equal to false.
            if (comparisons != 1 || !entry.contains("equals"))
                return fail(named, "a bool condition is {\"parameter\": …, \"equals\": true or false}");
            if (!field(entry, "equals", value, named)) return false;
            condition.mode = ConditionMode::Equals;
            condition.value = value ? 1 : 0;
            return true;
        }
        static const std::pair<const char*, ConditionMode> modes[] = {{"equals", ConditionMode::Equals},
                                                                      {"notEquals", ConditionMode::NotEquals},
                                                                      {"greater", ConditionMode::Greater},
                                                                      {"less", ConditionMode::Less}};
        if (comparisons != 1) return fail(named, "an int condition has one of equals, notEquals, greater or less");
        for (auto& [key, mode] : modes)
            if (entry.contains(key)) {
                condition.mode = mode;
                return field(entry, key, condition.value, named);
            }
        // Not reached: exactly one comparison is present at this point and the table lists every
        // name that expectKeys allows.
        return false;
    }

    // Points at the controller that parse owns, so the helpers can look up what has been read so
    // far.
    AnimatorController* controller_ = nullptr;
    // Named clips, needed only while parsing. States keep the ones they use alive through shared
    // pointers; a clip that no state names goes away with the parser, though its slots stay
    // counted.
    std::map<std::string, std::shared_ptr<const AnimationClip>> library_;
    int nextSlot_ = 0;
    std::string error_;
    // What list returns for an absent field; a member, so the pointer stays valid as long as the
    // parser.
    const json empty_ = json::array();
};

}  // namespace

// On success error is cleared; on failure the result is null and error holds the first problem
// found. The text is not needed after the call, because the controller holds copies.
std::shared_ptr<const AnimatorController> parseAnimatorController(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested next, instead of a throw.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "the controller is not valid JSON";
        return nullptr;
    }
    Parser parser;
    auto controller = parser.parse(root);
    error = controller ? std::string() : parser.error();
    return controller;
}

}  // namespace bl
