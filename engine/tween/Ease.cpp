#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double Pi = std::numbers::pi;
// How far Back overshoots: about 10 % of the way.
constexpr double BackOvershoot = 1.70158;
constexpr double BackInOutOvershoot = BackOvershoot * 1.525;

// The three shapes every curve family comes in, built from its ease-in curve: out is
// the in curve mirrored through (0.5, 0.5), in-out runs in then out at double speed.
enum class Shape { In, Out, InOut };

template <typename InCurve> double Shaped(Shape shape, double t, InCurve in)
{
    switch (shape) {
    case Shape::In:
        return in(t);
    case Shape::Out:
        return 1.0 - in(1.0 - t);
    case Shape::InOut:
        return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
    }
    return t;
}

double Power(Shape shape, double t, int power)
{
    return Shaped(shape, t, [power](double x) { return std::pow(x, power); });
}

double Sine(Shape shape, double t)
{
    return Shaped(shape, t, [](double x) { return 1.0 - std::cos(x * Pi / 2.0); });
}

double Back(Shape shape, double t)
{
    const double s = shape == Shape::InOut ? BackInOutOvershoot : BackOvershoot;
    return Shaped(shape, t, [s](double x) { return x * x * ((s + 1.0) * x - s); });
}

double Elastic(Shape shape, double t)
{
    // A sine of period 0.3 (of the in curve's span) under an exponential envelope
    // that reaches 1 exactly at the end.
    return Shaped(shape, t, [](double x) {
        if (x <= 0.0) {
            return 0.0;
        }
        const double period = 0.3;
        return -std::pow(2.0, 10.0 * (x - 1.0)) * std::sin((x - 1.0 - period / 4.0) * 2.0 * Pi / period);
    });
}

} // namespace

float Evaluate(Ease ease, float t)
{
    const double x = std::clamp(static_cast<double>(t), 0.0, 1.0);
    if (ease == Ease::Linear) {
        return static_cast<float>(x);
    }
    // After Linear the members run in families of three: in, out, in-out.
    const int index = static_cast<int>(ease) - 1;
    const auto shape = static_cast<Shape>(index % 3);
    switch (index / 3) {
    case 0:
        return static_cast<float>(Power(shape, x, 2));
    case 1:
        return static_cast<float>(Power(shape, x, 3));
    case 2:
        return static_cast<float>(Power(shape, x, 4));
    case 3:
        return static_cast<float>(Sine(shape, x));
    case 4:
        return static_cast<float>(Back(shape, x));
    default:
        return static_cast<float>(Elastic(shape, x));
    }
}

} // namespace Engine
