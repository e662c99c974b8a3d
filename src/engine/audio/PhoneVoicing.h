// Makes a heavy sound recognisable through a phone's small speaker, which plays nothing under about
// 400 Hz: the sound's low part is bent into its own overtones (the ear hears the missing fundamental
// from them), and only the overtones a phone can play are added back. The low part itself stays, for
// headphones and good speakers.
#pragma once

namespace bl {

struct SampleBuffer;

namespace phone_voicing {

// Adds the overtones of everything under 250 Hz, `amount` times as strong as that low part (0: none).
void addOvertones(SampleBuffer& sound, float amount);
// Rounds off the sound's peaks (a soft saturation, as a hard knock through a small speaker would sound)
// until its highest peak is `peakAfter`, so an impulsive sound can be made as loud as others without its
// peak overshooting.
void softenPeaks(SampleBuffer& sound, float peakAfter);

}  // namespace phone_voicing
}  // namespace bl
