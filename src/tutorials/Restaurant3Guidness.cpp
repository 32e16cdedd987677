/*
 * Supplies the donut shop's rows, table 3, to the shared guidance machine.
 */
#include "tutorials/Restaurant3Guidness.h"

#include "model/RestaurantGuidanceTable.h"

const RestaurantGuidanceTable* Restaurant3Guidness::Table() const { return GuidanceTableOf(3); }
