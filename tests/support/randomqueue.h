// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Random numbers as a test queues them, each in [0, 1). Once the queue is empty, `whenEmpty`
// gives the numbers: 0 unless a test double sets it (0 picks the first candidate, the first
// picture and the first comment of its range).

#include <deque>
#include <functional>

namespace morvel::test {

class RandomQueue : public std::deque<float> {
public:
    using std::deque<float>::deque;
    using std::deque<float>::operator=;

    float next() {
        if (empty())
            return whenEmpty ? whenEmpty() : 0.0f;
        const float r = front();
        pop_front();
        return r;
    }

    std::function<float()> whenEmpty;
};

} // namespace morvel::test
