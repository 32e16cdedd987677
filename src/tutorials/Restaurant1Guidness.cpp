/*
 * Ties the shared guidance machine to the breakfast steps by looking up table 1.
 */
#include "tutorials/Restaurant1Guidness.h"

#include "model/RestaurantGuidanceTable.h"

const RestaurantGuidanceTable* Restaurant1Guidness::Table() const { return GuidanceTableOf(1); }
