/*
 * Sorts swipes by the sign of sideways: negative runs the left bindings, positive the right ones,
 * and 0 runs neither. Both lists are loaded and remapped together.
 */
#include "engine/input/SwipeDetector.h"

#include "engine/assets/FieldReader.h"

namespace bl {

void SwipeDetector::readFields(FieldReader& reader) {
    readSwipeFields(reader);
    reader.read("onSwipeLeft", onSwipeLeft.bindings);
    reader.read("onSwipeRight", onSwipeRight.bindings);
}

void SwipeDetector::remapReferences(const ReferenceMap& map) {
    onSwipeLeft.remap(map);
    onSwipeRight.remap(map);
}

void SwipeDetector::swiped(const Finger& finger, const Swipe& swipe) {
    if (swipe.sideways < 0) onSwipeLeft.invoke(&finger);
    if (swipe.sideways > 0) onSwipeRight.invoke(&finger);
}

}  // namespace bl
