#pragma once

#include "dsp/filters/creakbox.h"
#include "dsp/filters/filterpod.h"
#include "dsp/filters/four_pole_band_pass.h"
#include "dsp/filters/four_pole_high_pass.h"
#include "dsp/filters/hv_moog.h"
#include "dsp/filters/moog_bandpass.h"
#include "dsp/filters/ms20.h"
#include "processor/chain/run.h"

#include <tuple>

/** One filter of every type for each channel. Switching resets nothing: a filter resumes where it was left. */
class FilterBank
{
public:
    FilterBank() { select (0); }

    /** Reaches the idle filters too. */
    void setSampleRate (float sampleRate)
    {
        for (auto& channel : filters)
            for (auto* filter : listOf (channel))
                filter->setSampleRate (sampleRate);
    }

    /** From any thread. An index that names no "Filter Type" keeps the current one. */
    void select (int type)
    {
        if (type < 0 || type >= (int) numTypes)
            return;

        for (std::size_t channel = 0; channel < maxChannels; ++channel)
            currentFilter[channel].store (listOf (filters[channel])[(std::size_t) type], std::memory_order_relaxed);
    }

    hvdsp_filter& current (std::size_t channel) { return *currentFilter[channel].load (std::memory_order_relaxed); }

private:
    /** In the order of "Filter Type". */
    using Filters =
        std::tuple<hvdsp_filter_hv_moog, hvdsp_filter_creakbox, hvdsp_filter_rbj_low_pass, hvdsp_filter_4PHP,
                   hvdsp_filter_rbj_high_pass, CVannix_filter_4PBPF, hvdsp_filter_rbj_notch, hvdsp_filter_ms20_lp,
                   hvdsp_filter_ms20_hp, CVannix_filter_914, hvdsp_filterpod, hvdsp_filter>;

    static constexpr std::size_t numTypes = std::tuple_size_v<Filters>;
    using List = std::array<hvdsp_filter*, numTypes>;

    static List listOf (Filters& channel)
    {
        return std::apply ([] (auto&... filter) { return List { &filter... }; }, channel);
    }

    PerChannel<Filters> filters;
    PerChannel<std::atomic<hvdsp_filter*>> currentFilter {};
};
