/*
 * Hands a swipe's four-way direction to the run-time listeners first, under safeCall, and then to
 * the bindings loaded from the asset.
 */
#include "engine/input/FourWaySwipe.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SafeCall.h"

namespace bl {

void FourWaySwipe::readFields(FieldReader& reader) {
    readSwipeFields(reader);
    reader.read("onSwipe", onSwipe.bindings);
}

void FourWaySwipe::swiped(const Finger&, const Swipe& swipe) {
    safeCall("FourWaySwipe.onSwiped", [&] { onSwiped.invoke(swipe.direction); });
    onSwipe.invoke(swipe.direction);
}

}  // namespace bl
