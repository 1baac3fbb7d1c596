#pragma once
// The garage's catalogue: the cash price of every item it sells (part variants, paint jobs,
// wraps, rider gear), by price key. The selectors form a key from the item family and the
// variant and show the price in the purchase bar; the server charges the real price, so this
// decides what the player sees and what the local cash check refuses.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class GaragePriceList {
public:
    // The whole catalogue, built once.
    static const GaragePriceList& Get();

    // The key's price; none for a key the catalogue lacks (the selector then offers nothing).
    std::optional<int> Find(std::string_view key) const;
    size_t size() const { return prices_.size(); }
    const std::map<std::string, int, std::less<>>& entries() const { return prices_; }

private:
    GaragePriceList();
    std::map<std::string, int, std::less<>> prices_;
};
