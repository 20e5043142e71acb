#pragma once

#include "tools/host/audio.h"

/** Two bars of drums and bass, in stereo at 48 kHz, and the same every time. */
Audio makeDemoLoop (double bpm);
