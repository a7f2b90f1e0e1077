// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's whole answer to the player's first stone: every empty cell rated at ply 1,
// for each cell the player may have opened on, at depths 5 and 8, in both styles.

#include "engine/search.h"

#include <benchmark/benchmark.h>

namespace {

// The depth is read once at every node, so counting those reads counts the nodes.
class NodeCountingSettings : public morvel::SearchSettings {
public:
    NodeCountingSettings(std::int16_t depth, bool doubles)
        : m_depth(depth)
        , m_doubles(doubles) {}
    std::int16_t depthLimit() const override {
        ++nodes;
        return m_depth;
    }
    morvel::SearchStyle style() const override {
        return m_doubles ? morvel::SearchStyle::Doubles : morvel::SearchStyle::Singles;
    }

    mutable std::int64_t nodes = 0;

private:
    std::int16_t m_depth;
    bool m_doubles;
};

void answerToFirstStone(benchmark::State& state) {
    const auto playerCell = static_cast<int>(state.range(0));
    const auto depth = static_cast<std::int16_t>(state.range(1));
    const bool doubles = state.range(2) != 0;
    morvel::Board board{};
    board[playerCell] = -1;

    NodeCountingSettings settings(depth, doubles);
    for (auto _ : state) {
        for (std::int16_t cell = 1; cell <= 9; ++cell) {
            if (board[cell] == 0)
                benchmark::DoNotOptimize(morvel::rateComputerMove(board, cell, 1, settings));
        }
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(settings.nodes) / state.iterations());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(settings.nodes), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(answerToFirstStone)
    ->ArgNames({"player", "depth", "doubles"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {5, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
