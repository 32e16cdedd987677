/*
 * Overrides one hook so the inherited machine runs on table 2, the burger steps.
 */
#include "tutorials/Restaurant2Guidness.h"

#include "model/RestaurantGuidanceTable.h"

const RestaurantGuidanceTable* Restaurant2Guidness::Table() const { return GuidanceTableOf(2); }
