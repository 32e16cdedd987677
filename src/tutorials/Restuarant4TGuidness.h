#pragma once
#include <string>

#include "tutorials/GuidanceMachine.h"

// The seafood restaurant's guidance (no ring animation): the lobster, the
// fish and the wine on the first guided level, then the lobster with
// asparagus, the fish with lemon, the fish with minced garnish, the salad and
// the lobster with vinegar, one a level. The fish and the asparagus lobster
// are taught on any guided level until their completion keys are set. Its
// steps and keys are the seafood rows of RestaurantGuidanceTable; the
// tutorial objects are 0 lobster source, 1 lobster pot, 2 lobster plate,
// 3 fish source, 4 fish grill, 5 fish plate, 6 vinegar sauce, 7 asparagus,
// 8 lemon, 9 minced garnish, 10 wine glass spot, 11 salad mixer, 12 bowl spot.
class Restuarant4TGuidness : public GuidanceMachine {
    ENGINE_COMPONENT(Restuarant4TGuidness)
public:
    // The dishes' completion keys.
    static inline const std::string Rest4DrinkTut = "Rest4WineTut";
    static inline const std::string Rest4LoobsterTut = "Rest4LoobsterTut";
    static inline const std::string Rest4FishTut = "Rest4FishTut";
    static inline const std::string Rest4LoobsterAsapagrusTut = "Rest4LoobsterAsapagrusTut";
    static inline const std::string Rest4FishLeamonTut = "Rest4FishLeamonTut";
    static inline const std::string Rest4FishMiniesTut = "Rest4FishMiniesTut";
    static inline const std::string Rest4SaladTut = "Rest4SaladTut";
    static inline const std::string Rest4LoobsterVinagerTut = "Rest4LoobsterVinagerTut";
    static inline const std::string Rest4 = "Rest4";

protected:
    const RestaurantGuidanceTable* Table() const override;
};
