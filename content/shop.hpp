#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kelvara {

struct DemoProduct {
    std::string_view name;
    std::string_view price;  // "$" followed by dollars and two decimals
    std::string_view kind;   // "edition" or "pack"
    std::string_view description;
    std::array<std::string_view, 3> includes;
};

// One entry of the ordered product map: key and product.
struct DemoProductEntry {
    std::string_view id;
    DemoProduct product;
};

inline constexpr std::size_t DEMO_PRODUCT_COUNT = 3;
// An ordered map from product id to product, iterated in shop order.
extern const std::array<DemoProductEntry, DEMO_PRODUCT_COUNT> DEMO_PRODUCTS;

const DemoProduct* find_demo_product(std::string_view id);

}  // namespace kelvara
