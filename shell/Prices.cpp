#include "runtime/core/Number.h"
#include "shell/ShellHub.h"

namespace shell {

namespace {

constexpr std::array<double, 6> kItemPrices{1500, 800, 1500, 2000, 1500, 1250};
constexpr std::array<double, 10> kCostumePrices{0,      4000,   10000,  25000,  100000,
                                                100000, 100000, 100000, 100000, 100000};

}  // namespace

// Every price from its base price and the discount percentage, rounded halves up.
void ShellHub::rabateGo() {
  costMulti = rabate / -100 + 1;
  for (std::size_t i = 0; i < cost_wp.size(); ++i)
    cost_wp[i] = rt::round(costMulti * kItemPrices[i]);
  for (std::size_t i = 0; i < cost_costume.size(); ++i)
    cost_costume[i] = rt::round(costMulti * kCostumePrices[i]);
}

}  // namespace shell
