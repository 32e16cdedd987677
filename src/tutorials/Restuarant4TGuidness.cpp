/*
 * Supplies the seafood restaurant's rows, table 4, to the shared guidance machine.
 */
#include "tutorials/Restuarant4TGuidness.h"

#include "model/RestaurantGuidanceTable.h"

const RestaurantGuidanceTable* Restuarant4TGuidness::Table() const { return GuidanceTableOf(4); }
