#pragma once
#include <string>

#include "tutorials/GuidanceMachine.h"

// The donut shop's guidance: the strawberry-cream donut and the milkshake on
// the first guided level, then the cream pastry, the chocolate donut, the
// cream and jelly pastry, the chocolate donut with sprinkles, the wafers and
// the cream, jelly and coconut pastry, one a level. Its steps and keys are
// the donut rows of RestaurantGuidanceTable; the tutorial objects are
// 0 donut dough, 1 fryer basket, 2 donut plate, 3 pastry dough, 4 oven,
// 5 pastry plate, 6 chocolate, 7 strawberry cream, 8 sprinkles, 9 jelly,
// 10 coconut, 11 white cream, 12 milkshake glass holder, 13 wafer spot,
// 14 waffle iron. The plain donut has no guidance of its own.
class Restaurant3Guidness : public GuidanceMachine {
    ENGINE_COMPONENT(Restaurant3Guidness)
public:
    // The dishes' completion keys.
    static inline const std::string Rest3DrinkTut = "Rest3ShakeTut";
    static inline const std::string Rest3DonutStrawberryTut = "Rest3DonutStrawberryTut";
    static inline const std::string Rest3PastriesCreamTut = "Rest3PastriesCreamTut";
    static inline const std::string Rest3DonutChocolateTut = "Rest3DonutChocolateTut";
    static inline const std::string Rest3PastriesCreamJellyTut = "Rest3PastriesCreamJellyTut";
    static inline const std::string Rest3DonutChocolateSprinklesTut = "Rest3DonutChocolateSprinklesTut";
    static inline const std::string Rest3WaferTut = "Rest3WaferTut";
    static inline const std::string Rest3PastriesCreamJellyCoconutTut = "Rest3PastriesCreamJellyCoconutTut";
    static inline const std::string Rest3 = "Rest3";

protected:
    const RestaurantGuidanceTable* Table() const override;
};
