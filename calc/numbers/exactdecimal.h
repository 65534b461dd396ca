// Exact products and sums of the decimal values that parts are written in, rounded once to a
// double at the end: values that are equal in decimal arithmetic (1.3 · 100 Ω · 3.9 nF and
// 1.3 · 390 Ω · 1 nF) come out as the same double, whatever the parts they were made of.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace korvane {

class ExactDecimal {
  public:
    // The shortest decimal that reads back as x (4.3e3 for 4300.0); none for a negative or
    // non-finite x.
    static std::optional<ExactDecimal> Of(double x);

    // The exact product and sum; none where the digits would not fit.
    [[nodiscard]] std::optional<ExactDecimal> times(const ExactDecimal &other) const;
    [[nodiscard]] std::optional<ExactDecimal> plus(const ExactDecimal &other) const;
    // The exact difference; none where other is the greater or the digits would not fit.
    [[nodiscard]] std::optional<ExactDecimal> minus(const ExactDecimal &other) const;
    // The value times 10^power, exactly.
    [[nodiscard]] ExactDecimal timesPowerOfTen(int power) const;
    // The double nearest to the value.
    [[nodiscard]] double value() const;

  private:
    ExactDecimal(std::uint64_t digits, int power);
    std::uint64_t digits_ = 0; // without trailing zeros
    int power_ = 0;
};

// The exact product of the factors' decimals, rounded once; none where one has no decimal or
// the digits would not fit.
std::optional<double> ExactProduct(std::initializer_list<double> factors);

} // namespace korvane
