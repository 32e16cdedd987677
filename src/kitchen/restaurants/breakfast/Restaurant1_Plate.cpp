/*
 * Picks a plate's pulse range from isPlate3_4; the peak is 0.1 above rest.
 */
#include "kitchen/restaurants/breakfast/Restaurant1_Plate.h"

void Restaurant1_Plate::ScalePLate(engine::SceneObject* item) {
    const float rest = isPlate3_4 ? 0.8f : 1.0f;
    const float peak = isPlate3_4 ? 0.9f : 1.1f;
    Pulse(item, {rest, rest}, {peak, peak});
}
