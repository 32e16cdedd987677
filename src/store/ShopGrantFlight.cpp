/*
 * Turns a grant into icon flights: gems and boosters each fly as one group, and the spare sprite
 * flies only when the grant holds neither.
 */
#include "store/ShopGrantFlight.h"

#include <numeric>

#include "events/PurchaseGrantEvent.h"
#include "feedback/RewardFlights.h"

int FlyPurchaseGrant(RewardFlights& flights, engine::SceneObject* from, const PurchaseGrant& grant,
                     engine::SceneObject* fallbackTarget, const std::string& sprite) {
    if (!from) return 0;
    int flown = 0;
    if (grant.gems > 0) flown += flights.Fly(RewardKind::Gems, from, grant.gems);
    // Boosters of different kinds share one flight: 3 of one and 2 of another fly as 5.
    const int boosters = std::accumulate(grant.boosters.begin(), grant.boosters.end(), 0);
    if (boosters > 0) flown += flights.Fly(RewardKind::Boosters, from, boosters);
    if (grant.gems <= 0 && boosters <= 0 && fallbackTarget && !sprite.empty())
        flown += flights.FlyTo(from, fallbackTarget, sprite);
    return flown;
}
