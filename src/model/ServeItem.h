#pragma once

#include <string>

class ServeItemCatalog;

// Identity of one kind of servable dish or drink. A finished kitchen item
// carries the ServeItem it stands for and is matched against an order by
// pointer identity, never by name: two tables may both have a "drink", and
// they are different dishes. The name and table are kept only for logs and
// dumps. Objects come from ServeItemCatalog and are never copied or moved, so
// a pointer stays the identity for the life of the process.
class ServeItem {
public:
    ServeItem(const ServeItem&) = delete;
    ServeItem& operator=(const ServeItem&) = delete;

    // Dish field name, e.g. "crapeChocolate".
    const std::string& Name() const { return name; }
    int TableNo() const { return tableNo; }
    // "1:crapeChocolate", for log lines.
    std::string DebugName() const;

private:
    friend class ServeItemCatalog;
    ServeItem(int tableNo, std::string name) : name(std::move(name)), tableNo(tableNo) {}

    std::string name;
    int tableNo = 0;
};
