// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pure number conversions shared by the engine and the window.

#include <string>

namespace morvel {

// Rounds to a whole number, halves to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
double roundHalfEven(double value);

// A whole number from 0 to n made from a uniform draw r in [0, 1): r x n, taken in single
// precision, rounded half to even. The two end values come out half as often as the others.
int wholeRandom(float r, int n);

// The decimal text of a rating as the inspector shows it: up to 15 significant digits, an
// exponent for very small or large values, and zero always without a sign.
std::string decimalText(double value);

} // namespace morvel
