/*
 * Defines the three demo products in shop order as id-and-product pairs. At compile time it checks
 * that no product but "pro" has kind "edition", and that "pro" is one when present. A product is
 * found by a linear scan of the ids.
 */
#include "content/shop.hpp"

#include <algorithm>

namespace kelvara {

constexpr std::array<DemoProductEntry, DEMO_PRODUCT_COUNT> DEMO_PRODUCTS{{
    {
        .id = "pro",
        .product =
            {
                .name = "Kelvara Pro",
                .price = "$29.99",
                .kind = "edition",
                .description = "The proposed one-time price for the complete base edition.",
                .includes = {"The complete core learning path", "Base challenges, games, and projects",
                             "Future optional content packs sold separately"},
            },
    },
    {
        .id = "pack-files-folders",
        .product =
            {
                .name = "Files & Folders Pack",
                .price = "$10.00",
                .kind = "pack",
                .description = "Demo catalog preview for a proposed one-time content pack.",
                .includes = {"Read and write files with pathlib", "Three file-handling coding challenges",
                             "A guided personal notes organizer project"},
            },
    },
    {
        .id = "pack-data-stories",
        .product =
            {
                .name = "Data Stories Pack",
                .price = "$10.00",
                .kind = "pack",
                .description = "Demo catalog preview for a proposed one-time content pack.",
                .includes = {"Explore CSV data and clean values", "Three data-focused coding challenges",
                             "A guided spending summary project"},
            },
    },
}};

namespace {

// Fails at the first entry where being an edition and having the id pro disagree. A pack with id
// pro fails, and so does an edition with any other id. A list with neither pro nor an edition
// passes.
constexpr bool only_pro_is_an_edition() {
    for (const DemoProductEntry& entry : DEMO_PRODUCTS) {
        if ((entry.product.kind == "edition") != (entry.id == "pro")) {
            return false;
        }
    }
    return true;
}

// Runs while compiling, so a product table that breaks the rule stops the build rather than
// reaching the shop.
static_assert(only_pro_is_an_edition(), "\"pro\" is the one edition; every other product is a pack");

}  // namespace

const DemoProduct* find_demo_product(std::string_view id) {
    const auto it = std::find_if(DEMO_PRODUCTS.begin(), DEMO_PRODUCTS.end(),
                                 [id](const DemoProductEntry& entry) { return entry.id == id; });
    // Returns null for an unknown id. Otherwise it returns a pointer to the product inside the
    // namespace-scope table, valid for the program's life.
    return it == DEMO_PRODUCTS.end() ? nullptr : &it->product;
}

}  // namespace kelvara
