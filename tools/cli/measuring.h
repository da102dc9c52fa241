#pragma once

#include <string>
#include <utility>
#include <vector>

/// What the benchmarks share.
namespace wm::tool {

/// Measurements of one thing.
class Samples {
public:
    Samples() = default;
    explicit Samples(std::vector<double> values) : mValues(std::move(values)) {}

    void Add(double sample) { mValues.push_back(sample); }
    int Size() const { return static_cast<int>(mValues.size()); }
    /// 50 is the median and 100 the largest. An Error when there are no samples.
    double Percentile(int percent) const;

private:
    std::vector<double> mValues;
};

/// To one decimal.
double Rounded(double figure);

/// The memory that this process has in RAM, with its share of the libraries.
double ResidentMiB();

/// Where there is no display, makes windows open unseen, also those of child processes. Says which it will be.
std::string ChooseDisplay();

}  // namespace wm::tool
