#pragma once

#include <vector>

class ServeItem;

// One customer's order: one to three dishes, each shown in its own slot.
struct CustomersData {
    std::vector<const ServeItem*> serveItems;
};
