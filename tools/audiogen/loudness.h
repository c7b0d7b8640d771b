// Loudness as broadcasters measure it (ITU-R BS.1770 / EBU R128): K-weighted integrated
// loudness with its two gates, loudness range, true peak through 4x oversampling, and
// where the energy lies in the spectrum. The mastering and the tests both measure here.
#pragma once
#include <complex>
#include <vector>

#include "dsp.h"

namespace ag {

// -70 LUFS stands for silence (below the absolute gate).
constexpr double kSilenceLufs = -70;

double IntegratedLufs(const Stereo& s);
// Loudness range in LU: the spread of the 3 s short-term loudness (10th to 95th percentile).
double LoudnessRange(const Stereo& s);
// The loudest 400 ms (momentary loudness), for sounds too short to integrate.
double MaxMomentaryLufs(const Stereo& s);
// The highest level between the samples as a reconstruction filter would draw them, in
// dBTP (dB of full scale).
double TruePeakDb(const Stereo& s);
// Oversampled magnitude of one channel around sample i (the largest of i and the three
// points between it and the next sample).
float TruePeakAt(const std::vector<float>& x, size_t i);

// Shares of the spectrum's energy (both channels) below `lowHz` and above `highHz`.
struct BandShares {
  double low = 0, high = 0;
};
BandShares EnergyShares(const Stereo& s, double lowHz, double highHz);

// An in-place radix-2 FFT (the size a power of two).
void Fft(std::vector<std::complex<double>>& a);

// How alike the two channels are: 1 for mono, 0 for unrelated channels.
double ChannelCorrelation(const Stereo& s);

// A mono sound as a centred stereo one, the way the game's mixer hears it.
Stereo Centred(const Mono& m);

inline double ToDb(double amplitude) { return amplitude > 1e-12 ? 20 * std::log10(amplitude) : -240; }
inline double FromDb(double db) { return std::pow(10.0, db / 20); }

}  // namespace ag
