#pragma once

#include <string>

#include "shell/PlayerRecord.h"

namespace shop {

// The six items of the shop and the fight, by number n: 1 Plaster (an extra life), 2 Red Pill,
// 3 Riot Shield, 4 Machine Gun, 5 Electricity, 6 Chopsticks. Item n's name is text 40 + n, its
// description text 110 + n, its price the hub's cost_wp_n (costWp(n)), its picture frame n of
// the item pictures. The record holds a stock count wp_n of each; the Plaster is bought as a
// life instead.
inline constexpr double kFirstItem = 1;
inline constexpr double kLastItem = 6;

// The record's key that a purchase of item n adds to: lives for the Plaster, wp_n otherwise.
std::string heldKey(double item);

// The count under `key` as the lists show it: a count that is not a number (a record without
// the key) is 0.
double countOf(const shell::PlayerRecord& record, std::string_view key);

// Adds one to the count under `key`. A count that is not a number counts as 0 (with a warning),
// so the item is kept.
void addOne(shell::PlayerRecord& record, const std::string& key);

// Adds one bought item n to the record, under heldKey(n) (a Plaster is a life).
void giveItem(shell::PlayerRecord& record, double item);

// A purchase of item n at `price`: when the record's coins are at least the price (equal is
// enough) the price is taken, 1 is added under heldKey(n) and the answer is true; otherwise
// (a price or balance that is not a number too) nothing changes and the answer is false. A
// held count that is not a number counts as 0 (with a warning), so the item bought is kept.
bool buyItem(shell::PlayerRecord& record, double item, double price);

}  // namespace shop
