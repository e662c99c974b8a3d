// Registers the speech-board component types and their bindable methods with the asset loader.
#pragma once

namespace bl {
void registerMessageComponents();
}
