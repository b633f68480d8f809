/*
 * Item bookkeeping on the player record: buyItem takes the price, then giveItem adds one under
 * heldKey's key through addOne; countOf reads counts for display.
 */
#include "shop/Items.h"

#include <cmath>

namespace shop {

namespace key = shell::key;

std::string heldKey(double item) {
  return item == 1 ? std::string(key::lives) : key::wp_n(item);
}

double countOf(const shell::PlayerRecord& record, std::string_view key) {
  double count = record.number(key);
  return std::isnan(count) ? 0 : count;
}

bool buyItem(shell::PlayerRecord& record, double item, double price) {
  double coins = record.number(key::coins);
  // The negated test also refuses the purchase when the coins or the price is not a number.
  if (!(coins >= price)) return false;
  record.set(key::coins, coins - price);
  giveItem(record, item);
  return true;
}

void addOne(shell::PlayerRecord& record, const std::string& key) {
  double count = record.numberLogged(key);
  record.set(key, (std::isnan(count) ? 0 : count) + 1);
}

void giveItem(shell::PlayerRecord& record, double item) {
  addOne(record, heldKey(item));
}

}  // namespace shop
