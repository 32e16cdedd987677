#pragma once
#include <string>

#include "tutorials/GuidanceMachine.h"

// The breakfast house's guidance: the chocolate crepe and the coffee on the
// first guided level, then the white cream crepe, the chocolate and
// strawberry crepe and the white cream and blueberry crepe, one a level. Its
// steps and keys are the breakfast rows of RestaurantGuidanceTable; the
// tutorial objects are 0 crepe source, 1 toaster, 2 plate, 3 chocolate,
// 4 strawberries, 5 white cream, 6 blueberries, 7 coffee machine.
class Restaurant1Guidness : public GuidanceMachine {
    ENGINE_COMPONENT(Restaurant1Guidness)
public:
    // The dishes' completion keys.
    static inline const std::string Rest1DrinkTut = "Rest1CoffeeTut";
    static inline const std::string Rest1CrapeChocolateTut = "Rest1ToastChocolateTut";
    static inline const std::string Rest1CrapeWhiteCreamTut = "Rest1ToastCheeseTut";
    static inline const std::string Rest1CrapeChocolateStraberryTut = "Rest1ToastChocolateBerriesTut";
    static inline const std::string Rest1CrapeWhiteCreamBlueBerriesTut = "Rest1ToastCheeseEggTut";
    // The plain crepe has no guidance; no step uses this key.
    static inline const std::string Rest1CrapeTut = "Rest1ToastTut";

protected:
    const RestaurantGuidanceTable* Table() const override;
};
