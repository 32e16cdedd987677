/*
 * Builds log text that tells equal dish names apart: "1:drink" and "2:drink".
 */
#include "model/ServeItem.h"

std::string ServeItem::DebugName() const {
    return std::to_string(tableNo) + ":" + name;
}
