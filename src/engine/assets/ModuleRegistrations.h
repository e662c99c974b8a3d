// Each engine module registers its component types and bindable methods here.
#pragma once

namespace bl {
void registerSceneComponents();
void registerRenderComponents();
void registerInputComponents();
void registerUiComponents();
void registerAudioComponents();
void registerAnimComponents();
}  // namespace bl
