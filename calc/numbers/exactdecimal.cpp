/*
 * Holds a nonnegative double as a 64-bit integer times a power of ten, computes on those integers
 * and goes back to a double only in value(). Every result passes through the constructor, which
 * strips trailing zeros, so equal values end up with equal digits and powers. An operation whose
 * integer would overflow gives nothing instead of a rounded result, so each step of a chain has to
 * be checked before the next.
 */
#include "calc/numbers/exactdecimal.h"

#include "calc/numbers/doubletext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace korvane {

namespace {

// Digits beyond this would not fit once multiplied by ten.
constexpr std::uint64_t tenthOfMost = std::numeric_limits<std::uint64_t>::max() / 10;

} // namespace

ExactDecimal::ExactDecimal(std::uint64_t digits, int power) : digits_(digits), power_(power) {
    // 4300 with power 0 becomes 43 with power 2, which leaves room for later products. Zero needs
    // the first test, since it divides by ten forever.
    while (digits_ != 0 && digits_ % 10 == 0) {
        digits_ /= 10;
        ++power_;
    }
    if (digits_ == 0)
        power_ = 0;
}

std::optional<ExactDecimal> ExactDecimal::Of(double x) {
    // Written as a negation so that NaN, for which every comparison is false, is turned away too.
    if (!(x >= 0.0) || !std::isfinite(x))
        return std::nullopt;
    std::array<char, 32> text{};
    const char *end =
        WriteShortestDouble(text.data(), text.data() + text.size(), x, std::chars_format::scientific);
    if (end == nullptr)
        return std::nullopt;
    // d.ddddde±x: the digits without the point, the power less the decimals.
    std::uint64_t digits = 0;
    int decimals = 0;
    bool afterPoint = false;
    const char *at = text.data();
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        decimals += afterPoint ? 1 : 0;
    }
    int power = 0;
    if (at != end) {
        ++at;
        // from_chars would stop at the '+' of "e+03" and leave the power at 0.
        if (*at == '+')
            ++at;
        std::from_chars(at, end, power);
    }
    // "4.32e+03" gives digits 432, power 3 and two decimals, so 432 · 10^1.
    return ExactDecimal(digits, power - decimals);
}

std::optional<ExactDecimal> ExactDecimal::times(const ExactDecimal &other) const {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(digits_, other.digits_, &product))
        return std::nullopt;
    return ExactDecimal(product, power_ + other.power_);
}

namespace {

// Both written to the lower of their powers, where the digits fit.
struct Aligned {
    std::uint64_t a, b;
    int power;
};
// At most one loop runs, as one power is already the lower: 43 · 10^2 and 5 · 10^0 become 4300 and
// 5 with power 0.
std::optional<Aligned> aligned(std::uint64_t a, int aPower, std::uint64_t b, int bPower) {
    const int power = std::min(aPower, bPower);
    for (; aPower > power; --aPower) {
        if (a > tenthOfMost)
            return std::nullopt;
        a *= 10;
    }
    for (; bPower > power; --bPower) {
        if (b > tenthOfMost)
            return std::nullopt;
        b *= 10;
    }
    return Aligned{a, b, power};
}

} // namespace

std::optional<ExactDecimal> ExactDecimal::plus(const ExactDecimal &other) const {
    // Zero has power 0, so aligning 1 · 10^30 with it would overflow although the sum is plain.
    if (digits_ == 0)
        return other;
    if (other.digits_ == 0)
        return *this;
    const std::optional<Aligned> both = aligned(digits_, power_, other.digits_, other.power_);
    std::uint64_t sum = 0;
    if (!both || __builtin_add_overflow(both->a, both->b, &sum))
        return std::nullopt;
    return ExactDecimal(sum, both->power);
}

std::optional<ExactDecimal> ExactDecimal::minus(const ExactDecimal &other) const {
    if (other.digits_ == 0)
        return *this;
    const std::optional<Aligned> both = aligned(digits_, power_, other.digits_, other.power_);
    // Tested before subtracting, as the unsigned difference would wrap round.
    if (!both || both->b > both->a)
        return std::nullopt;
    return ExactDecimal(both->a - both->b, both->power);
}

ExactDecimal ExactDecimal::timesPowerOfTen(int power) const {
    return {digits_, power_ + power};
}

double ExactDecimal::value() const {
    // "digits e power", which from_chars rounds once, correctly.
    std::array<char, 40> text{};
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size() - 8, digits_);
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), power_).ptr;
    double x = 0.0;
    ReadDouble(text.data(), end, x);
    return x;
}

std::optional<double> ExactProduct(std::initializer_list<double> factors) {
    std::optional<ExactDecimal> product = ExactDecimal::Of(1.0);
    for (const double factor : factors) {
        const std::optional<ExactDecimal> decimal = ExactDecimal::Of(factor);
        if (!decimal)
            return std::nullopt;
        // An overflow on the way ends the product, even if a later factor is zero.
        product = product->times(*decimal);
        if (!product)
            return std::nullopt;
    }
    return product->value();
}

} // namespace korvane
