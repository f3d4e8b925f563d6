#pragma once

// Registers the snack-shop, goods-shop and storage-hub components by their scene names.
class ShopTypes {
public:
    static void Register();
};
