/*
 * Declares the two functions that main calls to register benchmarks before it runs them.
 */
#pragma once

void registerChainBenchmarks();
void registerWindowBenchmarks();
