#pragma once
#include <string>

#include "tutorials/GuidanceMachine.h"

// The burger shop's guidance: the plain burger and the juice on the first
// guided level, then the lettuce burger, the hot dog, the hot dog with
// ketchup, the cheese and lettuce burger and the fries, one a level. Its
// steps and keys are the burger rows of RestaurantGuidanceTable; the tutorial
// objects are 0 burger bun, 1 patty source, 2 patty grill, 3 burger plate,
// 4 juice glass holder, 5 lettuce, 6 hot-dog bun, 7 sausage source, 8 sausage
// grill, 9 hot-dog plate, 10 ketchup, 11 cheese, 12 fryer, 13 fries basket.
// The plain cheese burger (burgerMeatPaneer) has no guidance of its own.
class Restaurant2Guidness : public GuidanceMachine {
    ENGINE_COMPONENT(Restaurant2Guidness)
public:
    // The dishes' completion keys.
    static inline const std::string Rest2DrinkTut = "Rest2JuiceTut";
    static inline const std::string Rest2PattyTut = "Rest2BurgerPatty";
    static inline const std::string Rest2BurgerGreenLeavesTut = "Rest2BurgerPattyGreenLeavesTut";
    static inline const std::string Rest2HotDogSausageTut = "Rest2HotDogSausageTut";
    static inline const std::string Rest2HotDogSausageSauceTut = "Rest2HotDogSausageCheeseSauceTut";
    static inline const std::string Rest2BurgerCheeseGreenLeavesTut = "Rest2BurgerPattyCheeseGreenLeavesTut";
    static inline const std::string Rest2FriesTut = "Rest2FriesTut";
    static inline const std::string Rest2 = "Rest2";

protected:
    const RestaurantGuidanceTable* Table() const override;
};
