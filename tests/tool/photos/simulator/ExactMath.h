// exp, log, pow, sin and cos from + - * / alone, so that the simulated photos come out the same, bit
// for bit, wherever the tests run (the C runtimes' own functions differ in the last bit). Accurate
// to a few units in the last place over the ranges the simulator uses.
#pragma once

namespace exact_math {

double Exp(double x);
double Log(double x); // x > 0
double Pow(double x, double y); // x >= 0
double Sin(double radians);
double Cos(double radians);
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double Radians(double degrees) { return degrees * (Pi / 180); }

} // namespace exact_math
